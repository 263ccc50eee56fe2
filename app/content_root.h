#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where the content folder may be: beside the executable, one up (the build folder), or the source tree.
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& executable);
std::string LookedIn(const std::vector<std::filesystem::path>& candidates);

}  // namespace app
