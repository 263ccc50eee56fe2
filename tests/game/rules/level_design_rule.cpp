#include "tests/game/rules/level_design_rule.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>

namespace game::level_rule {
namespace {

constexpr std::array<const char*, 3> kDifficultyNames = {"Normal", "Hard", "SuperHard"};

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
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

std::optional<std::int32_t> Number(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return static_cast<std::int32_t>(std::stol(text));
}

// "20-25", or "120" for a band of one value.
std::optional<Band> ParseBand(const std::string& text) {
    const auto dash = text.find('-');
    const auto low = Number(dash == std::string::npos ? text : text.substr(0, dash));
    const auto high = Number(dash == std::string::npos ? text : text.substr(dash + 1));
    if (!low || !high || *low > *high) return std::nullopt;
    return Band{*low, *high};
}

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

std::int32_t FloorDiv(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0));
}

std::int32_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// A markdown table: its header cells, then its rows.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

std::vector<Table> Tables(std::istream& in) {
    std::vector<Table> tables;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (Trim(line).rfind('|', 0) != 0) {
            inTable = false;
            continue;
        }
        std::vector<std::string> cells = Cells(line);
        if (!inTable) {
            tables.push_back({std::move(cells), {}});
            inTable = true;
        } else if (cells.empty() || cells[0].find_first_not_of("-:") != std::string::npos) {
            tables.back().rows.push_back(std::move(cells));
        }
    }
    return tables;
}

bool ReadLimits(const Table& table, DesignRule& rule, std::string& error) {
    std::set<std::string> seen;
    for (const auto& row : table.rows) {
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
    if (seen.size() != 3) return Fail(error, "the structure table needs moves, goals and group size");
    return true;
}

bool ReadBands(const Table& table, DesignRule& rule, std::string& error) {
    for (const auto& row : table.rows) {
        const auto moves = row.size() == 5 ? Number(row[1]) : std::nullopt;
        if (!moves) return Fail(error, "bad band row for " + row[0]);
        std::array<Band, 3> bands;
        for (int d = 0; d < 3; ++d) {
            const auto band = ParseBand(row[2 + d]);
            if (!band) return Fail(error, "bad band \"" + row[2 + d] + "\" for " + row[0]);
            bands[d] = *band;
        }
        rule.bands[row[0]][*moves] = bands;
    }
    return true;
}

bool ReadSeveralGoals(const Table& table, DesignRule& rule, std::string& error) {
    std::set<std::string> seen;
    for (const auto& row : table.rows) {
        int d = 0;
        while (d < 3 && row[0] != kDifficultyNames[d]) ++d;
        const auto hard = row.size() == 3 ? Number(row[2]) : std::nullopt;
        if (d == 3 || !hard || row[1] != kDifficultyNames[d]) return Fail(error, "bad several-goals row: " + row[0]);
        rule.hardGoalsWhenSeveral[d] = *hard;
        seen.insert(row[0]);
    }
    if (seen.size() != 3) return Fail(error, "the several-goals table needs the three difficulties");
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
    int found = 0;
    for (const Table& table : Tables(in)) {
        const std::vector<std::string>& h = table.header;
        bool ok = true;
        if (h == std::vector<std::string>{"kind", "goals"}) {
            for (const auto& row : table.rows) {
                std::istringstream goals(row.size() == 2 ? row[1] : std::string());
                for (std::int32_t goal; goals >> goal;) rule.kindOfGoal[goal] = row[0];
            }
        } else if (h == std::vector<std::string>{"kind", "moves", "Normal", "Hard", "SuperHard"}) {
            ok = ReadBands(table, rule, error);
        } else if (h.size() == 3 && h[0] == "difficulty") {
            ok = ReadSeveralGoals(table, rule, error);
        } else if (h == std::vector<std::string>{"rule", "min", "max"}) {
            ok = ReadLimits(table, rule, error);
        } else {
            continue;
        }
        if (!ok) return std::nullopt;
        ++found;
    }
    if (found != 4) {
        error = readme.string() + " needs the kinds, bands, several-goals and structure tables";
        return std::nullopt;
    }
    return rule;
}

std::optional<Band> BandOf(const DesignRule& rule, Goal goal, std::int32_t moves, DifficultyLevel difficulty) {
    const auto kind = rule.kindOfGoal.find(static_cast<std::int32_t>(goal));
    if (kind == rule.kindOfGoal.end()) return std::nullopt;
    const auto rows = rule.bands.find(kind->second);
    if (rows == rule.bands.end()) return std::nullopt;
    const auto d = static_cast<std::size_t>(difficulty);
    const auto above = rows->second.lower_bound(moves);
    if (above == rows->second.end()) return std::nullopt;
    if (above->first == moves) return above->second[d];
    if (above == rows->second.begin()) return std::nullopt;
    const auto below = std::prev(above);
    const std::int64_t span = above->first - below->first;
    const std::int64_t step = moves - below->first;
    const Band& a = below->second[d];
    const Band& b = above->second[d];
    return Band{FloorDiv(a.low * span + (b.low - a.low) * step, span),
                CeilDiv(a.high * span + (b.high - a.high) * step, span)};
}

std::vector<std::string> RuleViolations(const DesignRule& rule, const LevelData& data) {
    std::vector<std::string> out;
    const std::size_t count = data.goals.size();
    if (data.goalSubUnits.size() != count || data.nbByGoal.size() != count) {
        out.push_back("goals, goalSubUnits and nbByGoal differ in length");
        return out;
    }
    if (std::ssize(data.goals) < rule.goals.min || std::ssize(data.goals) > rule.goals.max ||
        count > static_cast<std::size_t>(kGoalCounterSlots)) {
        out.push_back(std::to_string(count) + " goals");
    }
    if (data.nbMoves < rule.moves.min || data.nbMoves > rule.moves.max) {
        out.push_back(std::to_string(data.nbMoves) + " moves");
    }
    for (std::int32_t color = 0; color < 4; ++color) {
        int accepting = 0;
        for (Goal goal : data.goals) accepting += GoalAcceptsColor(goal, static_cast<PawnColor>(color)) ? 1 : 0;
        if (accepting > kMaxGoalsPerColor) {
            out.push_back(std::to_string(accepting) + " goals accept colour " + std::to_string(color));
        }
    }
    const std::set<Goal> distinct(data.goals.begin(), data.goals.end());
    if (distinct.size() != count) out.push_back("a goal appears twice");

    int inHard = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Goal goal = data.goals[i];
        const std::string name = "goal " + std::to_string(i) + " (" + std::to_string(static_cast<int>(goal)) + ")";
        const bool group = goal >= Goal::GroupBlack;
        const std::int32_t size = data.goalSubUnits[i];
        if (group && (size < rule.groupSize.min || size > rule.groupSize.max)) {
            out.push_back(name + " has group size " + std::to_string(size));
        }
        if (!group && size != 0) out.push_back(name + " is a colour goal with group size " + std::to_string(size));

        const std::int32_t n = data.nbByGoal[i];
        if (n < 1) out.push_back(name + " asks for " + std::to_string(n));
        if (count == 1) {
            const auto band = BandOf(rule, goal, data.nbMoves, data.difficulty);
            if (!band || !band->Holds(n)) {
                std::ostringstream fault;
                fault << name << " asks for " << n << ", outside its "
                      << kDifficultyNames[static_cast<int>(data.difficulty)] << " band";
                if (band) fault << " " << band->low << "-" << band->high;
                out.push_back(fault.str());
            }
            continue;
        }
        const auto normal = BandOf(rule, goal, data.nbMoves, DifficultyLevel::Normal);
        const auto hard = BandOf(rule, goal, data.nbMoves, DifficultyLevel::Hard);
        if (hard && hard->Holds(n)) {
            ++inHard;
        } else if (!normal || !normal->Holds(n)) {
            out.push_back(name + " asks for " + std::to_string(n) + ", in neither its Normal nor its Hard band");
        }
    }
    const std::int32_t wanted = rule.hardGoalsWhenSeveral[static_cast<int>(data.difficulty)];
    if (count > 1 && inHard != wanted) {
        out.push_back(std::to_string(inHard) + " goals in the Hard band, not " + std::to_string(wanted));
    }
    return out;
}

}  // namespace game::level_rule
