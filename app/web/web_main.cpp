#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/web/web_loop.h"
#include "app/web/web_services.h"
#include "engine/i18n/system_language.h"
#include "engine/platform/app_files.h"
#include "engine/platform/assets.h"
#include "engine/platform/platform.h"
#include "game/rules/content_check.h"

namespace {

// Where the page's build puts what it preloads.
constexpr const char* kContentRoot = "/content";
constexpr const char* kLocaleFolder = "/locale";

// The browser's languages, most wanted first: "fr-CA,fr,en" gives fr, fr, en.
std::vector<std::string> BrowserLanguages() {
    const std::string tags =
        emscripten_run_script_string("(navigator.languages && navigator.languages.length ? navigator.languages "
                                     ": [navigator.language || '']).join(',')");
    std::vector<std::string> languages;
    for (std::size_t from = 0; from <= tags.size();) {
        const std::size_t end = std::min(tags.find(',', from), tags.size());
        languages.push_back(engine::LanguageOfTag(tags.substr(from, end - from)));
        from = end + 1;
    }
    return languages;
}
constexpr const char* kRegularFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";

// "--at SECONDS" on the page: the frame at that game time is shown and kept. Taken out before the desktop's
// options read the rest, since there it goes only with a screenshot.
std::optional<double> TakeFreezeTime(std::vector<std::string_view>& args, std::string& error) {
    std::optional<double> at;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--at") continue;
        char* end = nullptr;
        const std::string value = i + 1 < args.size() ? std::string(args[i + 1]) : std::string();
        const double seconds = std::strtod(value.c_str(), &end);
        if (value.empty() || *end != '\0' || !(seconds >= 0 && seconds <= 3600)) {
            error = "--at needs a number of seconds from 0 to 3600";
            return std::nullopt;
        }
        at = seconds;
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + 2));
        --i;
    }
    return at;
}

// The page stands in for the terminal a refusal is printed on: without this the player sees an empty page.
EM_JS(void, TellPageNotStarted, (), {
    if (Module.turnstoneNotStarted) Module.turnstoneNotStarted();
});

int NotStarted(int status) {
    TellPageNotStarted();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<double> freezeAt = TakeFreezeTime(args, error);
    const app::ParsedOptions parsed = error.empty() ? app::ParseOptions(args) : app::ParsedOptions{{}, error};
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "turnstone: %s\n", parsed.error.c_str());
        return NotStarted(2);
    }
    const engine::Assets assets(kContentRoot);
    if (const std::vector<std::string> problems = game::ContentProblems(assets); !problems.empty()) {
        for (const std::string& problem : problems) std::fprintf(stderr, "turnstone: %s\n", problem.c_str());
        return NotStarted(1);
    }
    std::string folderError;
    engine::EnsureDirectory(app::web::kFilesDirectory, folderError);
    // The page lives on past main: what the game needs is kept for the whole of it.
    static engine::NullAnalytics analytics;
    static engine::Platform platform = engine::DesktopPlatform(app::web::kFilesDirectory, analytics);
    static app::web::WebServices services;
    services.Attach(platform);
    const game::GameConfig config{.seed = parsed.options.seed,
                                  .contentRoot = kContentRoot,
                                  .platform = &platform,
                                  .clockNow = {},
                                  .localeFolder = kLocaleFolder,
                                  .systemLanguages = BrowserLanguages(),
                                  .language = parsed.options.language.value_or("")};
    if (!app::StartWebLoop(config, parsed.options, freezeAt, {kRegularFont, kBoldFont}, error)) {
        std::fprintf(stderr, "turnstone: %s\n", error.c_str());
        return NotStarted(1);
    }
    emscripten_exit_with_live_runtime();
    return 0;
}
