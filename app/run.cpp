#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/content_root.h"
#include "app/runs.h"
#include "engine/platform/app_files.h"
#include "engine/platform/assets.h"
#include "engine/i18n/system_language.h"
#include "engine/platform/platform.h"
#include "game/rules/content_check.h"
#include "game/shared/app_identity.h"
#include "game/shared/language.h"

namespace app {
namespace {

bool Writable(const std::filesystem::path& dir, std::string& error) {
    if (::access(dir.c_str(), W_OK | X_OK) == 0) return true;
    error = std::string("cannot write in ") + dir.string() + ": " + std::strerror(errno);
    return false;
}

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
    // A level that cannot load could never be won: the game does not start on content it cannot play. The check
    // reads every record, so it runs while the rest starts up, and is waited for before a window opens.
    std::future<std::vector<std::string>> problems = std::async(
        std::launch::async, [root = *contentRoot] { return game::ContentProblems(engine::Assets(root)); });
    const ContentCheck playable = [&problems] {
        const std::vector<std::string> found = problems.get();
        for (const std::string& problem : found) std::fprintf(stderr, "turnstone: %s\n", problem.c_str());
        return found.empty();
    };

    const std::filesystem::path locale =
        engine::Assets::FindContentRoot(LocaleCandidates(ExecutablePath(argv0))).value_or(std::filesystem::path{});
    const std::string system = engine::SystemLanguage([](const char* name) { return std::getenv(name); });

    // An offscreen run is a test or a picture: it must not spend the player's lives unless told where to save.
    const bool offscreen = options.headless || options.screenshot;
    const std::filesystem::path files =
        offscreen && !options.saveDir ? std::filesystem::path{} : engine::AppFilesDirectory(game::kAppFolder, options.saveDir);
    std::optional<engine::FolderLock> lock;
    if (!files.empty()) {
        std::string error;
        if (!engine::EnsureDirectory(files, error) || !Writable(files, error)) {
            // A folder of the player's own choosing that cannot be used is a mistake to point out; the default one
            // failing leaves the game to say on screen that progress is not saved.
            if (options.saveDir) {
                std::fprintf(stderr, "turnstone: --save-dir %s cannot hold the save file: %s\n",
                             options.saveDir->c_str(), error.c_str());
                return 2;
            }
        } else {
            engine::FolderLockAttempt attempt = engine::LockFolder(files);
            if (attempt.heldElsewhere) {
                // TRANSLATORS: a message box when the game is started twice; {folder} is the save folder's path.
                const game::Message text(game::Tr("Turnstone is already running on the save folder {folder}.\nClose that game "
                                                  "first, or start this one with another --save-dir."));
                const std::string message =
                    game::RenderBeforeStart(game::Message(text).With("folder", files.string()), locale, {system});
                std::fprintf(stderr, "turnstone: %s\n", message.c_str());
                if (!offscreen) ShowDesktopMessage(message);
                return 1;
            }
            // A folder that cannot be locked at all (a file system without locks) is played on unlocked.
            lock = std::move(attempt.lock);
        }
    }

    std::unique_ptr<engine::AnalyticsSink> analytics = std::make_unique<engine::NullAnalytics>();
    if (options.analyticsLog) {
        std::string error;
        auto file = engine::JsonLinesAnalytics::Open(*options.analyticsLog, error);
        if (!file) {
            std::fprintf(stderr, "turnstone: --analytics-log: %s\n", error.c_str());
            return 2;
        }
        analytics = std::move(file);
    }
    engine::Platform platform = engine::DesktopPlatform(files, *analytics);

    const game::GameConfig config{.seed = options.seed,
                                  .contentRoot = *contentRoot,
                                  .platform = &platform,
                                  .clockNow = {},
                                  .localeFolder = locale,
                                  .systemLanguages = {system},
                                  .language = options.language.value_or("")};
    return offscreen ? RunOffscreen(options, config, playable) : RunWindow(options, config, playable);
}

}  // namespace app
