#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where an installed game keeps its content, from the install prefix: the executable is in PREFIX/games.
inline constexpr const char* kInstalledContent = "share/games/turnstone/content";
inline constexpr const char* kInstalledLocale = "share/games/turnstone/locale";

// Where the content folder may be: beside the executable, one up (the build folder), in the installed tree, or
// the source tree.
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& executable);
std::string LookedIn(const std::vector<std::filesystem::path>& candidates);

// Where the compiled catalogues may be: the build's locale folder beside the executable, the installed tree's, or
// the build this game was built in.
std::vector<std::filesystem::path> LocaleCandidates(const std::filesystem::path& executable);

}  // namespace app
