#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/effects/particle_effect.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/level/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/level/token_mover.h"
#include "game/level/ui_world_point.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

constexpr float kRefusalWait = 0.6f;
constexpr float kFirstRankDelay = 0.1f;
constexpr float kRankDelayFactor = 0.9f;
constexpr float kBeforeGenerationFlip = 0.75f;
constexpr float kAfterGenerationFlip = 0.05f;
constexpr float kBeforeBlastAfterUndoneFlip = 0.75f;
constexpr float kBeforeBlast = 0.5f;
constexpr float kAfterBlast = 0.05f;
constexpr float kAfterTokens = 0.25f;
constexpr float kHaloOutFade = 0.1f;
constexpr float kOneMoveEndWait = 0.25f;
constexpr float kSurvivalEndWait = 0.75f;
constexpr float kStandardEndWait = 1.0f;
constexpr engine::Vec3 kGroupTokenStart{0, 0.6f, -0.5f};
constexpr float kTokenZ = -0.5f;

bool OneMoveBonus(const LevelManager& level) { return level.bonusLevel && level.bonusLevelType != 1; }
bool SurvivalBonus(const LevelManager& level) { return level.bonusLevel && level.bonusLevelType == 1; }

}  // namespace

void BoardManager::Solve(CellPos touchPos) {
    LevelManager& level = *LevelManager::instance;
    if (BoardRules::Solve(touchPos) == MoveOutcome::Refused) {
        PawnAt(touchPos).GetComponent<Pawn>()->DoubleFlip();
        StartSequence(WaitAndEnableActionDoubleFlip(kRefusalWait));
        return;
    }
    // A tutorial move is free.
    if (!level.tutoRunning) {
        --level.nbMoves;
        InGameUI::instance->UpdateMovesCounter();
        if (SurvivalBonus(level)) InGameUI::instance->UpdateDotsSurvival();
    }
    StartSequence(AnimateSolution(touchPos));
}

engine::Sequence BoardManager::AnimateSolution(CellPos touchPos) {
    const LevelManager& level = *LevelManager::instance;
    InGameUI& ui = *InGameUI::instance;
    PawnAt(touchPos).GetComponent<Pawn>()->Flip();
    co_await engine::Wait(flipWFS);

    const PawnState finalState = boardState[static_cast<std::size_t>(touchPos.x)][static_cast<std::size_t>(touchPos.y)];
    const int finalColor = static_cast<int>(finalState.Color());
    const int dualColor = static_cast<int>(PawnState{finalState.x, 1 - finalState.y}.Color());
    const int nbGeneration = tileGeneration.back() + 1;
    int nbCumulated = 0;
    for (int gen = 0; gen < nbGeneration; ++gen) {
        // The colour these pawns showed when they joined.
        const bool joinedOnFinal = (nbGeneration - gen) % 2 == 1;
        const int genColor = joinedOnFinal ? finalColor : dualColor;
        const int genDualColor = joinedOnFinal ? dualColor : finalColor;
        float rankDelay = kFirstRankDelay;
        int rankMax = 0;
        for (std::size_t i = 0; i < bulkTiles.size(); ++i) {
            if (tileGeneration[i] == gen) rankMax = std::max(rankMax, tileRankInGeneration[i]);
        }
        int nbInGen = 0;
        for (int rank = 0; rank <= rankMax; ++rank) {
            for (std::size_t i = 0; i < bulkTiles.size(); ++i) {
                if (tileGeneration[i] != gen || tileRankInGeneration[i] != rank) continue;
                const CellPos cell = bulkTiles[i];
                engine::Node& halo = *halosGO[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
                halo.SetActive(true);
                halo.GetComponent<engine::SpriteRenderer>()->color = haloColors[static_cast<std::size_t>(genColor)];
                halo.GetComponent<engine::Animator>()->Play("halo_pop");
                PawnAt(cell).GetComponent<Pawn>()->Shake();
                ++nbInGen;
                ++nbCumulated;
            }
            ui.UpdateFlipGauge(gen, nbInGen);
            if (OneMoveBonus(level)) ui.UpdateDots1Shot(nbCumulated);
            co_await engine::Wait(rankDelay);
            rankDelay *= kRankDelayFactor;
        }
        if (gen == nbGeneration - 1) break;

        co_await engine::Wait(kBeforeGenerationFlip);
        ui.UpdateFlipGauge(gen + 1, 0);
        for (std::size_t i = 0; i < bulkTiles.size(); ++i) {
            if (tileGeneration[i] <= gen) PawnAt(bulkTiles[i]).GetComponent<Pawn>()->Flip();
        }
        co_await engine::Wait(flipWFS);
        if (!level.tutoRunning && !level.bonusLevel) ui.SpawnYellowStar();
        for (std::size_t i = 0; i < bulkTiles.size(); ++i) {
            if (tileGeneration[i] > gen) continue;
            const CellPos cell = bulkTiles[i];
            halosGO[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)]
                ->GetComponent<engine::SpriteRenderer>()
                ->color = haloColors[static_cast<std::size_t>(genDualColor)];
        }
        co_await engine::Wait(kAfterGenerationFlip);
    }
    co_await engine::Wait(lastFlipCancelled ? kBeforeBlastAfterUndoneFlip : kBeforeBlast);

    Blast(finalColor);
    co_await engine::Wait(kAfterBlast);
    if (!level.tutoRunning && !level.bonusLevel) {
        SendTokens(finalColor);
        co_await engine::Wait(kAfterTokens);
    }

    SetPawnsKinematic(false);
    if (level.tutoRunning) {
        UpdateBoard();  // the tutorial reopens input itself
    } else if (OneMoveBonus(level)) {
        co_await WaitAndEnableAction(kOneMoveEndWait);
    } else if (SurvivalBonus(level)) {
        UpdateBoardSurvival();
        co_await WaitAndEnableAction(kSurvivalEndWait);
    } else {
        UpdateBoard();
        if (level.GoalRemaining()) co_await WaitAndEnableAction(kStandardEndWait);
    }
}

void BoardManager::Blast(int finalColor) {
    const LevelManager& level = *LevelManager::instance;
    SetPawnsKinematic(true);
    InGameUI::instance->UpdateFlipGauge(0, 0);
    for (const CellPos cell : bulkTiles) {
        const auto r = static_cast<std::size_t>(cell.x), c = static_cast<std::size_t>(cell.y);
        pawnsTrans[r][c]->SetActive(false);
        halosGO[r][c]->GetComponent<engine::Animator>()->CrossFade("halo_out", kHaloOutFade);
        explosionsPS[r][c]->GetComponent<engine::ParticleEffect>()->startColor =
            explosionPSColors[static_cast<std::size_t>(boardState[r][c].Color())];
        explosionsPS[r][c]->SetActive(true);
    }
    const bool clean = CheckIfCleanMove(finalColor / 2) && !level.bonusLevel;
    if (!level.bonusLevel && PlayDataSP::instance->data().level > 1) {
        InGameUI::instance->ShowComment(clean, static_cast<int>(bulkTiles.size()));
    }
}

// One token per blasted pawn for a colour goal, one per large enough blast for a group goal; token k of a cell
// flies to the k-th goal that takes the colour.
void BoardManager::SendTokens(int finalColor) {
    LevelManager* level = LevelManager::instance;
    const auto color = static_cast<std::size_t>(finalColor);
    const TokenMover::CallBack collect = [level](int goal, int increment) { level->CollectToken(goal, increment); };
    for (std::size_t k = 0; k < counterGoalIndex[color].size(); ++k) {
        const auto j = static_cast<std::size_t>(counterGoalIndex[color][k]);
        if (level->nbByGoal[j] <= 0) continue;
        const engine::Vec3 target = UiWorldPoint(*counterTargets[color][k], kTokenZ);
        if (level->goals[j] < Goal::GroupBlack) {
            for (const CellPos cell : bulkTiles) {
                TokenMover& token = *tokens[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)][k];
                token.node().SetActive(true);
                token.Init(finalColor, target, collect, static_cast<int>(j), 1);
            }
        } else if (static_cast<std::int32_t>(bulkTiles.size()) >= level->goalSubUnits[j]) {
            TokenMover& token = *tokensGroup[k];
            token.node().SetActive(true);
            token.startPosition = kGroupTokenStart;
            token.Init(finalColor, target, collect, static_cast<int>(j), 1);
        }
    }
}

engine::Sequence BoardManager::WaitAndEnableAction(float delay) {
    co_await engine::Wait(delay);
    LevelManager& level = *LevelManager::instance;
    if (SurvivalBonus(level)) {
        if (level.nbMoves <= 0) {
            level.SurvivalLevelFinished();
        } else {
            EnableAction();
        }
    } else if (OneMoveBonus(level)) {
        level.OneShotLevelFinished();
    } else {
        EnableActionOrOfferContinue();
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
        InGameUI::instance->ShowContinuePanel();
    }
}

void BoardManager::SetPawnsKinematic(bool kinematic) {
    for (auto& row : pawnsTrans) {
        for (engine::Node* pawn : row) {
            if (auto* body = pawn->GetComponent<engine::RigidBody>()) body->isKinematic = kinematic;
        }
    }
}

}  // namespace game
