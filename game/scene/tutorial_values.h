#pragma once

#include "engine/core/math.h"
#include "game/scene/scene_values.h"

// Looks of the lesson and the information screens.
namespace game::scene {

using engine::Color;
using engine::Rgb;

// A panel's card: where it stands (from the top edge to its centre), its size, and its body's band (from the
// card's top edge to the band's centre). Title, body and picture lie one under the other, each in its own band.
struct TutoCard {
    float y;
    engine::Vec2 size;
    float bodyY;
    engine::Vec2 bodySize;
};
// Above the lesson board's plate, from near the top edge to just over the plate: the board stays in sight while
// a panel is read. The body has room for four lines, the longest rule's.
inline constexpr TutoCard kTutoLessonCard{-222, {980, 415}, -217, {900, 228}};
// The panel beside the first one, under it: both are read together before the board is built.
inline constexpr TutoCard kTutoSecondCard{-720, {980, 520}, -217, {900, 228}};
inline constexpr float kTutoSecondPictureY = 110;  // its tap picture, from its bottom edge: below the body
// An information screen's card, two lines of body, above a standard level's larger plate.
inline constexpr TutoCard kTutoInfoCard{-205, {980, 380}, -190, {900, 170}};
// Lighter than the level's backdrop, so the panel reads as a card laid over it.
inline constexpr Color kTutoPanelColor = Rgb(0x2f4259);
inline constexpr Color kTutoTitleColor = Rgb(0xf7c948);
inline constexpr float kTutoTitleY = -57;  // from the card's top edge
inline constexpr engine::Vec2 kTutoTitleSize{900, 84};
inline constexpr float kTutoBodyFontSize = 46;
inline constexpr float kTutoPictureY = 45;  // from the card's bottom edge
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
