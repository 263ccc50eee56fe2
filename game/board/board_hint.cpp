#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/level/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

constexpr float kHintDelay = 10;

}  // namespace

void BoardManager::EnableAction() {
    LevelManager& level = *LevelManager::instance;
    if (PossibleMove()) {
        ShowHint();
        actionEnabled = true;
    } else if (!level.bonusLevel) {
        // A level won by a late token is over: no stuck panel over its end.
        if (level.gameRunning) InGameUI::instance->ShowStuckPanel();
    } else if (level.bonusLevelType == 1) {
        level.SurvivalLevelFinished();
    }
}

bool BoardManager::PossibleMove() { return BoardRules::PossibleMove(scene().random); }

void BoardManager::ShowHint() {
    if (hintCor != 0) StopSequence(hintCor);
    hintCor = 0;
    const LevelManager& level = *LevelManager::instance;
    if (PlayDataSP::instance->data().hintOn && !level.bonusLevel && level.gameRunning) {
        hintCor = StartSequence(WaitAndShowHint());
    }
}

engine::Sequence BoardManager::WaitAndShowHint() {
    co_await engine::Wait(kHintDelay);
    if (PlayDataSP::instance->data().hintOn && LevelManager::instance->gameRunning) {
        PawnAt(hintTile).GetComponent<Pawn>()->ShakeHint();
    }
}

void BoardManager::HideHint() {
    if (hintCor != 0) StopSequence(hintCor);
    hintCor = 0;
    for (auto& row : pawnsTrans) {
        for (engine::Node* pawn : row) pawn->GetComponent<Pawn>()->StopShaking();
    }
}

void BoardManager::HintStatusChange() {
    HideHint();
    if (PlayDataSP::instance->data().hintOn && PossibleMove()) PawnAt(hintTile).GetComponent<Pawn>()->ShakeHint();
}

}  // namespace game
