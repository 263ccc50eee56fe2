#pragma once

#include "engine/core/math.h"
#include "game/scene/scene_values.h"

// Looks of the lesson and the information screens.
namespace game::scene {

using engine::Color;
using engine::Rgb;

// Above the board's plate: the board stays in sight while a panel is read.
inline constexpr float kTutoPanelY = -275;  // from the top edge
inline constexpr engine::Vec2 kTutoPanelSize{980, 410};
// The panel beside the first one, lower down: both are read together before the board is built.
inline constexpr float kTutoSecondPanelY = -780;
inline constexpr engine::Vec2 kTutoSecondPanelSize{980, 620};
// Lighter than the level's backdrop, so the panel reads as a card laid over it.
inline constexpr Color kTutoPanelColor = Rgb(0x2f4259);
inline constexpr Color kTutoTitleColor = Rgb(0xf7c948);
inline constexpr float kTutoTitleY = -70;  // from the panel's top edge
inline constexpr engine::Vec2 kTutoTitleSize{900, 90};
inline constexpr float kTutoBodyY = -185;
inline constexpr engine::Vec2 kTutoBodySize{880, 140};
inline constexpr float kTutoPictureY = 85;  // from the panel's bottom edge
inline constexpr float kTutoStone = 96;     // a stone in a picture, canvas units
// The prompt sits under the board, where the booster bar comes later, clear of the level's own button.
inline constexpr float kTapToContinueY = 330;  // from the bottom edge
inline constexpr engine::Vec2 kTapToContinueSize{900, 90};
inline constexpr Color kTapToContinueColor = Rgb(0xa9b4c0);

// The mask: a dark tile over each covered cell, in front of the stones even as they lift to turn.
inline constexpr float kMaskZ = -1.2f;
inline constexpr float kMaskCellSize = 1.02f;  // a hair over a cell, so covered neighbours leave no seam
inline constexpr Color kMaskColor = Color{0.04f, 0.06f, 0.09f, 0.82f};
// The hand stands under the forced cell, its fingertip on the stone's lower half; it taps in a loop.
inline constexpr float kHandZ = -1.3f;
inline constexpr float kHandSize = 1.1f;
inline constexpr engine::Vec3 kHandOffset{0.12f, -0.48f, kHandZ};
inline constexpr Color kHandColor = Rgb(0xfff4d6);
inline constexpr float kHandTapDuration = 0.9f;
inline constexpr float kHandTapLift = 0.18f;

}  // namespace game::scene
