#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/runs.h"
#include "app/tap_script.h"
#include "engine/render/offscreen_renderer.h"
#include "game/shared/app_identity.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

// Headless and screenshot runs step game time by whole frames at 60 per second, so they repeat exactly.
int RunOffscreen(const Options& options, const game::GameConfig& config) {
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    const int width = options.screenshotWidth > 0 ? options.screenshotWidth : game::kCanvasWidth;
    const int height = options.screenshotHeight > 0 ? options.screenshotHeight : game::kCanvasHeight;
    if (options.screenshot) {
        std::string error;
        renderer = engine::OffscreenRenderer::Create(width, height, error);
        if (!renderer) {
            std::fprintf(stderr, "turnstone: %s\n", error.c_str());
            return 1;
        }
    }
    game::Game game(config);
    game.FitScreen(width, height);
    TapScript taps(options.taps);
    const double until = options.screenshot ? options.screenshotAt : 0;
    const long frameLimit = options.frames ? *options.frames : std::lround(std::ceil(until / kFrame - 1e-9));
    for (long frame = 0; frame < frameLimit; ++frame) {
        taps.Feed(game.scene().input, static_cast<double>(frame + 1) * kFrame);
        game.Frame(kFrame);
    }
    if (!renderer) return 0;
    renderer->Draw(game.scene());
    std::string error;
    if (!renderer->SavePng(*options.screenshot, error)) {
        std::fprintf(stderr, "turnstone: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
