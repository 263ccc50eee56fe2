#pragma once

#include <string_view>

namespace game {

// What the engine and the device know the game by: the folder of its own files and the canvas it is laid out on,
// in screen points, portrait.
inline constexpr std::string_view kAppFolder = "turnstone";
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

}  // namespace game
