#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_game.h"
#include "engine/render/offscreen_renderer.h"
#include "game/profile/new_profile.h"
#include "game/profile/player_data.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local
// What bench/desktop_figures.sh plays in its window: level 2 on seed 1, played at 0.5 s, a large orange group
// tapped at 3 s, its show over by 7.5 s.
constexpr float kPlayAt = 0.5f, kMoveAt = 3.0f, kShowEnd = 7.5f;
constexpr engine::Vec2 kPlay{540, 980}, kGroup{468, 1120};

game::PlayerData LevelTwo() {
    game::PlayerData profile = game::NewProfile(kNow);
    profile.level = 2;
    return profile;
}

// Level 2 in a 540 x 960 offscreen window, stepped a frame at a time as the window steps it: Play tapped at 0.5 s,
// the group at 3 s.
struct LevelTwoWindow {
    bench::BenchGame play{"turnstone-move-bench", LevelTwo(), 1, kNow};
    std::string error;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    int frame = 0;

    LevelTwoWindow() {
        play.game->FitScreen(540, 960);
        renderer = engine::OffscreenRenderer::Create(540, 960, error);
    }
    float time() const { return static_cast<float>(frame) * kFrame; }
    // The rects the frame drew.
    std::vector<engine::PixelRect> Step() {
        const float end = static_cast<float>(++frame) * kFrame;
        engine::Scene& scene = play.game->scene();
        if (end >= kPlayAt && end - kFrame < kPlayAt) scene.input.Tap(kPlay);
        if (end >= kMoveAt && end - kFrame < kMoveAt) scene.input.Tap(kGroup);
        play.game->Frame(kFrame);
        return renderer->Draw(scene);
    }
};

// One move's show in a 540 x 960 window, every frame stepped and drawn as the window draws it (presenting aside):
// an iteration is the whole show, from the tap to its end. Paced, the frames stand a 60th of a second apart, as in
// a window, so each starts with the caches as the rest of the machine left them.
template <bool kPaced>
void MoveShow(benchmark::State& state) {
    double pixels = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelTwoWindow window;
        if (!window.renderer) {
            state.SkipWithError(window.error.c_str());
            return;
        }
        while (window.time() + kFrame < kMoveAt) window.Step();
        state.ResumeTiming();
        while (window.time() < kShowEnd) {
            for (const engine::PixelRect& r : window.Step()) pixels += static_cast<double>(r.width) * r.height;
            ++frames;
            if constexpr (kPaced) {
                state.PauseTiming();
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
                state.ResumeTiming();
            }
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["pixels_a_frame"] = pixels / frames;
}
BENCHMARK(MoveShow<false>)->Name("BM_MoveShow")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(MoveShow<true>)->Name("BM_MoveShowPaced")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// A frame of the board at rest, between the level's opening and the move (1.5 to 2.5 s): most frames redraw
// nothing, so what they cost is the frame's fixed cost, stepping the scene and finding nothing changed.
void BM_BoardAtRest(benchmark::State& state) {
    LevelTwoWindow window;
    if (!window.renderer) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    while (window.time() < 1.5f) window.Step();
    double pixels = 0;
    for (auto _ : state) {
        for (const engine::PixelRect& r : window.Step()) pixels += static_cast<double>(r.width) * r.height;
    }
    state.counters["pixels_a_frame"] = pixels / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BoardAtRest)->Unit(benchmark::kMicrosecond)->Iterations(60);
