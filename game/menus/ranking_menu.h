#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/interface/ladder_view.h"

namespace game {

// The ranking tab: the red-star ladder with its ranks, the reward steps to collect and the chests past its top,
// focused on what there is to collect; and the rank's emblem in the main menu, with the panel of a new rank.
class RankingMenu : public engine::SingleInstance<RankingMenu> {
public:
    std::array<std::string, 5> rankSprite{};
    std::array<engine::Color, 5> rankColor{};  // each emblem's own colour, as the ladder draws it
    engine::Image* mainMenuRankImg = nullptr;
    engine::Text* mainMenuRankTxt = nullptr;
    LadderView ladder;
    std::array<engine::Node*, kRewardStepCount> getButtons{};
    std::array<engine::Node*, kRewardStepCount> collectedTicks{};
    engine::Node* newRankUnlockedPanel = nullptr;
    engine::Image* newRankUnlockedRankImg = nullptr;
    engine::Text* newRankUnlockedRankTxt = nullptr;
    float screenYFocus = 0;
    float yContentMin = 0;
    float starCounterAbove = 0;  // the counter's height over the fill
    float starCounterReach = 0;  // how far its centre keeps from a dot's, so it hides neither the dot nor its emblem
    float messageHeight = 0;

    std::int32_t localRedStars = 0;
    float currentFillLength = 0;
    float firstActiveGetButtonY = -1;
    std::int32_t chestCount = 0;

    void Awake() override { RegisterInstance(); }

    int GetRankIndex() const;
    void SetMainMenuEmblem();
    void CloseNewRankUnlockedPanel();
    void Init();
    void GetButton(int index);
    void FinalChestButton();
    bool CheckMenuWarning();

private:
    void ShowRank(engine::Image& img, engine::Text& txt, int rank) const;
    void DrawGetButtons();
};

}  // namespace game
