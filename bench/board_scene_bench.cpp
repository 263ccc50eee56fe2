/*
 * Times two costs of the board scene apart: advancing the game by a frame, and drawing it
 * offscreen. Both benchmarks drive the same animated board, whose steps reach the pawns through
 * the board manager's static instance, so the game is built and run for one frame first. The
 * update benchmark steps inside its timed loop, while the render one poses the board beforehand
 * and draws that still scene repeatedly.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/offscreen_renderer.h"
#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/game.h"
#include "game/shared/app_identity.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int CountNodes(const engine::Node& node) {
    int count = 1;
    for (const auto& child : node.children()) count += CountNodes(*child);
    return count;
}

// The start-up scene, the first level, with every pawn turning over and shaking, restarted as each half-turn ends.
struct AnimatedBoard {
    game::Game game{game::GameConfig{
        .seed = 1, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = nullptr, .clockNow = {},
            .localeFolder = {}, .systemLanguages = {}, .language = {}}};
    int frame = 0;

    AnimatedBoard() { game.Frame(kFrame); }

    void Step() {
        // The count is tested before it grows, so the 1st, 17th and 33rd steps start a turn.
        if (frame++ % 16 == 0) {
            for (auto& row : game::BoardManager::instance->pawnsTrans) {
                for (engine::Node* pawn : row) {
                    pawn->GetComponent<game::Pawn>()->Flip();
                    pawn->GetComponent<game::Pawn>()->Shake();
                }
            }
        }
        benchmark::DoNotOptimize(game.Frame(kFrame));
    }
};

void BM_BoardSceneUpdate(benchmark::State& state) {
    AnimatedBoard board;
    for (auto _ : state) board.Step();
    // Counted after the loop, so the walk over the tree is not timed.
    state.counters["nodes"] = CountNodes(board.game.scene().root());
}
BENCHMARK(BM_BoardSceneUpdate);

void BM_BoardSceneRender(benchmark::State& state) {
    AnimatedBoard board;
    std::string error;
    auto renderer = engine::OffscreenRenderer::Create(game::kCanvasWidth, game::kCanvasHeight, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 8; ++i) board.Step();  // mid-turn, lifted
    // An untimed draw, keeping any first-draw work out of the measurement.
    renderer->Draw(board.game.scene());
    for (auto _ : state) renderer->Draw(board.game.scene());
}
BENCHMARK(BM_BoardSceneRender)->Unit(benchmark::kMillisecond);

}  // namespace
