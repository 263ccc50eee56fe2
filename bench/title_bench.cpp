#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "bench/offscreen_frame.h"
#include "game/menus/letters_anim.h"
#include "game/profile/new_profile.h"
#include "game/profile/play_data_sp.h"
#include "game/scene/scene_values.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local
constexpr int kShowerEvery = 180;                       // frames: a new shower while the last still falls

// The home tab with its busiest title variant, the column wave of level 6 (up to fifteen pawns in the air at
// once), started again as it ends, and the pawn shower dropped again every three seconds.
game::PlayerData LevelSix() {
    game::PlayerData profile = game::NewProfile(kNow);
    profile.level = 6;
    profile.lives = 5;
    return profile;
}

struct MovingHome : bench::BenchGame {
    long frames = 0;

    MovingHome() : BenchGame("turnstone-title-bench", LevelSix(), 3, kNow) {
        for (int i = 0; i < 120; ++i) Step();
    }

    void Step() {
        game::LettersAnim& title = *game::LettersAnim::instance;
        if (title.playing() == 0) {
            title.Init();
            title.StartAnim();
        }
        if (++frames % kShowerEvery == 0) game->scene().input.PressKey(game::scene::kDevelopmentKeyMap.pawnShower);
        game->Frame(kFrame);
    }
};

BENCHMARK(bench::UpdateFrames<MovingHome>)->Name("BM_TitleAndShowerUpdate")->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::RenderFrames<MovingHome, true>)->Name("BM_TitleAndShowerRender")->Unit(benchmark::kMillisecond);

}  // namespace
