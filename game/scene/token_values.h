#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "game/scene/scene_values.h"

// The goal tokens' scene values, with the reason for each number.
namespace game::scene {

// The flight must keep its speed above zero or a token stops short of its counter. The detour is at most
// kTokenMult * sqrt(2) long (r1 in [-1, 1] sideways, r2 in [-1, 0] down), and braking at |kTokenAcceleration1|
// from kTokenStartSpeed covers v0^2 / (2 |a1|) before the speed reaches zero, less about v0 * dt / 2 when the
// speed is stepped once per frame of dt seconds:
//     kTokenStartSpeed^2 / (2 |kTokenAcceleration1|) - kTokenStartSpeed * dt / 2 > kTokenMult * sqrt(2)
// Here 2.25 - 3 dt > 1.13, which holds for every frame shorter than a third of a second. The second leg only
// speeds up (kTokenAcceleration2 > 0). The last move's tokens must also land before the board reopens, 1.25 s
// after they leave: the longest flight on screen takes about 0.8 s, and a test flies every cell's token to every
// counter and holds it to that.
// Quick enough out of the blast that a burst of tokens reads as a spray, not a crawl.
inline constexpr float kTokenStartSpeed = 6.0f;
// Negative: the token brakes along its detour, so it seems to hang a moment before it heads for the counter.
inline constexpr float kTokenAcceleration1 = -8.0f;
// A strong pull to the counter: the seven or so units up the screen take about half a second.
inline constexpr float kTokenAcceleration2 = 30.0f;
// Under a cell: the detour spreads a group's tokens without leaving the board.
inline constexpr float kTokenMult = 0.8f;
// Long enough for the counter's bump to read with the token still on it.
inline constexpr float kTokenSwitchOffDelay = 0.25f;

// Half a pawn across, so the stone it came from still reads in it.
inline constexpr float kTokenSize = 0.45f;
// Twice the token across, so even a dark stone shows a ring of glow round it.
inline constexpr float kTokenHaloSize = 2 * kTokenSize;
// As wide as the token where it starts, thinning to nothing.
inline constexpr float kTokenTrailWidth = 0.3f;
// A group token stands for ten stones or more: clearly bigger than a pawn token.
inline constexpr float kGroupTokenSize = 0.8f;
inline constexpr float kGroupTokenHaloSize = 2 * kGroupTokenSize;
inline constexpr float kGroupTokenTrailWidth = 0.5f;
// Glow and trail just behind the token (z points away from the camera), so the token draws over them.
inline constexpr float kTokenHaloZ = 0.02f;
inline constexpr float kTokenTrailZ = 0.01f;
// The symbol just in front of the token (toward the camera), so it draws over it.
inline constexpr float kTokenSymbolZ = -0.01f;

// Pictures by PawnColor: every pawn token is a stone, every group token a star; the colour tells them apart.
inline const std::array<std::string, 4> kTokenSprites = {"circle", "circle", "circle", "circle"};
inline const std::array<std::string, 4> kGroupTokenSprites = {"star", "star", "star", "star"};
// The token is tinted like the faces of its pawns and glows like their halos, so it reads as the stone it was.
inline constexpr std::array<Color, 4> kTokenColors = {kPawnColors[0], kPawnColors[1], kPawnColors[2], kPawnColors[3]};
inline constexpr std::array<Color, 4> kTokenHaloColors = {kHaloColors[0], kHaloColors[1], kHaloColors[2],
                                                          kHaloColors[3]};

}  // namespace game::scene
