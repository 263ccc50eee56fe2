#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/board_types.h"

namespace game {

// A board written as rows of PawnColor digits (0 black, 1 white, 2 blue, 3 orange), row 0 first. On one line, as
// the tools take it, the rows are separated by '/': "0123/3210/...".
using BoardCells = std::vector<std::vector<PawnState>>;

struct BoardRowsResult {
    std::optional<BoardCells> cells;
    std::string error;  // why the rows are refused; empty when they are read
    explicit operator bool() const { return cells.has_value(); }
};

// Every row as long as the first, at least one cell, every cell a digit 0-3.
BoardRowsResult ParseBoardRows(const std::vector<std::string>& rows);
BoardRowsResult ParseBoardLine(std::string_view line);

std::vector<std::string> BoardRows(const BoardCells& cells);
std::string BoardLine(const BoardCells& cells);

}  // namespace game
