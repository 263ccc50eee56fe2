#include <string>

#include "engine/core/node.h"
#include "game/interface/animation_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// Once the group has flipped, three dots stay lit and the rest count the next generation.
constexpr int kFixedDotsAfterFirstFlip = 3;

}  // namespace

void InGameUI::UpdateFlipGauge(int generation, int nbInGeneration) {
    for (std::size_t i = 0; i < flipGaugeDotImg.size(); ++i) {
        const auto dot = static_cast<int>(i);
        const int fixed = generation > 0 ? kFixedDotsAfterFirstFlip : 0;
        // At generation 0 with 2 in the group, dots 0 and 1 light. At generation 1 with 2, the
        // three fixed dots and dots 3 and 4 do.
        const bool on = dot < fixed || dot - fixed < nbInGeneration;
        flipGaugeDotImg[i]->color = on ? flipGaugeDotsColorOn[i] : flipGaugeDotsColorOff[i];
    }
}

void InGameUI::ShowComment(bool clean, int nbPawns) {
    if (clean) {
        plusOneRedStarGO->SetActive(true);
        // TRANSLATORS: a cheer after a blast that took every stone of a colour; about 10 characters.
        SetText(*commentTxt, TrIn("cheer", "Clean!"));
        PlayDataSP::instance->BankCleanBlastStar();
    } else {
        std::size_t step = commentsStep.size();
        while (step > 0 && nbPawns < commentsStep[step - 1]) --step;
        if (step == 0) return;
        plusOneRedStarGO->SetActive(false);
        SetText(*commentTxt, comments[step - 1]);
    }
    commentGO->SetActive(true);
    StartSequence(TurnOffComment());
}

void InGameUI::ShowCommentBomb() {
    plusOneRedStarGO->SetActive(false);
    // TRANSLATORS: a cheer after the bomb booster; about 10 characters.
    SetText(*commentTxt, TrIn("cheer", "Boom!"));
    commentGO->SetActive(true);
    StartSequence(TurnOffComment());
}

// Each comment hides the bubble at its own time, even over a later one.
engine::Sequence InGameUI::TurnOffComment() {
    co_await engine::Wait(commentDuration);
    commentGO->SetActive(false);
}

namespace {

// Dots up to `reached` lit; each step crossed bumps its mark, once.
void UpdateBonusRow(const std::vector<engine::Image*>& dots, const std::array<engine::Color, 2>& colors,
                    std::int32_t reached, const BonusStepScores& steps, std::array<bool, kBonusSteps>& bumped,
                    const std::array<engine::Node*, kBonusSteps>& marks) {
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->color = colors[static_cast<std::int32_t>(i) < reached ? 1 : 0];
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (reached < steps[k] || bumped[k]) continue;
        bumped[k] = true;
        AnimationManager::instance->ElementBump(*marks[k]);
    }
}

}  // namespace

void InGameUI::UpdateDots1Shot(int nbPawns) {
    UpdateBonusRow(bonus1ShotDots, bonusDotsColor, nbPawns, kOneMoveRewardSteps, bonus1ShotRewardBumped,
                   bonus1ShotRewardRect);
}

void InGameUI::UpdateDotsSurvival() {
    UpdateBonusRow(bonusSurvivalDots, bonusDotsColor, LevelManager::instance->BonusLevelScore(), kSurvivalRewardSteps,
                   bonusSurvivalRewardBumped,
                   bonusSurvivalRewardRect);
}

}  // namespace game
