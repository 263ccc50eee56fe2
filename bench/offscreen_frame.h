#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/offscreen_renderer.h"
#include "game/profile/save_file.h"
#include "game/shared/app_identity.h"

namespace bench {

// An offscreen renderer at the canvas's full size that has drawn the scene once; BENCH_SCREENSHOT=path saves that
// frame, to look at what is measured. Nothing, and the benchmark skipped, when no renderer can be made.
inline std::unique_ptr<engine::OffscreenRenderer> FirstFrame(benchmark::State& state, engine::Scene& scene) {
    std::string error;
    auto renderer = engine::OffscreenRenderer::Create(game::kCanvasWidth, game::kCanvasHeight, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    renderer->Draw(scene);
    if (const char* path = std::getenv("BENCH_SCREENSHOT")) (void)game::WriteFileAtomically(path, renderer->Png());
    return renderer;
}

// One kind of frame measured two ways. Screen is a fixture with a `game` and a `Step()` that plays one frame.
template <class Screen>
void UpdateFrames(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) screen.Step();
}

// The frame drawn offscreen; with Moving, the screen steps (untimed) before each drawing, so what changed is drawn
// (a still screen measures the renderer finding nothing to draw).
template <class Screen, bool Moving>
void RenderFrames(benchmark::State& state) {
    Screen screen;
    auto renderer = FirstFrame(state, screen.game->scene());
    if (!renderer) return;
    for (auto _ : state) {
        if constexpr (Moving) {
            state.PauseTiming();
            screen.Step();
            state.ResumeTiming();
        }
        renderer->Draw(screen.game->scene());
    }
}

}  // namespace bench
