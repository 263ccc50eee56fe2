#include <benchmark/benchmark.h>

#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/game.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One frame of the board scene with every pawn mid-turn and shaking: update only, no drawing.
void BM_BoardFrameAllPawnsAnimating(benchmark::State& state) {
    game::Game g(game::GameConfig{1, TURNSTONE_SOURCE_DIR "/content", nullptr});
    g.Frame(kFrame);
    auto& board = *game::BoardManager::instance;
    int frame = 0;
    for (auto _ : state) {
        // A half-turn lasts 15 frames; start the next one as the last ends, so all 36 always move.
        if (frame++ % 16 == 0) {
            for (auto& row : board.pawnsTrans) {
                for (engine::Node* pawn : row) {
                    pawn->GetComponent<game::Pawn>()->Flip();
                    pawn->GetComponent<game::Pawn>()->Shake();
                }
            }
        }
        benchmark::DoNotOptimize(g.Frame(kFrame));
    }
}
BENCHMARK(BM_BoardFrameAllPawnsAnimating);

}  // namespace
