/*
 * Turns a level number into a record path, loads the JSON there and checks it into a LevelData, or
 * writes one back as JSON. LoadLevelData chains the steps: LevelDataPath picks the file, the
 * assets parse it, and ParseLevelData judges the content. Parsing first reads all five fields
 * through Reader, which remembers the first type or range error, and only then compares the values
 * with each other. A failure comes back as an empty value with a message.
 */
#include "game/rules/level_data.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace game {
namespace {

constexpr std::int32_t kIntroRecords = 60;
constexpr std::int32_t kLoopRecords = 90;
// Level 1 has its own record and levels 2 to 61 take the 60 intro ones, so the loop starts at 62
// and its first pass ends at 62 + 90 - 1 = 151.
constexpr std::int32_t kFirstLoopLevel = 2 + kIntroRecords;
static_assert(kLevelRecords == kFirstLoopLevel + kLoopRecords - 1);
constexpr std::int32_t kLastGoal = static_cast<std::int32_t>(Goal::GroupBlackWhiteBlueOrange);
constexpr std::int32_t kFirstGroupGoal = static_cast<std::int32_t>(Goal::GroupBlack);
constexpr std::int32_t kLastDifficulty = static_cast<std::int32_t>(DifficultyLevel::SuperHard);

constexpr std::array<std::string_view, 5> kFields = {"goals", "goalSubUnits", "nbByGoal", "difficulty", "nbMoves"};

bool IsGroupGoal(Goal goal) { return static_cast<std::int32_t>(goal) >= kFirstGroupGoal; }

// The record's parse so far: the first error wins, later steps are skipped.
struct Reader {
    // A reference, so the record must outlive the reader.
    const nlohmann::json& record;
    std::string error;

    // Keeps an earlier message, so the reported error is the first one in reading order.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    // An empty result always comes with an error set, which lets the caller test the error alone.
    // A number written as 3.0 is a float to the JSON library and is refused.
    std::optional<std::int32_t> Int(const nlohmann::json& value, const std::string& where) {
        if (!value.is_number_integer()) {
            Fail(where + " is " + value.dump() + ", not a whole number");
            return std::nullopt;
        }
        // Unsigned values are compared as unsigned: 18446744073709551615 read as int64 would
        // become -1 and pass the range test.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                              : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                    value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) {
            Fail(where + " is " + value.dump() + ", out of the 32-bit range");
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }

    std::vector<std::int32_t> Ints(const char* field) {
        // at() throws on a missing key, so the caller checks that the fields are present first.
        const nlohmann::json& value = record.at(field);
        std::vector<std::int32_t> out;
        if (!value.is_array()) {
            Fail(std::string("\"") + field + "\" is " + value.dump() + ", not an array");
            return out;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::optional<std::int32_t> n = Int(value[i], std::string("\"") + field + "\"[" + std::to_string(i) + "]");
            // Stops at the first bad entry and returns the ones before it; the error makes
            // ParseLevelData discard them.
            if (!n) return out;
            out.push_back(*n);
        }
        return out;
    }
};

}  // namespace

// Group goals repeat the order of the colour goals, so subtracting the first group value folds
// both onto one kind: GroupBlack becomes 0, like the plain black goal. Reordering Goal or
// PawnColor would break this.
bool GoalAcceptsColor(Goal goal, PawnColor color) {
    std::int32_t kind = static_cast<std::int32_t>(goal);
    if (kind >= kFirstGroupGoal) kind -= kFirstGroupGoal;
    const auto c = static_cast<std::int32_t>(color);
    switch (kind) {
        case 4: return c == 0 || c == 1;
        case 5: return c == 2 || c == 3;
        case 6: return c >= 0 && c <= 3;
        // Kinds 0 to 3 accept a single colour and share its PawnColor value.
        default: return kind == c;
    }
}

std::string LevelDataPath(std::int32_t level) {
    if (level < 2) return "Levels/Tuto_2/Tuto_1";
    // Level 2 reads Intro_1 and level 61 reads Intro_60.
    if (level < kFirstLoopLevel) return "Levels/Intro/Intro_" + std::to_string(level - 1);
    // level - 62 cannot overflow from here, and the remainder of a non-negative number stays in 0..89.
    return "Levels/Loop/Loop_" + std::to_string((level - kFirstLoopLevel) % kLoopRecords + 1);
}

engine::AssetResult<LevelData> ParseLevelData(const nlohmann::json& record) {
    if (!record.is_object()) return {std::nullopt, "a level record is a JSON object, not " + record.dump()};
    for (std::string_view field : kFields) {
        if (!record.contains(field)) return {std::nullopt, "level record has no \"" + std::string(field) + "\""};
    }
    // With the presence check above, this leaves exactly the five known fields.
    for (const auto& [key, value] : record.items()) {
        bool known = false;
        for (std::string_view field : kFields) known = known || key == field;
        if (!known) return {std::nullopt, "level record has an unknown field \"" + key + "\""};
    }

    Reader reader{record, {}};
    LevelData data;
    for (std::int32_t goal : reader.Ints("goals")) {
        if (goal < 0 || goal > kLastGoal) {
            reader.Fail("\"goals\" holds " + std::to_string(goal) + ", not a goal (0 to " + std::to_string(kLastGoal) +
                        ")");
        }
        // A goal out of range is stored too, but its error ends the parse before the list is used.
        data.goals.push_back(static_cast<Goal>(goal));
    }
    data.goalSubUnits = reader.Ints("goalSubUnits");
    data.nbByGoal = reader.Ints("nbByGoal");
    const std::optional<std::int32_t> difficulty = reader.Int(record.at("difficulty"), "\"difficulty\"");
    const std::optional<std::int32_t> moves = reader.Int(record.at("nbMoves"), "\"nbMoves\"");
    // Must stay ahead of the dereferences below, since a failed read leaves difficulty or moves
    // empty.
    if (!reader.error.empty()) return {std::nullopt, "level record: " + reader.error};

    if (*difficulty < 0 || *difficulty > kLastDifficulty) {
        return {std::nullopt, "level record: \"difficulty\" is " + std::to_string(*difficulty) +
                                  ", not 0 (Normal), 1 (Hard) or 2 (SuperHard)"};
    }
    data.difficulty = static_cast<DifficultyLevel>(*difficulty);
    data.nbMoves = *moves;

    const std::size_t count = data.goals.size();
    // The three lists are read in parallel by one index, here and in GoalsLeft.
    if (data.goalSubUnits.size() != count || data.nbByGoal.size() != count) {
        return {std::nullopt, "level record: \"goals\", \"goalSubUnits\" and \"nbByGoal\" differ in length (" +
                                  std::to_string(count) + ", " + std::to_string(data.goalSubUnits.size()) + ", " +
                                  std::to_string(data.nbByGoal.size()) + ")"};
    }
    if (count == 0) return {std::nullopt, "level record has no goal"};
    if (count > kGoalCounterSlots) {
        return {std::nullopt, "level record has " + std::to_string(count) + " goals, more than the " +
                                  std::to_string(kGoalCounterSlots) + " goal counters"};
    }
    // Four goals can fit the counters and still fail here: black, black or white, any colour and
    // groups of black all accept colour 0, which makes 4 against a limit of 3.
    for (std::int32_t color = 0; color < 4; ++color) {
        int accepting = 0;
        for (Goal goal : data.goals) accepting += GoalAcceptsColor(goal, static_cast<PawnColor>(color)) ? 1 : 0;
        if (accepting > kMaxGoalsPerColor) {
            return {std::nullopt, "level record has " + std::to_string(accepting) + " goals for colour " +
                                      std::to_string(color) + ", more than the " + std::to_string(kMaxGoalsPerColor) +
                                      " tokens a pawn sends"};
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // A count of at least 1 also keeps GoalsLeft::ShareTaken from dividing by zero.
        if (data.nbByGoal[i] < 1) {
            return {std::nullopt, "level record: goal " + std::to_string(i) + " asks for " +
                                      std::to_string(data.nbByGoal[i]) + ", fewer than 1"};
        }
        // The group size of a colour goal is left unchecked, as UnitsSent ignores it.
        if (IsGroupGoal(data.goals[i]) && data.goalSubUnits[i] < 1) {
            return {std::nullopt, "level record: group goal " + std::to_string(i) + " has a group size of " +
                                      std::to_string(data.goalSubUnits[i]) + ", fewer than 1"};
        }
    }
    if (data.nbMoves < 1) {
        return {std::nullopt, "level record: \"nbMoves\" is " + std::to_string(data.nbMoves) + ", fewer than 1"};
    }
    return {std::move(data), {}};
}

engine::AssetResult<LevelData> LoadLevelData(const engine::Assets& assets, std::int32_t level) {
    const std::string path = LevelDataPath(level);
    engine::AssetResult<nlohmann::json> json = assets.LoadJson(path);
    // The loader's error is passed on as it came; only parse errors get the file name put in
    // front.
    if (!json) return {std::nullopt, std::move(json.error)};
    engine::AssetResult<LevelData> data = ParseLevelData(*json.value);
    if (!data) data.error = assets.FileOf(path).string() + ": " + data.error;
    return data;
}

// An ordered_json keeps keys in the order they are added, where a plain json would sort them, so
// the order of the assignments is the order in the file.
nlohmann::ordered_json LevelDataToJson(const LevelData& data) {
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (Goal goal : data.goals) goals.push_back(static_cast<std::int32_t>(goal));
    nlohmann::ordered_json out;
    out["goals"] = std::move(goals);
    out["goalSubUnits"] = data.goalSubUnits;
    out["nbByGoal"] = data.nbByGoal;
    out["difficulty"] = static_cast<std::int32_t>(data.difficulty);
    out["nbMoves"] = data.nbMoves;
    return out;
}

}  // namespace game
