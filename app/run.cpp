#include <cstdio>
#include <memory>
#include <system_error>

#include "app/content_root.h"
#include "app/runs.h"
#include "engine/platform/app_files.h"
#include "engine/platform/assets.h"
#include "engine/platform/platform.h"
#include "game/shared/app_identity.h"

namespace app {
namespace {

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::absolute(argv0, ec) : self;
}

}  // namespace

int Run(const Options& options, const char* argv0) {
    const std::vector<std::filesystem::path> candidates =
        options.contentDir ? std::vector{*options.contentDir} : ContentCandidates(ExecutablePath(argv0));
    const auto contentRoot = engine::Assets::FindContentRoot(candidates);
    if (!contentRoot) {
        std::fprintf(stderr, "turnstone: content folder not found; looked in: %s\n", LookedIn(candidates).c_str());
        return 1;
    }

    std::unique_ptr<engine::AnalyticsSink> analytics = std::make_unique<engine::NullAnalytics>();
    if (options.analyticsLog) {
        std::string error;
        auto file = engine::JsonLinesAnalytics::Open(*options.analyticsLog, error);
        if (!file) {
            std::fprintf(stderr, "turnstone: %s\n", error.c_str());
            return 1;
        }
        analytics = std::move(file);
    }
    // An offscreen run is a test or a picture: it must not spend the player's lives unless told where to save.
    const bool offscreen = options.headless || options.screenshot;
    const std::filesystem::path files =
        offscreen && !options.saveDir ? std::filesystem::path{} : engine::AppFilesDirectory(game::kAppFolder, options.saveDir);
    engine::Platform platform = engine::DesktopPlatform(files, *analytics);

    const game::GameConfig config{.seed = options.seed, .contentRoot = *contentRoot, .platform = &platform, .clockNow = {}};
    return offscreen ? RunOffscreen(options, config) : RunWindow(options, config);
}

}  // namespace app
