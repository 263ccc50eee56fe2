/*
 * Converts boards between digit text and pawn states in both directions. ParseBoardLine cuts a
 * line at its slashes and hands the rows to ParseBoardRows, which does all the checking. BoardLine
 * joins what BoardRows produces, so a line that parsed comes back unchanged.
 */
#include "game/rules/board_rows.h"

namespace game {

BoardRowsResult ParseBoardRows(const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != rows[0].size()) {
            return {std::nullopt, "row " + std::to_string(r) + " has length " + std::to_string(rows[r].size()) +
                                      ", row 0 has length " + std::to_string(rows[0].size())};
        }
    }
    // Tested after the widths: with equal rows, an empty first row means all are empty. With no
    // rows at all, the loop above never touches rows[0].
    if (rows.empty() || rows[0].empty()) return {std::nullopt, "the board has no cells"};
    BoardCells cells;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<PawnState>& row = cells.emplace_back();
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char digit = rows[r][c];
            if (digit < '0' || digit > '3') {
                return {std::nullopt, "cell (" + std::to_string(r) + "," + std::to_string(c) + ") is '" +
                                          std::string(1, digit) + "', not a colour 0-3"};
            }
            row.push_back(PawnState::OfColor(digit - '0'));
        }
    }
    return {std::move(cells), {}};
}

BoardRowsResult ParseBoardLine(std::string_view line) {
    std::vector<std::string> rows;
    while (true) {
        const std::size_t slash = line.find('/');
        // With no slash left, substr takes the rest. A trailing slash adds an empty row, so 01/ is
        // refused because row 1 has length 0.
        rows.emplace_back(line.substr(0, slash));
        if (slash == std::string_view::npos) break;
        line.remove_prefix(slash + 1);
    }
    return ParseBoardRows(rows);
}

std::vector<std::string> BoardRows(const BoardCells& cells) {
    std::vector<std::string> rows;
    for (const std::vector<PawnState>& row : cells) {
        std::string& text = rows.emplace_back();
        for (const PawnState state : row) text += static_cast<char>('0' + static_cast<int>(state.Color()));
    }
    return rows;
}

std::string BoardLine(const BoardCells& cells) {
    std::string line;
    for (const std::string& row : BoardRows(cells)) {
        if (!line.empty()) line += '/';
        line += row;
    }
    return line;
}

}  // namespace game
