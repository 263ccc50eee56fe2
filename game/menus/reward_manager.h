#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shared/phrase.h"
#include "game/shared/reward_types.h"

namespace game {

// What a reward unit shows under its picture: "x5", or "30'" for minutes of infinite lives.
Message RewardCountText(const RewardUnit& unit);

// The panel every reward is shown on: its units revealed one after the other, and on closing the coins sent
// flying into the coin counter. The reward has been granted and saved before the panel opens, so closing it
// early, or the game closed while coins fly, loses nothing and grants nothing twice.
class RewardManager : public engine::SingleInstance<RewardManager> {
public:
    static constexpr std::size_t kSlots = 4;
    static constexpr std::size_t kRewardTypes = 6;

    engine::Node* panelGO = nullptr;
    std::array<engine::Node*, kSlots> rewardBlock{};
    std::array<engine::Image*, kSlots> rewardBlockImg{};
    std::array<engine::Text*, kSlots> rewardBlockTxt{};
    std::array<std::string, kRewardTypes> rewardSprite{};
    std::array<engine::Color, kRewardTypes> rewardColor{};
    engine::Template itemCoin;
    float itemZ = 0;         // the depth coins fly at
    float revealDelay = 0;   // between two units
    float slotSpacing = 0;   // the units shown stand centred, this far apart

    Reward currentReward;
    bool fromBonusLevel = false;

    engine::Event<> bonusExitRequested;  // a bonus level's reward closed: the level ends

    void Awake() override { RegisterInstance(); }

    void ShowReward(const Reward& reward, bool bonusLevel);
    void Close();

    // How many items a coin unit flies as, and what each stands for.
    struct CoinFlight {
        std::int32_t items;
        std::int32_t unit;
    };
    static CoinFlight CoinsToCounter(std::int32_t count);
    // Sends a coin unit flying from the node into the coin counter, which climbs as each item lands. The profile
    // holds the coins already.
    void FlyCoins(const engine::Node& from, std::int32_t count);

private:
    engine::Sequence Reveal();
    void SendCoinsToCounter(std::size_t slot, std::int32_t count);
};

}  // namespace game
