#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runs.h"
#include "app/tap_script.h"
#include "game/autoplay.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/save_file.h"
#include "engine/render/offscreen_renderer.h"
#include "game/shared/app_identity.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

// Headless and screenshot runs step game time by whole frames at 60 per second, so they repeat exactly.
int RunOffscreen(const Options& options, const game::GameConfig& config, const ContentCheck& playable) {
    if (playable && !playable()) return 1;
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
    if (!game.languageProblem().empty()) std::fprintf(stderr, "turnstone: --lang: %s\n", game.languageProblem().c_str());
    game.FitScreen(width, height);
    TapScript taps(options.taps, options.keys, options.points);
    std::optional<game::Autoplay> autoplay;
    if (options.autoplay) autoplay.emplace(*options.autoplay, options.seed.value_or(0));
    const double until = options.screenshot ? options.screenshotAt : 0;
    const long frameLimit = options.frames ? *options.frames : std::lround(std::ceil(until / kFrame - 1e-9));
    for (long frame = 0; frame < frameLimit; ++frame) {
        taps.Feed(game.scene().input, static_cast<double>(frame + 1) * kFrame);
        if (autoplay && !game.scene().input.pointerDown) autoplay->Feed(game.scene());
        game.Frame(kFrame);
    }
    if (autoplay && !renderer) {
        // Where a long run got to, for soak runs to read.
        std::printf("{\"frames\":%ld,\"taps\":%d,\"level\":%d}\n", frameLimit, autoplay->taps(),
                    game::PlayDataSP::instance->data().level);
    }
    if (!renderer) return 0;
    renderer->Draw(game.scene());
    // Written as the save file is: a FIFO is never waited on, and a full disk is an error, not a picture.
    const std::vector<std::uint8_t> png = renderer->Png();
    const std::string error = png.empty() ? "cannot encode the frame as PNG"
                                          : game::WriteFileAtomically(*options.screenshot, png);
    if (!error.empty()) {
        std::fprintf(stderr, "turnstone: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
