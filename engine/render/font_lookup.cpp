/*
 * Turns fontconfig patterns into font file paths. FindFontFiles builds one configuration, runs
 * Match on it for each pattern in order, and destroys it before returning. The result is all or
 * nothing: one path per pattern, or an empty list with an error.
 */
#include "engine/render/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// A configuration of our own rather than fontconfig's shared one, so nothing of it outlives the lookup. Given
// directories are read file by file, which needs no cache written anywhere.
FcConfig* ConfigFor(const std::vector<std::string>& directories) {
    if (directories.empty()) return FcInitLoadConfigAndFonts();
    FcConfig* config = FcConfigCreate();
    for (const auto& dir : directories) {
        // With an error code, a directory that cannot be opened yields an empty range instead of
        // an exception, so its fonts are just absent.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ignored)) {
            if (!entry.is_regular_file(ignored)) continue;
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(entry.path().c_str()));
        }
    }
    return config;
}

std::string Match(FcConfig* config, const std::string& pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (wanted == nullptr) return {};
    // The configuration's rules and then the defaults must fill in the pattern before FcFontMatch,
    // which expects a completed one.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    std::string path;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into path before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return path;
}

}  // namespace

std::vector<std::string> FindFontFiles(const std::vector<std::string>& patterns,
                                       const std::vector<std::string>& directories, std::string& error) {
    FcConfig* config = ConfigFor(directories);
    std::vector<std::string> paths;
    for (const auto& pattern : patterns) {
        // A configuration that could not be made counts as no match and ends in the same error.
        std::string path = config != nullptr ? Match(config, pattern) : std::string();
        if (path.empty()) {
            error = "no font matches the fontconfig pattern \"" + pattern + "\"";
            paths.clear();
            break;
        }
        paths.push_back(std::move(path));
    }
    if (config != nullptr) FcConfigDestroy(config);
    return paths;
}

}  // namespace engine
