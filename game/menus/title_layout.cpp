/*
 * Turns letters drawn as text into numbered pawn positions, then groups those numbers. LayOutTitle
 * sets the numbering through the order in which it adds spots, and GroupTitle refers to pawns by
 * that index, so the spots must not be reordered in between.
 */
#include "game/menus/title_layout.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

// Pawn indices gathered by a key of their spot, keys in rising order, pawns in rising index within each.
template <class Key>
std::vector<std::vector<int>> GroupBy(const std::vector<TitleSpot>& spots, Key key) {
    // The map sorts the keys and holds only those in use: pawns in columns 0, 1 and 3 give groups
    // 0, 1 and 2, so a group's index is not its column number.
    std::map<int, std::vector<int>> groups;
    for (std::size_t i = 0; i < spots.size(); ++i) groups[key(spots[i])].push_back(static_cast<int>(i));
    std::vector<std::vector<int>> ordered;
    for (auto& [k, pawns] : groups) ordered.push_back(std::move(pawns));
    return ordered;
}

}  // namespace

std::vector<TitleSpot> LayOutTitle(std::span<const TitleGlyph> letters, int letterGap) {
    std::vector<TitleSpot> spots;
    int left = 0;
    for (std::size_t letter = 0; letter < letters.size(); ++letter) {
        int width = 0;
        const auto& rows = letters[letter].rows;
        for (std::size_t line = 0; line < rows.size(); ++line) {
            // The longest row sets the width, so rows may differ in length.
            width = std::max(width, static_cast<int>(rows[line].size()));
            for (std::size_t x = 0; x < rows[line].size(); ++x) {
                if (rows[line][x] == '#') {
                    spots.push_back({left + static_cast<int>(x), static_cast<int>(line), static_cast<int>(letter)});
                }
            }
        }
        // A letter 4 wide at column 0 with a gap of 1 puts the next at column 5.
        left += width + letterGap;
    }
    return spots;
}

TitleGroups GroupTitle(const std::vector<TitleSpot>& spots) {
    return TitleGroups{
        .nbPawns = static_cast<int>(spots.size()),
        .columns = GroupBy(spots, [](const TitleSpot& s) { return s.column; }),
        .lines = GroupBy(spots, [](const TitleSpot& s) { return s.line; }),
        .letters = GroupBy(spots, [](const TitleSpot& s) { return s.letter; }),
    };
}

}  // namespace game
