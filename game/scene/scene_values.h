#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "game/rules/board_rules.h"
#include "game/shared/development_keys.h"

// Every tunable of the scene, named once, with the reason for its number.
namespace game::scene {

using engine::Color;
using engine::Rgb;

// Smooth motion on phones without draining them faster than the eye can tell.
inline constexpr int kTargetFrameRate = 60;

// The keys that rebuild the board and drive the layout generator: for developers, never in a player's build.
#ifdef NDEBUG
inline constexpr bool kDevelopmentKeys = false;
#else
inline constexpr bool kDevelopmentKeys = true;
#endif

// One key per development aid. S drops the home tab's pawn shower, so the layout generator keeps a layout with K
// and reloads it with L, clear of the board's R.
inline constexpr DevelopmentKeyMap kDevelopmentKeyMap{.rebuildBoard = engine::Key::R,
                                                      .keepLayout = engine::Key::K,
                                                      .reloadLayout = engine::Key::L,
                                                      .newLayout = engine::Key::N,
                                                      .pawnShower = engine::Key::S};

// Layer 8: the first one free of the engine's own; touch targets alone live there.
inline constexpr int kTouchTileLayer = 8;
inline constexpr const char* kTouchTileLayerName = "TouchTile";

// Camera: far enough back that a 6-column board plus a margin fills the 1080-unit width.
inline constexpr engine::Vec3 kCameraPosition{0, 0, -10};
inline constexpr float kCameraFieldOfView = 68;  // vertical: tan(34 deg) * 0.5625 * 10 = 3.8 units each side
inline constexpr Color kBackgroundColor = Rgb(0x1d2b3a);
// Every yellow star of the game, flying or counted.
inline constexpr Color kYellowStarColor = Rgb(0xf2c94c);
// A lighter plate behind the stones, so black faces stand out from the background.
inline constexpr Color kPlaneColor = Rgb(0x3a5068);
inline constexpr float kPlaneMargin = 0.65f;  // in cells; its distance shrinks it by a tenth on screen
inline constexpr float kPlaneZ = 1.0f;       // behind the touch targets and halos
// Above the plate, between the pawns and the tokens: new pawns come out from behind it, tokens fly over it.
inline constexpr float kCurtainZ = -0.25f;
inline constexpr engine::Vec3 kCurtainSize{14, 10, 1};

// The board sits a little above the screen's centre, leaving room for the title and the bar below.
inline constexpr float kGlobalYOffset = 0.6f;
// New pawns enter from just above the top row, so a refill reads as a short drop.
inline constexpr float kSpawnYOffset = 1.5f;

// Move thresholds, alike for every kind of level; they keep nbMinNextFlip >= 1, nbMinFirstFlip >= nbMinForExplosion.
inline constexpr std::int32_t kNbMinForExplosion = 3;  // accepts the tutorial's first move, a group of three
inline constexpr std::int32_t kNbMinFirstFlip = 7;     // a random accepted move chains 15 % of the time, the best 70 %
inline constexpr std::int32_t kNbMinNextFlip = 4;      // chains stay short: tutorial refills end before input reopens
inline constexpr MoveThresholds kMoveThresholds{kNbMinForExplosion, kNbMinFirstFlip, kNbMinNextFlip};

// The tutorial's refills as PawnColor values, taken in order: they keep each of its prescribed moves playable.
inline constexpr std::int32_t kTutoPredefinedSpawn[] = {
    0, 0, 2, 0, 3, 1, 1, 1, 0, 1, 1, 0, 0, 2, 0, 1, 2, 2, 3, 3, 3, 1, 3, 1, 2,
    1, 3, 1, 1, 1, 3, 1, 1, 3, 1, 2, 1, 3, 2, 1, 3, 2, 3, 1, 2, 2, 0, 1, 3, 1};

// Wider than any board, one unit tall: the bottom row rests on its top.
inline constexpr engine::Vec3 kBottomBlockerSize{8, 1, 1};

// Pawn body: a disc nearly filling its cell, thick enough for its rim to show mid-turn.
inline constexpr float kPawnRadius = 0.44f;
inline constexpr float kPawnThickness = 0.14f;
// The collider is one unit tall so pawns stack exactly one cell apart, and narrower than a cell so
// neighbouring columns never touch.
inline constexpr engine::Vec3 kPawnColliderSize{0.9f, 1.0f, 0.4f};
// Lift toward the camera at the middle of a half-turn: enough to pass over the neighbours.
inline constexpr float kPawnZMax = 0.6f;

// Face colours by PawnColor: black, white, blue, orange.
inline constexpr Color kPawnColors[4] = {Rgb(0x2b2b33), Rgb(0xf2efe6), Rgb(0x3d7dd8), Rgb(0xf08c2e)};
// Halo and blast colours follow the faces, brighter so they read over them.
inline constexpr Color kHaloColors[4] = {Rgb(0x8a8aa0), Rgb(0xfffbe8), Rgb(0x7fb4ff), Rgb(0xffbb6b)};
inline constexpr Color kPiecesColors[4] = {Rgb(0x55556a), Rgb(0xffffff), Rgb(0x5e9cf0), Rgb(0xffa347)};

inline constexpr float kHaloSize = 1.25f;

// The pointer's preview: a soft rim of light on each stone a click would turn, in front of them; the stone under the
// pointer brightest. A warm yellow no face has, faint enough that the faces still read through it.
inline constexpr float kPreviewGlowSize = 1.2f;
inline constexpr float kPreviewGlowZ = -0.12f;
inline constexpr Color kPreviewStoneColor = Color{1.0f, 0.93f, 0.55f, 0.95f};
inline constexpr Color kPreviewGroupColor = Color{1.0f, 0.93f, 0.55f, 0.55f};

// The keys' marks, the board's cursor and the focus ring round a button: one bright ring with dark rims in a yellow
// no face has, so it reads on every face, on the plate and on every panel. The cursor stands in front of the
// lesson's mask, so it shows on a covered cell too, behind the lesson's hand.
inline constexpr Color kKeyMarkColor = Rgb(0xffd84a);
inline constexpr float kCursorSize = 1.16f;  // the ring frames the stone in the gap round it, clear of its neighbours
inline constexpr float kCursorZ = -1.25f;
inline constexpr float kFocusRingMargin = 14;  // canvas units round the button
inline constexpr int kFocusRingOrder = 20;     // over every other canvas, the fade's included

// Title: under the menu's top bar.
inline constexpr float kTitleY = -350;  // anchored from the top edge
inline constexpr Color kTitleColor = kPawnColors[1];  // the white stone's face, which the menu's type shares

}  // namespace game::scene
