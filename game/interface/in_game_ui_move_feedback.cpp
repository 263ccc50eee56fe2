#include <string>

#include "engine/core/node.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

// Once the group has flipped, three dots stay lit and the rest count the next generation.
constexpr int kFixedDotsAfterFirstFlip = 3;

}  // namespace

void InGameUI::UpdateFlipGauge(int generation, int nbInGeneration) {
    for (std::size_t i = 0; i < flipGaugeDotImg.size(); ++i) {
        const auto dot = static_cast<int>(i);
        const int fixed = generation > 0 ? kFixedDotsAfterFirstFlip : 0;
        const bool on = dot < fixed || dot - fixed < nbInGeneration;
        flipGaugeDotImg[i]->color = on ? flipGaugeDotsColorOn[i] : flipGaugeDotsColorOff[i];
    }
}

void InGameUI::ShowComment(bool clean, int nbPawns) {
    if (clean) {
        plusOneRedStarGO->SetActive(true);
        commentTxt->text = "Clean!";
        PlayDataSP::instance->BankCleanBlastStar();
    } else {
        std::size_t step = commentsStep.size();
        while (step > 0 && nbPawns < commentsStep[step - 1]) --step;
        if (step == 0) return;
        plusOneRedStarGO->SetActive(false);
        commentTxt->text = comments[step - 1];
    }
    commentGO->SetActive(true);
    StartSequence(TurnOffComment());
}

void InGameUI::ShowCommentBomb() {
    plusOneRedStarGO->SetActive(false);
    commentTxt->text = "Boom!";
    commentGO->SetActive(true);
    StartSequence(TurnOffComment());
}

// Each comment hides the bubble at its own time, even over a later one.
engine::Sequence InGameUI::TurnOffComment() {
    co_await engine::Wait(commentDuration);
    commentGO->SetActive(false);
}

void InGameUI::UpdateDots1Shot(int nbPawns) { bonusDotsTxt->text = "Stones reached " + std::to_string(nbPawns); }

void InGameUI::UpdateDotsSurvival() {
    const std::int32_t total = LevelManager::instance->traits().bonusMoves;
    const std::int32_t played = total - LevelManager::instance->nbMoves;
    bonusDotsTxt->text = "Moves played " + std::to_string(played) + "/" + std::to_string(total);
}

}  // namespace game
