/*
 * Plays a move from the tap to the reopened input. The rules settle the whole move first, so the
 * sequence just replays a finished result: it lights the group generation by generation, flips it
 * between generations, blasts it, sends tokens to the goals and has the board updated. Waits
 * separate these steps, and input stays closed through all of them. How the level kind ends a move
 * then decides whether input opens again, the level finishes or the player is told that no moves
 * are left.
 */
#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/effects/particle_effect.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/board/token_mover.h"
#include "game/board/ui_world_point.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/level/level_manager.h"
#include "game/profile/desktop_settings.h"

namespace game {
namespace {

constexpr engine::Vec3 kGroupTokenStart{0, 0.6f, BoardManager::kTokenZ};

}  // namespace

void BoardManager::Solve(CellPos touchPos) {
    MoveResult move = rules.Solve(touchPos);
    // A refused move is shown by a double flip and costs nothing: the function returns before a
    // move is spent or scored.
    if (!move.accepted) {
        PawnAt(touchPos).GetComponent<Pawn>()->DoubleFlip();
        LocalHapticManager::instance->DoubleFlip();
        StartSequence(WaitAndEnableActionDoubleFlip(timings.refusalWait));
        return;
    }
    if (LevelManager::instance->tutoRunning) {
        tutoMoveAccepted.Raise();
    } else {
        // The move is spent before the animation starts, so nbMoves is already the new count when
        // the end of the sequence tests it.
        LevelManager::instance->SpendMove();
        LevelManager::instance->ScoreMove(static_cast<std::int32_t>(move.group.Size()));
    }
    // The result is handed over by value because the sequence runs on after this function has
    // returned. The score above has to read the group's size before the move empties it.
    StartSequence(AnimateSolution(touchPos, std::move(move)));
}

engine::Sequence BoardManager::AnimateSolution(CellPos touchPos, MoveResult move) {
    const LevelManager& level = *LevelManager::instance;
    const LevelKindTraits& kind = Traits();
    PawnAt(touchPos).GetComponent<Pawn>()->Flip();
    LocalHapticManager::instance->Flip();
    co_await engine::Wait(flipWFS);

    const MoveGroup& group = move.group;
    const int finalColor = move.finalColor;
    // Colours come in pairs of an even number and the next odd one, so flipping the last bit turns
    // 2 into 3 and 3 into 2.
    const int dualColor = finalColor ^ 1;  // the other face of the same pair
    const int nbGeneration = move.NbGenerations();
    int nbCumulated = 0;
    for (int gen = 0; gen < nbGeneration; ++gen) {
        // The colour these pawns showed when they joined.
        const bool joinedOnFinal = (nbGeneration - gen) % 2 == 1;
        const int genColor = joinedOnFinal ? finalColor : dualColor;
        const int genDualColor = joinedOnFinal ? dualColor : finalColor;
        // Declared inside the loop, so each generation starts again at the first delay. With 0.1
        // and a factor of 0.8 the ranks wait 0.1, 0.08 and 0.064.
        float rankDelay = timings.firstRankDelay;
        int rankMax = 0;
        for (std::size_t i = 0; i < group.bulkTiles.size(); ++i) {
            if (group.tileGeneration[i] == gen) rankMax = std::max(rankMax, group.tileRankInGeneration[i]);
        }
        int nbInGen = 0;
        for (int rank = 0; rank <= rankMax; ++rank) {
            for (std::size_t i = 0; i < group.bulkTiles.size(); ++i) {
                // All pawns of one rank light up in the same frame, since the wait comes after
                // this inner loop.
                if (group.tileGeneration[i] != gen || group.tileRankInGeneration[i] != rank) continue;
                LightCell(group.bulkTiles[i], genColor);
                ++nbInGen;
                ++nbCumulated;
            }
            if (rank > 0) LocalHapticManager::instance->Propagate();
            flipGaugeChanged.Raise(gen, nbInGen);
            pawnsReached.Raise(nbCumulated);
            co_await engine::Wait(rankDelay);
            rankDelay *= timings.rankDelayFactor;
        }
        // The last generation already shows the final colour, so no flip follows it.
        if (gen == nbGeneration - 1) break;

        co_await engine::Wait(timings.beforeGenerationFlip);
        flipGaugeChanged.Raise(gen + 1, 0);
        for (std::size_t i = 0; i < group.bulkTiles.size(); ++i) {
            // Everything that has joined so far turns over together, not just the newest
            // generation.
            if (group.tileGeneration[i] <= gen) PawnAt(group.bulkTiles[i]).GetComponent<Pawn>()->Flip();
        }
        LocalHapticManager::instance->Flip();
        co_await engine::Wait(flipWFS);
        chainFlipped.Raise();
        // The halos are recoloured after the flip has been waited for. Their new colour is the one
        // the next generation joins on, so the group stays uniform.
        for (std::size_t i = 0; i < group.bulkTiles.size(); ++i) {
            if (group.tileGeneration[i] > gen) continue;
            const CellPos cell = group.bulkTiles[i];
            halosGO[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)]
                ->GetComponent<engine::SpriteRenderer>()
                ->color = haloColors[static_cast<std::size_t>(genDualColor)];
        }
        co_await engine::Wait(timings.afterGenerationFlip);
    }
    co_await engine::Wait(move.lastFlipCancelled ? timings.beforeBlastAfterUndoneFlip : timings.beforeBlast);

    Blast(move);
    co_await engine::Wait(timings.afterBlast);
    if (kind.goalTokens && !level.tutoRunning) {
        SendTokens(move);
        co_await engine::Wait(timings.afterTokens);
    }

    // Releases the bodies that Blast froze. It comes after the waits for blast and tokens, so the
    // remaining pawns hold their places until the board is about to be updated.
    SetPawnsKinematic(false);
    if (level.tutoRunning) {
        UpdateBoard(move);  // the tutorial reopens input itself
        co_return;
    }
    switch (kind.moveEnd) {
        case MoveEnd::OneMoveOver: break;
        case MoveEnd::SurvivalRefill: UpdateBoardSurvival(move); break;
        case MoveEnd::Refill:
            UpdateBoard(move);
            // The last token has won the level: the win, not the board, goes on from here.
            if (!level.GoalRemaining()) co_return;
            break;
    }
    co_await WaitAndEnableAction(kind.endWait);
}

void BoardManager::Blast(const MoveResult& move) {
    const LevelKindTraits& kind = Traits();
    // Kinematic bodies are not moved by forces or gravity, so the pawns above do not drop into the
    // gaps while the blast plays.
    SetPawnsKinematic(true);
    flipGaugeChanged.Raise(0, 0);
    for (const CellPos cell : move.group.bulkTiles) BlastCell(cell);
    LocalHapticManager::instance->Explosion();
    // Halving a colour gives its pair: 2 and 3 both give 1. On bonus levels the check is skipped
    // and the blast counts as not clean.
    const bool clean = !kind.bonus && rules.CheckIfCleanMove(move.group, move.finalColor / 2);
    blasted.Raise(move.group.Size(), move.finalColor, clean);
}

// The pawn joins the group on show: its halo pops in the group's colour and it trembles.
void BoardManager::LightCell(CellPos cell, int color) {
    engine::Node& halo = *halosGO[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
    halo.SetActive(true);
    halo.GetComponent<engine::SpriteRenderer>()->color = haloColors[static_cast<std::size_t>(color)];
    halo.GetComponent<engine::Animator>()->Play(LessMotion() ? "halo_pop_faded" : "halo_pop");
    PawnAt(cell).GetComponent<Pawn>()->Shake();
}

void BoardManager::BlastCell(CellPos cell) {
    const auto r = static_cast<std::size_t>(cell.x), c = static_cast<std::size_t>(cell.y);
    pawnsTrans[r][c]->SetActive(false);
    halosGO[r][c]->GetComponent<engine::Animator>()->CrossFade(LessMotion() ? "halo_out_faded" : "halo_out",
                                                              timings.haloOutFade);
    auto& burst = *explosionsPS[r][c]->GetComponent<engine::ParticleEffect>();
    // The colour comes from the stone in the logical board, and it is set before the node is
    // switched on. With less motion the node is still activated, but its particles are not shown.
    burst.startColor = explosionPSColors[static_cast<std::size_t>(rules.boardState[r][c].Color())];
    burst.shown = !LessMotion();
    explosionsPS[r][c]->SetActive(true);
}

// One token per blasted pawn for a colour goal, one per large enough blast for a group goal; token k of a cell
// flies to the k-th goal that takes the colour.
void BoardManager::SendTokens(const MoveResult& move) {
    LevelManager* level = LevelManager::instance;
    const int finalColor = move.finalColor;
    const auto color = static_cast<std::size_t>(finalColor);
    // The pointer is captured by value because the tokens keep this callback after SendTokens has
    // returned.
    const TokenMover::CallBack collect = [level](int goal, int increment) { level->CollectToken(goal, increment); };
    for (std::size_t k = 0; k < counterGoalIndex[color].size(); ++k) {
        const auto j = static_cast<std::size_t>(counterGoalIndex[color][k]);
        // A goal that is already met gets no token. Its k is skipped, not reused, so the later
        // goals keep their own token slot in each cell.
        if (level->nbByGoal[j] <= 0) continue;
        const engine::Vec3 target = UiWorldPoint(*counterTargets[color][k], kTokenZ);
        // This relies on the order of the goal values: those below GroupBlack count single pawns,
        // the rest count whole groups.
        if (level->goals[j] < Goal::GroupBlack) {
            for (const CellPos cell : move.group.bulkTiles) {
                TokenMover& token = *tokens[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)][k];
                token.node().SetActive(true);
                token.Init(finalColor, target, collect, static_cast<int>(j), 1);
            }
        } else if (move.group.Size() >= level->goalSubUnits[j]) {
            TokenMover& token = *tokensGroup[k];
            token.node().SetActive(true);
            // Set on each use because GenerateObjects gives group tokens no start position, and it
            // must be in place before Init.
            token.startPosition = kGroupTokenStart;
            token.Init(finalColor, target, collect, static_cast<int>(j), 1);
        }
    }
}

// Last step of a move, run after the board has been updated. The level kind decides: a survival
// level goes on while moves remain, a one-move level always finishes, and a refill level opens
// input or reports that the moves are spent.
engine::Sequence BoardManager::WaitAndEnableAction(float delay) {
    co_await engine::Wait(delay);
    LevelManager& level = *LevelManager::instance;
    switch (Traits().moveEnd) {
        case MoveEnd::SurvivalRefill:
            if (level.nbMoves <= 0) {
                level.SurvivalLevelFinished();
            } else {
                EnableAction();
            }
            break;
        case MoveEnd::OneMoveOver: level.OneShotLevelFinished(); break;
        case MoveEnd::Refill: EnableActionOrOfferContinue(); break;
    }
}

engine::Sequence BoardManager::WaitAndEnableActionDoubleFlip(float delay) {
    co_await engine::Wait(delay);
    EnableActionOrOfferContinue();
}

void BoardManager::EnableActionOrOfferContinue() {
    const LevelManager& level = *LevelManager::instance;
    if (level.nbMoves > 0) {
        EnableAction();
    } else if (level.gameRunning) {
        outOfMoves.Raise();
    }
}

void BoardManager::SetPawnsKinematic(bool kinematic) {
    for (auto& row : pawnsTrans) {
        for (engine::Node* pawn : row) {
            // Pawns without a rigid body are passed over.
            if (auto* body = pawn->GetComponent<engine::RigidBody>()) body->isKinematic = kinematic;
        }
    }
}

}  // namespace game
