/*
 * Reads the level design rule out of a README's markdown tables and checks level records against
 * it. ReadDesignRule splits the text into tables, chooses a reader by each table's header, and
 * gives up at the first fault with a reason in error. RuleViolations takes the finished rule and
 * works the other way: it gathers the faults of a record, stopping early only when the record's
 * arrays do not line up.
 */
#include "tests/game/rules/level_design_rule.h"

#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace game::level_rule {
namespace {

// The order is that of the difficulty numbers, because the position found here becomes the index
// into DesignRule::wins.
constexpr std::array<const char*, 3> kDifficultyNames = {"Normal", "Hard", "SuperHard"};

// Strips spaces and tabs only. For "  ab " the first kept position is 2 and the last is 3, so the
// length is 3 - 2 + 1 = 2. Text made of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// "| a | b |" -> {"a", "b"}
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
    // Blanks after the closing bar would otherwise count as one more cell. An empty last cell is
    // dropped too, so such a row comes back one cell short and fails the readers' test for three
    // cells.
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

// Takes digits and nothing else: a sign, a blank inside the text or an empty cell gives no number.
std::optional<std::int32_t> Number(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return static_cast<std::int32_t>(std::stol(text));
}

// "20-25", or "120" for a band of one value.
std::optional<Band> ParseBand(const std::string& text) {
    // "20-25" splits at position 2 into 20 and 25, and "120" without a dash is used for both ends.
    // In "-5" the part before the dash is empty, so the band is refused, as is one whose low end
    // is above its high end.
    const auto dash = text.find('-');
    const auto low = Number(dash == std::string::npos ? text : text.substr(0, dash));
    const auto high = Number(dash == std::string::npos ? text : text.substr(dash + 1));
    if (!low || !high || *low > *high) return std::nullopt;
    return Band{*low, *high};
}

// Always returns false, so a reader can set the reason and leave in one statement.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// A markdown table: its header cells, then its rows.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

std::vector<Table> Tables(std::istream& in) {
    std::vector<Table> tables;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with a bar. Any other line, blank ones included, ends the current table,
        // and the next bar line is then taken as a new header.
        if (Trim(line).rfind('|', 0) != 0) {
            inTable = false;
            continue;
        }
        std::vector<std::string> cells = Cells(line);
        if (!inTable) {
            tables.push_back({std::move(cells), {}});
            inTable = true;
        } else if (cells.empty() || cells[0].find_first_not_of("-:") != std::string::npos) {
            // The line of dashes under a header does not get here, as its first cell holds only
            // dashes and colons. A row with a blank first cell is passed over in the same way.
            tables.back().rows.push_back(std::move(cells));
        }
    }
    return tables;
}

// The rows may come in any order, and a repeated row overwrites the earlier one. On failure the
// rule may be half filled, and the caller then drops it.
bool ReadLimits(const Table& table, DesignRule& rule, std::string& error) {
    std::set<std::string> seen;
    for (const auto& row : table.rows) {
        // The size is tested first, so a short row gives no number instead of reading past its
        // end.
        const auto min = row.size() == 3 ? Number(row[1]) : std::nullopt;
        const auto max = row.size() == 3 ? Number(row[2]) : std::nullopt;
        if (!min || !max || *min > *max) return Fail(error, "bad structure row: " + row[0]);
        Limits* limits = row[0] == "moves" ? &rule.moves
                         : row[0] == "goals" ? &rule.goals
                         : row[0] == "group size" ? &rule.groupSize
                                                  : nullptr;
        if (!limits) return Fail(error, "unknown structure row: " + row[0]);
        *limits = {*min, *max};
        seen.insert(row[0]);
    }
    // Unknown names have already returned, so three different names can only be the three that are
    // needed.
    if (seen.size() != 3) return Fail(error, "the structure table needs moves, goals and group size");
    return true;
}

bool ReadWinBands(const Table& table, DesignRule& rule, std::string& error) {
    std::set<std::string> seen;
    for (const auto& row : table.rows) {
        // Ends at 3 when no name matches, and the test below must refuse that before d is used as
        // an index.
        int d = 0;
        while (d < 3 && row[0] != kDifficultyNames[d]) ++d;
        const auto greedy = row.size() == 3 ? ParseBand(row[1]) : std::nullopt;
        const auto random = row.size() == 3 ? ParseBand(row[2]) : std::nullopt;
        // The bands are percentages. ParseBand has made sure that low is not above high, so
        // testing the high end covers both.
        if (d == 3 || !greedy || !random || greedy->high > 100 || random->high > 100) {
            return Fail(error, "bad band row: " + row[0]);
        }
        rule.wins[d] = {*greedy, *random};
        seen.insert(row[0]);
    }
    if (seen.size() != 3) return Fail(error, "the bands table needs the three difficulties");
    return true;
}

}  // namespace

std::optional<DesignRule> ReadDesignRule(const std::filesystem::path& readme, std::string& error) {
    std::ifstream in(readme);
    if (!in) {
        error = "cannot read " + readme.string();
        return std::nullopt;
    }
    DesignRule rule;
    // Counts the tables whose header was recognised. Tables with other headers are skipped, so the
    // README may hold more of them.
    int found = 0;
    for (const Table& table : Tables(in)) {
        const std::vector<std::string>& h = table.header;
        bool ok = true;
        if (h == std::vector<std::string>{"kind", "goals"}) {
            for (const auto& row : table.rows) {
                // The goals are numbers parted by blanks: "0 1 2 3" gives four goals the row's
                // kind. Reading stops at the first thing that is not a number, and a row without
                // exactly two cells adds nothing.
                std::istringstream goals(row.size() == 2 ? row[1] : std::string());
                for (std::int32_t goal; goals >> goal;) rule.kindOfGoal[goal] = row[0];
            }
        } else if (h == std::vector<std::string>{"difficulty", "greedy wins", "random wins"}) {
            ok = ReadWinBands(table, rule, error);
        } else if (h == std::vector<std::string>{"rule", "min", "max"}) {
            ok = ReadLimits(table, rule, error);
        } else {
            continue;
        }
        // The reader has already put its reason in error.
        if (!ok) return std::nullopt;
        ++found;
    }
    if (found != 3) {
        error = readme.string() + " needs the kinds, bands and structure tables";
        return std::nullopt;
    }
    return rule;
}

std::vector<std::string> RuleViolations(const DesignRule& rule, const LevelData& data) {
    std::vector<std::string> out;
    const std::size_t count = data.goals.size();
    // The loop further down uses one index for all three arrays, so unequal lengths must end the
    // check here.
    if (data.goalSubUnits.size() != count || data.nbByGoal.size() != count) {
        out.push_back("goals, goalSubUnits and nbByGoal differ in length");
        return out;
    }
    // The count has to fit the README's limits and also the game's own number of goal counters,
    // whatever the README allows.
    if (std::ssize(data.goals) < rule.goals.min || std::ssize(data.goals) > rule.goals.max ||
        count > static_cast<std::size_t>(kGoalCounterSlots)) {
        out.push_back(std::to_string(count) + " goals");
    }
    if (data.nbMoves < rule.moves.min || data.nbMoves > rule.moves.max) {
        out.push_back(std::to_string(data.nbMoves) + " moves");
    }
    // One pawn colour can serve several goals at once. Black, BlackWhite, BlackWhiteBlueOrange and
    // GroupBlack all accept colour 0, which makes four for that colour.
    for (std::int32_t color = 0; color < 4; ++color) {
        int accepting = 0;
        for (Goal goal : data.goals) accepting += GoalAcceptsColor(goal, static_cast<PawnColor>(color)) ? 1 : 0;
        if (accepting > kMaxGoalsPerColor) {
            out.push_back(std::to_string(accepting) + " goals accept colour " + std::to_string(color));
        }
    }
    // A set keeps one of each goal, so two Blue goals leave 1 entry against a count of 2.
    const std::set<Goal> distinct(data.goals.begin(), data.goals.end());
    if (distinct.size() != count) out.push_back("a goal appears twice");

    for (std::size_t i = 0; i < count; ++i) {
        const Goal goal = data.goals[i];
        const std::string name = "goal " + std::to_string(i) + " (" + std::to_string(static_cast<int>(goal)) + ")";
        // Relies on the enum order: the group goals come after all the colour goals, from
        // GroupBlack on.
        const bool group = goal >= Goal::GroupBlack;
        // Only a group goal has a group size, which must lie within the rule's limits. A colour
        // goal must carry 0 here.
        const std::int32_t size = data.goalSubUnits[i];
        if (group && (size < rule.groupSize.min || size > rule.groupSize.max)) {
            out.push_back(name + " has group size " + std::to_string(size));
        }
        if (!group && size != 0) out.push_back(name + " is a colour goal with group size " + std::to_string(size));
        if (data.nbByGoal[i] < 1) out.push_back(name + " asks for " + std::to_string(data.nbByGoal[i]));
    }
    return out;
}

}  // namespace game::level_rule
