#pragma once

#include <array>
#include <memory>

#include "engine/graphics/material.h"
#include "game/scene/scene_values.h"

// The symbols a player may have on the stones, so that the board reads by shape as well as by colour.
namespace game::scene {

// A symbol's picture (for the goal counters and the tokens) and its colour: light on the dark faces, dark on the
// light ones, so each stands out of its face in grey as well.
struct FaceSymbol {
    const char* picture;
    Color color;
};
inline constexpr Color kSymbolOnDark = kPawnColors[1];
inline constexpr Color kSymbolOnLight = kPawnColors[0];
// By PawnColor: the two faces of a stone differ most, a ring against a square, a triangle against a cross.
inline constexpr std::array<FaceSymbol, 4> kFaceSymbols = {{{"mark_ring", kSymbolOnDark},
                                                           {"mark_square", kSymbolOnLight},
                                                           {"mark_triangle", kSymbolOnDark},
                                                           {"mark_cross", kSymbolOnLight}}};
// On a goal counter's picture or a token, the symbol's share of the picture across.
inline constexpr float kSymbolShare = 0.5f;

// The same shapes as the pictures, drawn on each face of the stones, by PawnColor; made once, shared by every set.
const std::array<std::shared_ptr<const engine::FaceMark>, 4>& FaceMarks();

}  // namespace game::scene
