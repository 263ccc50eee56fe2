#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "bench/offscreen_frame.h"
#include "game/menus/fade_manager.h"
#include "game/profile/new_profile.h"
#include "game/profile/play_data_sp.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local

// The home tab at its busiest: a long delivery of yellow stars under way, the lives timer counting, and the fade
// running, started again whenever it ends.
game::PlayerData BusyProfile() {
    game::PlayerData profile = game::NewProfile(kNow);
    profile.level = 12;
    profile.lives = 3;
    profile.yellowStars = 20;
    profile.newYellowStars = 100000;  // 0.12 s each: hours of delivery
    return profile;
}

struct BusyHome : bench::BenchGame {
    BusyHome() : BenchGame("turnstone-home-bench", BusyProfile(), 3, kNow) {
        for (int i = 0; i < 120; ++i) Step();  // the counter in, stars in flight
    }

    void Step() {
        game::FadeManager& fade = *game::FadeManager::instance;
        if (!fade.canvasGO->activeSelf()) fade.FadeInOut();
        game->Frame(kFrame);
    }
};

// One frame of the game's update: sequences, stars in flight, the counter's and the fade's animation.
BENCHMARK(bench::UpdateFrames<BusyHome>)->Name("BM_HomeUpdate")->Unit(benchmark::kMicrosecond);
// The same frame drawn offscreen at full size, the fade's overlay over it.
BENCHMARK(bench::RenderFrames<BusyHome, true>)->Name("BM_HomeRender")->Unit(benchmark::kMillisecond);

}  // namespace
