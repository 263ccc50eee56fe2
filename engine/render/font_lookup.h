#pragma once

#include <string>
#include <vector>

namespace engine {

// The font file fontconfig matches for each pattern (such as "sans-serif" or "sans-serif:bold"), looked up among
// the system's fonts, or only in the given directories when there are any. Empty, with a message naming the
// pattern, when one of them matches nothing.
std::vector<std::string> FindFontFiles(const std::vector<std::string>& patterns,
                                       const std::vector<std::string>& directories, std::string& error);

}  // namespace engine
