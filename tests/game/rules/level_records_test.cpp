#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/level_data.h"
#include "tests/game/rules/level_design_rule.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using level_rule::Band;
using level_rule::DesignRule;

constexpr std::int32_t kRecords = 151;
constexpr std::int32_t kFirstLoopLevel = 62;
const fs::path kContent = TURNSTONE_SOURCE_DIR "/content";

bool IsHard(const LevelData& data) { return data.difficulty != DifficultyLevel::Normal; }

bool Has(const LevelData& data, Goal goal) {
    return std::find(data.goals.begin(), data.goals.end(), goal) != data.goals.end();
}

// Every record, loaded once through the game's own paths, and the README's rule.
struct Records : ::testing::Test {
    static std::vector<LevelData> levels;  // levels[L - 1] is level L
    static DesignRule rule;

    static void SetUpTestSuite() {
        std::string error;
        rule = level_rule::ReadDesignRule(kContent / "Levels" / "README.md", error).value_or(DesignRule{});
        ASSERT_TRUE(error.empty()) << error;
        const engine::Assets assets(kContent);
        for (std::int32_t level = 1; level <= kRecords; ++level) {
            auto loaded = LoadLevelData(assets, level);
            ASSERT_TRUE(loaded) << loaded.error;
            levels.push_back(std::move(*loaded.value));
        }
    }

    static const LevelData& Level(std::int32_t level) { return levels.at(level - 1); }

    static double HardShare(std::int32_t first, std::int32_t last) {
        int hard = 0;
        for (std::int32_t level = first; level <= last; ++level) hard += IsHard(Level(level)) ? 1 : 0;
        return static_cast<double>(hard) / (last - first + 1);
    }
};
std::vector<LevelData> Records::levels;
DesignRule Records::rule;

TEST_F(Records, EveryLevelFollowsTheDesignRule) {
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kRecords));
    for (std::int32_t level = 1; level <= kRecords; ++level) {
        for (const std::string& fault : level_rule::RuleViolations(rule, Level(level))) {
            ADD_FAILURE() << "level " << level << " (" << LevelDataPath(level) << "): " << fault;
        }
    }
}

TEST_F(Records, FilesAreExactlyTheRecordsInTheirPrintedForm) {
    std::set<fs::path> expected;
    for (std::int32_t level = 1; level <= kRecords; ++level) {
        const fs::path file = engine::Assets(kContent).FileOf(LevelDataPath(level));
        expected.insert(file);
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), LevelDataToJson(Level(level)).dump() + "\n") << file;
    }
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "Levels")) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(expected.count(fs::absolute(entry.path()).lexically_normal())) << "no level plays " << entry.path();
    }
}

TEST_F(Records, TheFirstLevelsTeachOneGoalAtATime) {
    for (std::int32_t level : {1, 2, 3, 5, 6}) {
        const LevelData& data = Level(level);
        ASSERT_EQ(data.goals.size(), 1u) << "level " << level;
        EXPECT_LE(static_cast<int>(data.goals[0]), 3) << "level " << level << " asks for one colour";
        EXPECT_NE(data.goals[0], Goal::Black) << "level " << level << ": black waits for its information screen";
    }
    EXPECT_EQ(Level(4).goals, std::vector<Goal>{Goal::BlackWhite});
    ASSERT_EQ(Level(7).goals.size(), 1u);
    EXPECT_GE(static_cast<int>(Level(7).goals[0]), 7) << "level 7 asks for groups";
    EXPECT_EQ(Level(11).goals, std::vector<Goal>{Goal::Black});
}

TEST_F(Records, NoGoalComesBeforeTheScreenThatExplainsIt) {
    for (std::int32_t level = 1; level < 11; ++level) {
        const LevelData& data = Level(level);
        EXPECT_FALSE(Has(data, Goal::Black)) << "level " << level;
        for (Goal goal : data.goals) {
            if (level < 4) {
                EXPECT_LE(static_cast<int>(goal), 3) << "level " << level << " asks for one colour";
            }
            if (level < 7) {
                EXPECT_LT(static_cast<int>(goal), 7) << "level " << level << " asks for groups";
            }
        }
    }
}

TEST_F(Records, DifficultyRisesThroughTheLoop) {
    for (std::int32_t level = 1; level <= 11; ++level) EXPECT_FALSE(IsHard(Level(level))) << "level " << level;
    for (std::int32_t level = 1; level <= kRecords; ++level) {
        if (Level(level).difficulty != DifficultyLevel::SuperHard) continue;
        const std::int32_t next = level == kRecords ? kFirstLoopLevel : level + 1;
        EXPECT_EQ(Level(next).difficulty, DifficultyLevel::Normal) << "after SuperHard level " << level;
    }
    const double intro = HardShare(2, kFirstLoopLevel - 1);
    const double loop1 = HardShare(kFirstLoopLevel, kFirstLoopLevel + 29);
    const double loop2 = HardShare(kFirstLoopLevel + 30, kFirstLoopLevel + 59);
    const double loop3 = HardShare(kFirstLoopLevel + 60, kRecords);
    EXPECT_LT(intro, loop1);
    EXPECT_LT(loop1, loop2);
    EXPECT_LT(loop2, loop3);
}

TEST_F(Records, TheRuleCoversEveryGoalAndBudget) {
    for (int goal = 0; goal <= 13; ++goal) {
        for (std::int32_t moves = rule.moves.min; moves <= rule.moves.max; ++moves) {
            const auto normal = level_rule::BandOf(rule, static_cast<Goal>(goal), moves, DifficultyLevel::Normal);
            const auto hard = level_rule::BandOf(rule, static_cast<Goal>(goal), moves, DifficultyLevel::Hard);
            const auto superHard = level_rule::BandOf(rule, static_cast<Goal>(goal), moves, DifficultyLevel::SuperHard);
            ASSERT_TRUE(normal && hard && superHard) << "goal " << goal << ", " << moves << " moves";
            EXPECT_GE(normal->low, 1) << "goal " << goal << ", " << moves << " moves";
            // Several goals are told apart by band, so Normal and Hard must not meet.
            EXPECT_LT(normal->high, hard->low) << "goal " << goal << ", " << moves << " moves";
            EXPECT_LE(hard->low, superHard->low) << "goal " << goal << ", " << moves << " moves";
        }
    }
    EXPECT_GE(rule.goals.min, 1);
    EXPECT_LE(rule.goals.max, kGoalCounterSlots);
}

// The checker itself, on a good record and on each fault it must see.
TEST_F(Records, TheCheckNamesEachBrokenRule) {
    const LevelData good{{Goal::White}, {0}, {30}, DifficultyLevel::Normal, 20};
    ASSERT_TRUE(level_rule::RuleViolations(rule, good).empty());
    struct Case {
        const char* what;
        LevelData data;
        const char* fault;
    };
    const Case cases[] = {
        {"below its band", {{Goal::White}, {0}, {29}, DifficultyLevel::Normal, 20}, "outside its Normal band 30-35"},
        {"above its band", {{Goal::White}, {0}, {36}, DifficultyLevel::Normal, 20}, "outside its Normal band"},
        {"a Hard count on a Normal level", {{Goal::White}, {0}, {60}, DifficultyLevel::Normal, 20}, "Normal band"},
        {"interpolated band, low end", {{Goal::White}, {0}, {33}, DifficultyLevel::Normal, 22}, "band 34-39"},
        {"too few moves", {{Goal::White}, {0}, {20}, DifficultyLevel::Normal, 14}, "14 moves"},
        {"too many moves", {{Goal::White}, {0}, {60}, DifficultyLevel::Normal, 31}, "31 moves"},
        {"arrays of two lengths", {{Goal::White}, {0, 0}, {30}, DifficultyLevel::Normal, 20}, "differ in length"},
        {"no goal", {{}, {}, {}, DifficultyLevel::Normal, 20}, "0 goals"},
        {"five goals",
         {{Goal::Black, Goal::White, Goal::Blue, Goal::Orange, Goal::GroupBlue},
          {0, 0, 0, 0, 10},
          {30, 30, 30, 30, 1},
          DifficultyLevel::Normal,
          20},
         "5 goals"},
        {"four goals for black",
         {{Goal::Black, Goal::BlackWhite, Goal::BlackWhiteBlueOrange, Goal::GroupBlack},
          {0, 0, 0, 10},
          {30, 60, 120, 1},
          DifficultyLevel::Normal,
          20},
         "4 goals accept colour 0"},
        {"a goal twice", {{Goal::Blue, Goal::Blue}, {0, 0}, {30, 30}, DifficultyLevel::Normal, 20}, "appears twice"},
        {"a small group size", {{Goal::GroupBlackWhiteBlueOrange}, {9}, {3}, DifficultyLevel::Normal, 20},
         "group size 9"},
        {"a colour goal with a group size", {{Goal::White}, {10}, {30}, DifficultyLevel::Normal, 20},
         "colour goal with group size 10"},
        {"a count below 1", {{Goal::White}, {0}, {0}, DifficultyLevel::Normal, 20}, "asks for 0"},
        {"a Hard level of Normal goals",
         {{Goal::White, Goal::Orange}, {0, 0}, {30, 30}, DifficultyLevel::Hard, 20},
         "0 goals in the Hard band, not 1"},
        {"a SuperHard level with one Hard goal",
         {{Goal::White, Goal::Orange}, {0, 0}, {60, 30}, DifficultyLevel::SuperHard, 20},
         "1 goals in the Hard band, not 2"},
        {"several goals between bands",
         {{Goal::White, Goal::Orange}, {0, 0}, {45, 30}, DifficultyLevel::Hard, 20},
         "in neither its Normal nor its Hard band"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = level_rule::RuleViolations(rule, c.data);
        const bool named = std::any_of(faults.begin(), faults.end(),
                                       [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
        EXPECT_TRUE(named) << c.what << ": no fault says \"" << c.fault << "\"";
    }
    const LevelData hardPair{{Goal::White, Goal::Orange}, {0, 0}, {60, 30}, DifficultyLevel::Hard, 20};
    EXPECT_TRUE(level_rule::RuleViolations(rule, hardPair).empty());
}

}  // namespace
}  // namespace game
