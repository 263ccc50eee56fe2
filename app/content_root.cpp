/*
 * Builds the ordered lists of folders where content and catalogues may lie, worked out from the
 * executable's path without touching the disk, and joins such a list for an error message.
 */
#include "app/content_root.h"

namespace app {

std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& executable) {
    const std::filesystem::path dir = executable.parent_path();
    // For /usr/games/turnstone, dir is /usr/games and its parent /usr, so the third entry is
    // /usr/share/games/turnstone/content.
    return {dir / "content", dir.parent_path() / "content", dir.parent_path() / kInstalledContent,
            std::filesystem::path(TURNSTONE_SOURCE_DIR) / "content"};
}

std::vector<std::filesystem::path> LocaleCandidates(const std::filesystem::path& executable) {
    const std::filesystem::path dir = executable.parent_path();
    return {dir / "locale", dir.parent_path() / kInstalledLocale, std::filesystem::path(TURNSTONE_LOCALE_DIR)};
}

std::string LookedIn(const std::vector<std::filesystem::path>& candidates) {
    std::string list;
    for (const auto& c : candidates) list += (list.empty() ? "" : ", ") + c.string();
    return list;
}

}  // namespace app
