#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where an installed game keeps its content, from the install prefix: the executable is in PREFIX/games.
inline constexpr const char* kInstalledContent = "share/games/turnstone/content";

// Where the content folder may be: beside the executable, one up (the build folder), in the installed tree, or
// the source tree.
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& executable);
std::string LookedIn(const std::vector<std::filesystem::path>& candidates);

}  // namespace app
