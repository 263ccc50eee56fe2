#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_game.h"
#include "bench/offscreen_frame.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/level/level_manager.h"
#include "game/rules/board_rules.h"
#include "game/tutorial/tuto_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// After the last prescribed move the lesson would hand over; the benchmark starts its moves again instead.
constexpr int kHandOverPhase = static_cast<int>(game::TutoManager::kLessonMoves) + 2;

// A new player's lesson, past its explanation panels: each frame shows the mask over the board, the hand on its
// cell and a prescribed move flipping, blasting and refilling, move after move.
struct Lesson : bench::BenchGame {
    Lesson() : BenchGame("turnstone-lesson-bench", std::nullopt, 1, std::nullopt) {
        game::TutoManager& tuto = *game::TutoManager::instance;
        while (tuto.tutoPhase <= 1) {
            if (tuto.panelCatchTouch->activeInHierarchy()) tuto.CatchPanelTouch();
            game->Frame(kFrame);
        }
        for (int i = 0; i < 120; ++i) Step();  // into the first move's chain
    }

    void TapForcedCell() {
        const game::BoardManager& board = *game::BoardManager::instance;
        const game::CellPos cell = board.forcedMoveTile;
        const engine::Vec3 world =
            board.origin + engine::Vec3{static_cast<float>(cell.y), -static_cast<float>(cell.x), 0};
        const engine::Vec3 at = engine::Camera::Main(game->scene())->WorldToScreenPoint(world);
        game->scene().input.Tap({at.x, at.y});
    }

    void StartMovesAgain() {
        game::TutoManager& tuto = *game::TutoManager::instance;
        tuto.StopAllSequences();
        std::vector<std::vector<game::PawnState>> layout(5, std::vector<game::PawnState>(5));
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) layout[r][c] = game::PawnState::OfColor(game::kTutoBoard5[r][c]);
        }
        game::BoardManager::instance->ReloadBoardConfig(layout);
        game::BoardManager::instance->rules.spawnIndex = 0;
        tuto.tutoPhase = 1;
        tuto.NextPhase();
    }

    // The mask and the hand stay over the move: the heaviest frame the lesson can draw.
    void Step() {
        game::TutoManager& tuto = *game::TutoManager::instance;
        if (tuto.tutoPhase >= kHandOverPhase) StartMovesAgain();
        if (game::BoardManager::instance->actionEnabled) TapForcedCell();
        benchmark::DoNotOptimize(game->Frame(kFrame));
        tuto.maskGO->SetActive(true);
        tuto.handGO->SetActive(true);
    }
};

BENCHMARK(bench::UpdateFrames<Lesson>)->Name("BM_LessonUpdate")->Unit(benchmark::kMillisecond);
BENCHMARK(bench::RenderFrames<Lesson, true>)->Name("BM_LessonRender")->Unit(benchmark::kMillisecond);

}  // namespace
