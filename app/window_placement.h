#pragma once

#include <filesystem>
#include <optional>

namespace app {

// A window's place on the desktop, or a display's usable area: screen coordinates, pixels.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Beside the save file, not in it: the save file's layout is fixed, and this is the desktop's, not the player's.
inline constexpr const char* kWindowSettingsFile = "window.json";

// A first window: the game's portrait shape at most about 85 % of the display's usable height, centred.
Placement FirstPlacement(const Placement& usable);
// A remembered place brought back onto the display: no larger than its usable area, and inside it.
Placement KeptOnDisplay(Placement remembered, const Placement& usable);

// None when the file is missing, not a regular file, unreadable or not one of ours.
std::optional<Placement> ReadPlacement(const std::filesystem::path& file);
// False when the file cannot be written, or what is there is not a regular file (left as it is); the window then
// opens at its first place next time.
bool WritePlacement(const std::filesystem::path& file, const Placement& placement);

}  // namespace app
