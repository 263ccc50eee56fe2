#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/graphics/material.h"

namespace game {

// The board's looks, indexed by PawnColor: material 2p is face 0 of pair p, 2p + 1 its face 1.
struct ColorScheme {
    engine::MaterialRef planeMat;
    std::array<engine::MaterialRef, 4> pawnMat;
    std::array<engine::Color, 4> haloColor;
    std::array<engine::Color, 4> piecesColor;
};

}  // namespace game
