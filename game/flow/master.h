#pragma once

#include <array>
#include <cstdint>

#include <vector>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/platform/analytics.h"
#include "game/shared/level_types.h"

namespace game {

// Moves the game between the main menu and a level, and settles a level's economy: lives, coins,
// yellow and red stars, the unlocks. Every operation changes the profile, saves once, then starts or ends
// the level and switches the screen.
class Master : public engine::SingleInstance<Master> {
public:
    std::array<std::int32_t, 3> boostersUnlockingValue{};
    std::int32_t rankingUnlockingValue = 0;
    std::int32_t achievementsUnlockingValue = 0;

    void Awake() override;
    void Start() override;

    void PlayStandard();
    void PlayBonus();
    void NextButton(ScreenIndex destination);
    void BuyLives();
    void ContinueCoins();
    void ExitLevel();
    void ExitBonusLevel();
    void CheckUnlocking();

private:
    std::vector<engine::Subscription> subscriptions_;

    void Listen();
    void SetConstants();
    void SendAnalytics(const engine::AnalyticsEvent& event);
};

}  // namespace game
