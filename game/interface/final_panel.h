#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "game/interface/ladder_view.h"
#include "game/interface/level_panel.h"
#include "game/rules/red_star_reward.h"
#include "game/shared/level_types.h"

namespace engine {
class Animator;
}

namespace game {

// The end of a won standard level: the level's banner, its red-star reward multiplied in front of the player,
// the stars counted one by one up the side ladder, and the ways on once the count is over. The reward was
// decided and kept at the win; the panel only shows it, and a tap skips to the end of the count.
class FinalPanel : public LevelPanel {
public:
    engine::Node* nextButtonGO = nullptr;
    engine::Node* goToRankingButton = nullptr;
    engine::Node* goToRankingTouchCatcher = nullptr;
    engine::Node* lateralPanelRect = nullptr;
    engine::Node* firstTryGO = nullptr;
    engine::Node* hardLevelGO = nullptr;
    engine::Node* superHardLevelGO = nullptr;
    engine::Animator* levelCompletedAnim = nullptr;
    engine::Text* redStarRewardTxt = nullptr;
    engine::Animator* redStarRewardAnim = nullptr;
    engine::Node* newRewardUnlocked = nullptr;
    engine::Node* skipCatcher = nullptr;  // over the whole panel while it counts
    engine::Text* levelText = nullptr;
    LadderView ladder;
    float screenYFocus = 0;

    std::int32_t localRedStars = 0;
    std::int32_t initialLocalRedStars = 0;
    int originalStep = 0;
    std::int32_t chestCount = 0;
    std::int32_t originalChestCount = 0;
    float currentFillLength = 0;

    engine::Event<ScreenIndex> nextRequested;

    void Show();
    // Every star lands at once and the ways on show; nothing once they show.
    void SkipCount();
    void NextButton();
    void GoToRanking();

private:
    engine::Sequence Animate();
    engine::Sequence Multiply(engine::Node& mark, std::int32_t shown);
    engine::Node& MarkOf(RedStarMark mark) const;
    bool DrawCount(std::int32_t count);
    void DrawLadder(std::int32_t count);
    void ShowRanksWay();
    void ShowNextWay();
    void Leave(engine::Node& bumped, ScreenIndex destination);
};

}  // namespace game
