/*
 * Carries out the boosters on the board: flipping one pawn, reversing them all, or blasting a
 * group, plus the shaking while a target is being picked. Flip and reverse change the pawns and
 * the rules in the same call, spend the booster, then start the wait that enables action again.
 * The bomb solves its group first and leaves the rest to a sequence that lights, blasts and
 * finally updates the board.
 */
#include <algorithm>
#include <utility>

#include "engine/effects/particle_effect.h"
#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/level/level_manager.h"
#include "game/level/stats_manager.h"
#include "game/profile/desktop_settings.h"
#include "game/profile/play_data_sp.h"

namespace game {

void BoardManager::BoosterFlip(CellPos touchPos) {
    PawnAt(touchPos).GetComponent<Pawn>()->Flip();
    LocalHapticManager::instance->Flip();
    rules.FlipCell(touchPos);
    EndBoosterUse(BoosterIndex::Flip);
    StartSequence(WaitAndEnableAction(timings.afterBoosterTurn));
}

void BoardManager::BoosterReverse() {
    for (auto& row : pawnsTrans) {
        // Pawns are used without a null check, so each cell must hold one when this runs.
        for (engine::Node* pawn : row) pawn->GetComponent<Pawn>()->Flip();
    }
    LocalHapticManager::instance->Flip();
    rules.ReverseBoard();
    EndBoosterUse(BoosterIndex::Reverse);
    StartSequence(WaitAndEnableAction(timings.afterBoosterTurn));
}

void BoardManager::BoosterBomb(CellPos touchPos) {
    LocalHapticManager::instance->BoosterSelectPawn();
    EndBoosterUse(BoosterIndex::Bomb);
    // The group is solved from the board as it stands at the tap, before the sequence changes
    // anything.
    StartSequence(AnimateSolutionBomb(touchPos, rules.FastSolve(touchPos.x, touchPos.y)));
}

// The stock is spent and saved before the show, so leaving mid-show cannot give the booster back.
void BoardManager::EndBoosterUse(BoosterIndex booster) {
    PlayDataSP::instance->UseBooster(booster, StatsManager::instance->BoosterPlayed(booster));
    LevelManager::instance->DeselectBoosters();
}

// The group lights rank by rank as a move's does, then goes at once: no flip, no tokens, no move spent.
engine::Sequence BoardManager::AnimateSolutionBomb(CellPos touchPos, MoveGroup group) {
    // Both parameters are by value, so they live in the coroutine across its waits. The colour is
    // read now because UpdateBoard needs it after the blast.
    const int color = static_cast<int>(rules.boardState[static_cast<std::size_t>(touchPos.x)]
                                                       [static_cast<std::size_t>(touchPos.y)].Color());
    // The group must not be empty, since the largest rank is read straight away.
    const int rankMax = *std::max_element(group.tileRankInGeneration.begin(), group.tileRankInGeneration.end());
    float rankDelay = timings.firstRankDelay;
    for (int rank = 0; rank <= rankMax; ++rank) {
        if (rank > 0) LocalHapticManager::instance->Propagate();
        // Ranks run parallel to bulkTiles and need no sorting: ranks 0, 1, 1, 2 light one, two,
        // then one cell, and each wait is the last one times rankDelayFactor.
        for (std::size_t i = 0; i < group.bulkTiles.size(); ++i) {
            if (group.tileRankInGeneration[i] == rank) LightCell(group.bulkTiles[i], color);
        }
        co_await engine::Wait(rankDelay);
        rankDelay *= timings.rankDelayFactor;
    }
    co_await engine::Wait(timings.beforeBlast);

    SetPawnsKinematic(true);
    LocalHapticManager::instance->Explosion();
    for (const CellPos cell : group.bulkTiles) {
        BlastCell(cell);
        engine::Node& bomb = *bombPS[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
        // With less motion the effect is not shown, but its node is still activated.
        bomb.GetComponent<engine::ParticleEffect>()->shown = !LessMotion();
        bomb.SetActive(true);
    }
    bombed.Raise();
    co_await engine::Wait(timings.afterBlast);
    // The same pause before the fall as a move's, though no token leaves.
    co_await engine::Wait(timings.afterTokens);

    SetPawnsKinematic(false);
    // The group is moved away here, so nothing after this line may read it.
    const MoveResult blasted{true, std::move(group), false, color};
    UpdateBoard(blasted);
    const LevelManager& level = *LevelManager::instance;
    // During the tutorial, or with no goal remaining, the sequence ends without enabling action
    // itself.
    if (!level.tutoRunning && level.GoalRemaining()) co_await WaitAndEnableAction(Traits().endWait);
}

void BoardManager::BoosterSelectionModeOn() {
    HideHint();
    for (auto& row : pawnsTrans) {
        for (engine::Node* pawn : row) pawn->GetComponent<Pawn>()->ShakeSlow();
    }
}

void BoardManager::BoosterSelectionModeOff() { StopShakingEverywhere(); }

}  // namespace game
