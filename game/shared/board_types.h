#pragma once

#include <cstdint>

namespace game {

enum class PawnColor : std::int32_t { Black = 0, White = 1, Blue = 2, Orange = 3 };

// One cell of the logical board: x = colour pair (0 black/white, 1 blue/orange), y = face.
struct PawnState {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr PawnColor Color() const { return static_cast<PawnColor>(2 * x + y); }
    // The state showing a PawnColor value: pair v / 2, face v mod 2.
    static constexpr PawnState OfColor(std::int32_t color) { return {color / 2, color % 2}; }
    friend constexpr bool operator==(PawnState, PawnState) = default;
};

// A board cell: x = row (0 at the top), y = column (0 at the left).
struct CellPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(CellPos, CellPos) = default;
};

}  // namespace game
