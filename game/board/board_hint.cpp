/*
 * Opens the board's input when a move has ended and points out a playable cell. Opening it asks
 * the rules for a possible move: a find starts the hint's delay and lets taps in, while a failure
 * leaves input closed and ends as the level kind asks. The found cell stays in hintTile, which
 * both the delayed and the immediate marking read, so a search must have succeeded before a mark
 * is set.
 */
#include <utility>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/level/level_manager.h"
#include "game/profile/desktop_settings.h"
#include "game/profile/play_data_sp.h"

namespace game {
void BoardManager::EnableAction() {
    LevelManager& level = *LevelManager::instance;
    if (PossibleMove()) {
        ShowHint();
        actionEnabled = true;
        return;
    }
    switch (Traits().moveEnd) {
        case MoveEnd::Refill:
            // A level won by a late token is over: no stuck panel over its end.
            if (level.gameRunning) stuck.Raise();
            break;
        case MoveEnd::SurvivalRefill: level.SurvivalLevelFinished(); break;
        case MoveEnd::OneMoveOver: break;
    }
}

bool BoardManager::PossibleMove() {
    const std::optional<CellPos> found = rules.PossibleMove(scene().random);
    // A failed search leaves the old hintTile in place, so callers must go by the returned value.
    if (found) hintTile = *found;
    return found.has_value();
}

void BoardManager::ShowHint() {
    // Dropping the earlier wait first keeps a single hint pending, and it also cancels the hint
    // when the conditions below no longer hold.
    hintCor.Reset();
    const LevelManager& level = *LevelManager::instance;
    if (PlayDataSP::instance->data().hintOn && Traits().hint && level.gameRunning) {
        hintCor.Start(*this, WaitAndShowHint());
    }
}

engine::Sequence BoardManager::WaitAndShowHint() {
    co_await engine::Wait(timings.hintDelay);
    // Both conditions are tested again because the setting or the level may have changed during
    // the wait.
    if (PlayDataSP::instance->data().hintOn && LevelManager::instance->gameRunning) MarkHint();
}

// The hint stone shivers; with less motion it stands still and its halo glows and fades instead.
void BoardManager::MarkHint() {
    if (!LessMotion()) {
        PawnAt(hintTile).GetComponent<Pawn>()->ShakeHint();
        return;
    }
    const auto r = static_cast<std::size_t>(hintTile.x), c = static_cast<std::size_t>(hintTile.y);
    hintGlowGO = halosGO[r][c];
    hintGlowGO->SetActive(true);
    hintGlowGO->GetComponent<engine::SpriteRenderer>()->color =
        haloColors[static_cast<std::size_t>(rules.boardState[r][c].Color())];
    hintGlowGO->GetComponent<engine::Animator>()->Play("halo_hint");
}

void BoardManager::HideHint() {
    hintCor.Reset();
    // The shiver is stopped on all pawns, so this works without knowing which cell was marked.
    StopShakingEverywhere();
    if (hintGlowGO != nullptr) std::exchange(hintGlowGO, nullptr)->SetActive(false);
}

void BoardManager::StopShakingEverywhere() {
    for (auto& row : pawnsTrans) {
        for (engine::Node* pawn : row) pawn->GetComponent<Pawn>()->StopShaking();
    }
}

void BoardManager::HintStatusChange() {
    // The old mark and any pending wait go first; a hint switched on then shows at once, without
    // the delay.
    HideHint();
    if (PlayDataSP::instance->data().hintOn && PossibleMove()) MarkHint();
}

}  // namespace game
