#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace game {

// A letter drawn on a grid: one string per row from the top, '#' where a pawn stands.
struct TitleGlyph {
    std::vector<std::string_view> rows;
};

// One pawn of the title: its cell on the title's grid (column from the left, line from the top) and its letter.
struct TitleSpot {
    int column;
    int line;
    int letter;
};

// The pawn groups the flip variants work over, each a list of pawn indices; each table covers every pawn once.
struct TitleGroups {
    int nbPawns = 0;
    std::vector<std::vector<int>> columns;  // title columns holding a pawn, left to right
    std::vector<std::vector<int>> lines;    // lines holding a pawn, top to bottom
    std::vector<std::vector<int>> letters;  // in reading order
};

// The letters side by side, `letterGap` empty columns apart; pawns numbered letter by letter, each letter's row by
// row from the top and left to right.
std::vector<TitleSpot> LayOutTitle(std::span<const TitleGlyph> letters, int letterGap);

TitleGroups GroupTitle(const std::vector<TitleSpot>& spots);

}  // namespace game
