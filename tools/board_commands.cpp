/*
 * Implements three commands that print one line of JSON each: the result of a tap, a search for a
 * possible move, and the board's scene values. The first two share OnBoard, which reads the
 * command line, has ReadSetup build and check the board, cell and thresholds, then passes them to
 * a lambda that plays or searches and fills the JSON. Help and refusals end early with the exit
 * code to return, before any rule code runs.
 */
#include "tools/board_commands.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "game/rules/board_rules.h"
#include "game/rules/board_rows.h"
#include "game/scene/scene_values.h"
#include "tools/flags.h"

namespace {

// The two lists are the required and the optional flags, and the last value refuses loose words.
// ReadSetup relies on --board and the cell flag being required here.
const CommandLine kSolve{"solve",
                         "usage: turnstone-tool solve --board ROWS --cell R,C [--thresholds A,B,C]\n"
                         "  ROWS: rows of digits 0-3 (black, white, blue, orange) separated by '/', row 0 first;\n"
                         "  A,B,C: nbMinForExplosion,nbMinFirstFlip,nbMinNextFlip (default: the shipped values).\n"
                         "Prints {\"accepted\",\"board\",\"bulkTiles\",\"tileGeneration\",\"tileRankInGeneration\",\n"
                         "        \"lastFlipCancelled\",\"finalColor\"} after the tap on cell (R, C).\n",
                         {"--board", "--cell"},
                         {"--thresholds"},
                         false};
const CommandLine kPossible{"possible",
                            "usage: turnstone-tool possible --board ROWS --start A,B [--thresholds A,B,C]\n"
                            "  ROWS and thresholds as for solve. Scans for a move from row A, column B, wrapping\n"
                            "  around; prints {\"found\",\"hintTile\"} (hintTile [r,c] or null).\n",
                            {"--board", "--start"},
                            {"--thresholds"},
                            false};
const CommandLine kSceneValues{"scene-values",
                               "usage: turnstone-tool scene-values   the shipped scene values of the board as JSON\n",
                               {},
                               {},
                               false};

std::optional<std::int32_t> ReadInt(std::string_view word) {
    std::int32_t n = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, n);
    // The whole word must be used up: "3x" stops early and is refused, as are 2147483648, which
    // does not fit, and "+3", since from_chars takes no plus sign.
    if (word.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return n;
}

// "1,2,3" into exactly `count` numbers.
std::optional<std::vector<std::int32_t>> ReadInts(std::string_view text, std::size_t count) {
    std::vector<std::int32_t> numbers;
    while (true) {
        const std::size_t comma = text.find(',');
        // With no comma left, the count is npos and substr takes the rest. "1,2,3" gives three
        // turns; "1,2," leaves an empty last part, which ReadInt refuses.
        const std::optional<std::int32_t> n = ReadInt(text.substr(0, comma));
        if (!n) return std::nullopt;
        numbers.push_back(*n);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

// The tools take square boards only, as the game plays them.
std::optional<game::BoardRules> ReadBoard(std::string_view text, std::string& problem) {
    game::BoardRowsResult read = game::ParseBoardLine(text);
    if (!read) {
        problem = read.error;
        return std::nullopt;
    }
    const game::BoardCells& cells = *read.cells;
    // "01/10" has 2 rows of 2 and passes; "010/101" has 2 rows of 3 and is refused.
    if (cells.size() != cells[0].size()) {
        problem = "the board is not square: " + std::to_string(cells.size()) + " rows of " +
                  std::to_string(cells[0].size());
        return std::nullopt;
    }
    game::BoardRules rules;
    // The size is taken before the cells are moved out below, as the reference would then see a
    // moved-from board.
    const auto size = static_cast<std::int32_t>(cells.size());
    rules.ResizeBoard(size, size, 2);
    rules.boardState = std::move(*read.cells);
    return rules;
}

// The board, the thresholds and the cell named by `cellFlag`, checked against each other.
struct Setup {
    game::BoardRules rules;
    game::CellPos cell;
};

// The board comes first because the cell's range depends on its size. The first failure ends the
// reading, and problem then holds the one reason that is printed.
std::optional<Setup> ReadSetup(const Flags& flags, std::string_view cellFlag, std::string& problem) {
    // Find gives null for a flag that was not passed. The dereference holds because the command
    // line has already been accepted and --board is required in both commands that get here.
    std::optional<game::BoardRules> rules = ReadBoard(*flags.Find("--board"), problem);
    if (!rules) return std::nullopt;

    const std::string& cellText = *flags.Find(cellFlag);
    const std::optional<std::vector<std::int32_t>> cell = ReadInts(cellText, 2);
    if (!cell) {
        problem = std::string(cellFlag) + " takes ROW,COLUMN, not '" + cellText + "'";
        return std::nullopt;
    }
    // In a CellPos, x is the row and y the column, so "1,0" is the first cell of the second row.
    const game::CellPos pos{(*cell)[0], (*cell)[1]};
    if (pos.x < 0 || pos.x >= rules->nbRows || pos.y < 0 || pos.y >= rules->nbColumns) {
        problem = "cell " + cellText + " is off the " + std::to_string(rules->nbRows) + " x " +
                  std::to_string(rules->nbColumns) + " board";
        return std::nullopt;
    }

    // The shipped values stand unless the flag is given, and the flag replaces all three at once.
    // Only given thresholds go through ThresholdsProblem, where an empty text means they are
    // accepted.
    rules->thresholds = game::scene::kMoveThresholds;
    if (const std::string* given = flags.Find("--thresholds")) {
        const std::optional<std::vector<std::int32_t>> t = ReadInts(*given, 3);
        if (!t) {
            problem = "--thresholds takes A,B,C, not '" + *given + "'";
            return std::nullopt;
        }
        rules->thresholds = {(*t)[0], (*t)[1], (*t)[2]};
        problem = game::ThresholdsProblem(rules->thresholds);
        if (!problem.empty()) return std::nullopt;
    }
    return Setup{std::move(*rules), pos};
}

// Help, or the board and cell read from `args` handed to `describe`, whose JSON is printed on one line.
template <typename Describe>
int OnBoard(const CommandLine& command, std::string_view cellFlag, const std::vector<std::string>& args,
            std::ostream& out, std::ostream& err, Describe describe) {
    const ReadFlags read = ReadCommandLine(command, args, out, err);
    // Set for help as well as for a refused line; the text is already written by then, so only the
    // code is passed on.
    if (read.answered) return *read.answered;
    std::string problem;
    std::optional<Setup> setup = ReadSetup(read.flags, cellFlag, problem);
    if (!setup) return Refuse(command, problem, err);
    // describe receives the board by reference and may change it; the setup belongs to this call
    // alone.
    out << describe(setup->rules, setup->cell).dump() << "\n";
    return 0;
}

}  // namespace

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return OnBoard(kSolve, "--cell", args, out, err, [](game::BoardRules& rules, game::CellPos cell) {
        // Solve has to run before the JSON is filled, because the board printed below is the one
        // left after the move.
        const game::MoveResult move = rules.Solve(cell);
        nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
        // Two numbers in braces become a JSON array, so each tile prints as [row, column].
        for (const game::CellPos tile : move.group.bulkTiles) tiles.push_back({tile.x, tile.y});
        // ordered_json keeps the order of insertion, which makes the printed fields follow the
        // usage text; moving these lines changes the output.
        nlohmann::ordered_json line;
        // A tap that is not accepted still prints its line and returns 0, so a script must look at
        // this field and not at the exit code.
        line["accepted"] = move.accepted;
        line["board"] = game::BoardLine(rules.boardState);
        line["bulkTiles"] = std::move(tiles);
        line["tileGeneration"] = move.group.tileGeneration;
        line["tileRankInGeneration"] = move.group.tileRankInGeneration;
        line["lastFlipCancelled"] = move.lastFlipCancelled;
        line["finalColor"] = move.finalColor;
        return line;
    });
}

int PossibleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return OnBoard(kPossible, "--start", args, out, err, [](game::BoardRules& rules, game::CellPos start) {
        const std::optional<game::CellPos> hint = rules.PossibleMoveFrom(start.x, start.y);
        nlohmann::ordered_json line;
        line["found"] = hint.has_value();
        // A default-made JSON value is null, which is what prints when no move is found; the exit
        // code is 0 in that case too.
        line["hintTile"] = hint ? nlohmann::ordered_json{hint->x, hint->y} : nlohmann::ordered_json();
        return line;
    });
}

int SceneValuesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The parse result lives only inside the if, since this command has no flags or words to use
    // afterwards.
    if (const ReadFlags read = ReadCommandLine(kSceneValues, args, out, err); read.answered) return *read.answered;
    nlohmann::ordered_json values;
    values["nbMinForExplosion"] = game::scene::kNbMinForExplosion;
    values["nbMinFirstFlip"] = game::scene::kNbMinFirstFlip;
    values["nbMinNextFlip"] = game::scene::kNbMinNextFlip;
    values["tutoPredefinedSpawn"] = std::vector<std::int32_t>(std::begin(game::scene::kTutoPredefinedSpawn),
                                                              std::end(game::scene::kTutoPredefinedSpawn));
    values["spawnYOffset"] = game::scene::kSpawnYOffset;
    out << values.dump() << "\n";
    return 0;
}
