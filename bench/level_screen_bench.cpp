#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_game.h"
#include "bench/offscreen_frame.h"
#include "game/board/board_manager.h"
#include "game/flow/master.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/new_profile.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/player_data.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The win sends a star every 0.12 s: every seventh frame.
constexpr int kFramesBetweenStars = 7;

// Level 5 with every booster in stock, one of them selected so that every pawn sways, then won: its moves turn
// into stars in flight, and a star leaves every seventh frame for as long as the benchmark runs.
game::PlayerData LevelFiveWithBoosters() {
    game::PlayerData profile = game::NewProfile(0);
    profile.level = 5;
    profile.boostersLocked = std::vector<bool>{false, false, false};
    profile.boosters = std::vector<std::int32_t>{3, 3, 3};
    return profile;
}

struct WonLevel : bench::BenchGame {
    int frame = 0;

    WonLevel() : BenchGame("turnstone-level-screen-bench", LevelFiveWithBoosters(), 1, std::nullopt) {
        game->Frame(kFrame);
        game::Master::instance->PlayStandard();
        while (!game::BoardManager::instance->actionEnabled) game->Frame(kFrame);
        game::InGameUI::instance->BoosterButton(static_cast<int>(game::BoosterIndex::Bomb));
        game::LevelManager& level = *game::LevelManager::instance;
        while (level.GoalRemaining()) level.CollectToken(0, 1);
        for (int i = 0; i < 150; ++i) game->Frame(kFrame);  // 2.5 s: the stars have begun to leave
    }
    void Step() {
        if (++frame % kFramesBetweenStars == 0) game::InGameUI::instance->SpawnYellowStar();
        benchmark::DoNotOptimize(game->Frame(kFrame));
    }
};

// The frames of the won level's stars: about a dozen in flight, the booster's glow, 36 pawns swaying.
BENCHMARK(bench::UpdateFrames<WonLevel>)->Name("BM_LevelScreenUpdate")->Unit(benchmark::kMillisecond);
BENCHMARK(bench::RenderFrames<WonLevel, true>)->Name("BM_LevelScreenRender")->Unit(benchmark::kMillisecond);

}  // namespace
