#include "engine/render/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

// A private configuration holding only the given directories' fonts, or the system's when there are none.
FcConfig* ConfigFor(const std::vector<std::string>& directories) {
    if (directories.empty()) return FcConfigReference(nullptr);
    FcConfig* config = FcConfigCreate();
    for (const auto& dir : directories) FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir.c_str()));
    return config;
}

}  // namespace

std::string FindFontFile(const std::string& pattern, const std::vector<std::string>& directories, std::string& error) {
    FcConfig* config = ConfigFor(directories);
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    std::string path;
    if (config != nullptr && wanted != nullptr) {
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
            FcPatternDestroy(match);
        }
    }
    if (wanted != nullptr) FcPatternDestroy(wanted);
    if (config != nullptr) FcConfigDestroy(config);
    if (path.empty()) error = "no font matches the fontconfig pattern \"" + pattern + "\"";
    return path;
}

}  // namespace engine
