#include "app/window_placement.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/file_bytes.h"
#include "game/profile/save_file.h"
#include "game/shared/app_identity.h"

namespace app {
namespace {

// Room for the window's title bar and frame within the usable height.
constexpr double kHeightShare = 0.85;
// Smaller than this and the game's type stops being legible.
constexpr int kMinWidth = 270, kMinHeight = 480;
// Four numbers take a few dozen bytes; a larger file is not ours.
constexpr std::size_t kMaxFileBytes = 4096;

}  // namespace

Placement FirstPlacement(const Placement& usable) {
    // A usable height of 1000 gives a window 850 high and 850 * 1080 / 1920 = 478 wide.
    const int height = std::max(kMinHeight, static_cast<int>(usable.height * kHeightShare));
    const int width = height * game::kCanvasWidth / game::kCanvasHeight;
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

Placement KeptOnDisplay(Placement p, const Placement& usable) {
    // std::clamp needs its low bound no greater than its high one, hence the inner max: an area
    // 200 wide still gives 270.
    p.width = std::clamp(p.width, kMinWidth, std::max(kMinWidth, usable.width));
    p.height = std::clamp(p.height, kMinHeight, std::max(kMinHeight, usable.height));
    // Uses the width settled above, so size must come before position. A window wider than the
    // area starts at its left edge.
    p.x = std::clamp(p.x, usable.x, std::max(usable.x, usable.x + usable.width - p.width));
    p.y = std::clamp(p.y, usable.y, std::max(usable.y, usable.y + usable.height - p.height));
    return p;
}

std::optional<Placement> ReadPlacement(const std::filesystem::path& file) {
    // Read as the save file is: a folder, a FIFO or a device there is no remembered place, and is never waited on.
    const engine::FileBytes bytes = engine::ReadFileBytes(file, kMaxFileBytes);
    if (!bytes.bytes) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(bytes.bytes->begin(), bytes.bytes->end(), nullptr, false);
    const auto number = [&json](const char* key) -> std::optional<int> {
        if (!json.is_object() || !json.contains(key) || !json[key].is_number_integer()) return std::nullopt;
        return json[key].get<int>();
    };
    const auto x = number("x"), y = number("y"), width = number("width"), height = number("height");
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return Placement{*x, *y, *width, *height};
}

bool WritePlacement(const std::filesystem::path& file, const Placement& p) {
    const std::string text =
        nlohmann::json{{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}}.dump() + '\n';
    return game::WriteFileAtomically(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}).empty();
}

}  // namespace app
