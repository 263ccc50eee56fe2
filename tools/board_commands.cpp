#include "tools/board_commands.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "game/rules/board_rules.h"
#include "game/scene/scene_values.h"

namespace {

using Flags = std::map<std::string, std::string, std::less<>>;

// What one command reads: its name, its flags (required ones first) and its usage text.
struct CommandWords {
    std::string_view name;
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
    std::string_view usage;
};

const CommandWords kSolve{"solve", {"--board", "--cell"}, {"--thresholds"},
                          "usage: turnstone-tool solve --board ROWS --cell R,C [--thresholds A,B,C]\n"
                          "  ROWS: rows of digits 0-3 (black, white, blue, orange) separated by '/', row 0 first;\n"
                          "  A,B,C: nbMinForExplosion,nbMinFirstFlip,nbMinNextFlip (default: the shipped values).\n"
                          "Prints {\"accepted\",\"board\",\"bulkTiles\",\"tileGeneration\",\"tileRankInGeneration\",\n"
                          "        \"lastFlipCancelled\",\"finalColor\"} after the tap on cell (R, C).\n"};
const CommandWords kPossible{"possible", {"--board", "--start"}, {"--thresholds"},
                             "usage: turnstone-tool possible --board ROWS --start A,B [--thresholds A,B,C]\n"
                             "  ROWS and thresholds as for solve. Scans for a move from row A, column B, wrapping\n"
                             "  around; prints {\"found\",\"hintTile\"} (hintTile [r,c] or null).\n"};
const CommandWords kSceneValues{"scene-values", {}, {},
                                "usage: turnstone-tool scene-values   the shipped scene values of the board as JSON\n"};

int Fail(const CommandWords& command, std::ostream& err, std::string_view problem) {
    err << command.name << ": " << problem << "\n" << command.usage;
    return 2;
}

bool Names(const std::vector<std::string_view>& names, std::string_view word) {
    for (std::string_view name : names) {
        if (name == word) return true;
    }
    return false;
}

// Each flag once with its value; the problem in `problem` otherwise.
std::optional<Flags> ReadFlags(const CommandWords& command, const std::vector<std::string>& args,
                               std::string& problem) {
    Flags flags;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!Names(command.required, word) && !Names(command.optional, word)) {
            problem = word.starts_with("-") ? "unknown option '" + word + "'" : "unexpected word '" + word + "'";
            return std::nullopt;
        }
        if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
            problem = word + " needs a value";
            return std::nullopt;
        }
        if (!flags.emplace(word, args[++i]).second) {
            problem = word + " is given twice";
            return std::nullopt;
        }
    }
    for (std::string_view name : command.required) {
        if (!flags.contains(name)) {
            problem = "missing " + std::string(name);
            return std::nullopt;
        }
    }
    return flags;
}

std::optional<std::int32_t> ReadInt(std::string_view word) {
    std::int32_t n = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, n);
    if (word.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return n;
}

// "1,2,3" into exactly `count` numbers.
std::optional<std::vector<std::int32_t>> ReadInts(std::string_view text, std::size_t count) {
    std::vector<std::int32_t> numbers;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::optional<std::int32_t> n = ReadInt(text.substr(0, comma));
        if (!n) return std::nullopt;
        numbers.push_back(*n);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

std::optional<game::BoardRules> ReadBoard(std::string_view text, std::string& problem) {
    std::vector<std::string_view> rows;
    while (true) {
        const std::size_t slash = text.find('/');
        rows.push_back(text.substr(0, slash));
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != rows[0].size()) {
            problem = "row " + std::to_string(r) + " has length " + std::to_string(rows[r].size()) +
                      ", row 0 has length " + std::to_string(rows[0].size());
            return std::nullopt;
        }
    }
    if (rows[0].empty()) {
        problem = "the board has no cells";
        return std::nullopt;
    }
    if (rows.size() != rows[0].size()) {
        problem = "the board is not square: " + std::to_string(rows.size()) + " rows of " +
                  std::to_string(rows[0].size());
        return std::nullopt;
    }
    game::BoardRules rules;
    const auto size = static_cast<std::int32_t>(rows.size());
    rules.ResizeBoard(size, size, 2);
    for (std::int32_t r = 0; r < size; ++r) {
        for (std::int32_t c = 0; c < size; ++c) {
            const char digit = rows[r][c];
            if (digit < '0' || digit > '3') {
                problem = "cell (" + std::to_string(r) + "," + std::to_string(c) + ") is '" + std::string(1, digit) +
                          "', not a colour 0-3";
                return std::nullopt;
            }
            rules.boardState[r][c] = {(digit - '0') / 2, (digit - '0') % 2};
        }
    }
    return rules;
}

std::string BoardText(const game::BoardRules& rules) {
    std::string text;
    for (const auto& row : rules.boardState) {
        if (!text.empty()) text += '/';
        for (const game::PawnState state : row) text += static_cast<char>('0' + static_cast<int>(state.Color()));
    }
    return text;
}

// The board, the thresholds and the cell named by `cellFlag`, checked against each other.
struct Setup {
    game::BoardRules rules;
    game::CellPos cell;
};

std::optional<Setup> ReadSetup(const CommandWords& command, const std::vector<std::string>& args,
                               std::string_view cellFlag, std::string& problem) {
    const std::optional<Flags> flags = ReadFlags(command, args, problem);
    if (!flags) return std::nullopt;
    std::optional<game::BoardRules> rules = ReadBoard(flags->find("--board")->second, problem);
    if (!rules) return std::nullopt;

    const std::string& cellText = flags->find(cellFlag)->second;
    const std::optional<std::vector<std::int32_t>> cell = ReadInts(cellText, 2);
    if (!cell) {
        problem = std::string(cellFlag) + " takes ROW,COLUMN, not '" + cellText + "'";
        return std::nullopt;
    }
    const game::CellPos pos{(*cell)[0], (*cell)[1]};
    if (pos.x < 0 || pos.x >= rules->nbRows || pos.y < 0 || pos.y >= rules->nbColumns) {
        problem = "cell " + cellText + " is off the " + std::to_string(rules->nbRows) + " x " +
                  std::to_string(rules->nbColumns) + " board";
        return std::nullopt;
    }

    rules->thresholds = {game::scene::kNbMinForExplosion, game::scene::kNbMinFirstFlip, game::scene::kNbMinNextFlip};
    if (const auto given = flags->find("--thresholds"); given != flags->end()) {
        const std::optional<std::vector<std::int32_t>> t = ReadInts(given->second, 3);
        if (!t) {
            problem = "--thresholds takes A,B,C, not '" + given->second + "'";
            return std::nullopt;
        }
        rules->thresholds = {(*t)[0], (*t)[1], (*t)[2]};
        problem = game::ThresholdsProblem(rules->thresholds);
        if (!problem.empty()) return std::nullopt;
    }
    return Setup{std::move(*rules), pos};
}

bool AsksForHelp(const std::vector<std::string>& args) {
    return args.size() == 1 && (args[0] == "--help" || args[0] == "-h");
}

// Help, or the board and cell read from `args` handed to `describe`, whose JSON is printed on one line.
template <typename Describe>
int OnBoard(const CommandWords& command, std::string_view cellFlag, const std::vector<std::string>& args,
            std::ostream& out, std::ostream& err, Describe describe) {
    if (AsksForHelp(args)) {
        out << command.usage;
        return 0;
    }
    std::string problem;
    std::optional<Setup> setup = ReadSetup(command, args, cellFlag, problem);
    if (!setup) return Fail(command, err, problem);
    out << describe(setup->rules, setup->cell).dump() << "\n";
    return 0;
}

}  // namespace

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return OnBoard(kSolve, "--cell", args, out, err, [](game::BoardRules& rules, game::CellPos cell) {
        const game::MoveResult move = rules.Solve(cell);
        nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
        for (const game::CellPos tile : move.group.bulkTiles) tiles.push_back({tile.x, tile.y});
        nlohmann::ordered_json line;
        line["accepted"] = move.accepted;
        line["board"] = BoardText(rules);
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
        line["hintTile"] = hint ? nlohmann::ordered_json{hint->x, hint->y} : nlohmann::ordered_json();
        return line;
    });
}

int SceneValuesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (AsksForHelp(args)) {
        out << kSceneValues.usage;
        return 0;
    }
    if (!args.empty()) {
        return Fail(kSceneValues, err, args[0].starts_with("-") ? "unknown option '" + args[0] + "'"
                                                                 : "takes no arguments, got '" + args[0] + "'");
    }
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
