#pragma once

#include "engine/core/math.h"
#include "game/scene/scene_values.h"

// Looks of the lesson and the information screens.
namespace game::scene {

using engine::Color;
using engine::Rgb;

// Above the board's plate, from near the top edge to just over the plate: the board stays in sight while a panel
// is read, and its top row stays clear for the cells a prescribed move opens there.
inline constexpr float kTutoPanelY = -222;  // from the top edge to the panel's centre
inline constexpr engine::Vec2 kTutoPanelSize{980, 415};
// The panel beside the first one, under it: both are read together before the board is built.
inline constexpr float kTutoSecondPanelY = -720;
inline constexpr engine::Vec2 kTutoSecondPanelSize{980, 520};
inline constexpr float kTutoSecondPictureY = 110;  // its tap picture, from its bottom edge: below the body
// Lighter than the level's backdrop, so the panel reads as a card laid over it.
inline constexpr Color kTutoPanelColor = Rgb(0x2f4259);
inline constexpr Color kTutoTitleColor = Rgb(0xf7c948);
// Title, body and picture one under the other, each in its own band of the card; the body has room for four
// lines, the longest rule's.
inline constexpr float kTutoTitleY = -57;  // from the panel's top edge
inline constexpr engine::Vec2 kTutoTitleSize{900, 84};
inline constexpr float kTutoBodyY = -217;
inline constexpr engine::Vec2 kTutoBodySize{900, 228};
inline constexpr float kTutoBodyFontSize = 46;
inline constexpr float kTutoPictureY = 45;  // from the panel's bottom edge
inline constexpr float kTutoStone = 72;     // a stone in a picture, canvas units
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
