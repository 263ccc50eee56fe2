/*
 * Checks the shipped level records as a set, against the README's design rule and against each
 * other. The suite loads the rule and the records once into static members, and the tests then
 * only read them. Some tests take each record or file by itself, while others follow the order in
 * which levels are played: what is introduced when, how the loop varies and how the difficulty
 * climbs. The last test turns to the rule checker, feeding it records that are broken on purpose.
 */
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
using level_rule::DesignRule;

// Must agree with LevelDataPath, where the Loop files begin at this level.
constexpr std::int32_t kFirstLoopLevel = 62;
const fs::path kContent = TURNSTONE_SOURCE_DIR "/content";

// Counts SuperHard as hard too.
bool IsHard(const LevelData& data) { return data.difficulty != DifficultyLevel::Normal; }

// Looks for this very goal. A record asking for BlackWhite does not have Black by this test,
// although black pawns count towards it.
bool Has(const LevelData& data, Goal goal) {
    return std::find(data.goals.begin(), data.goals.end(), goal) != data.goals.end();
}

// Every record, loaded once through the game's own paths, and the README's rule.
struct Records : ::testing::Test {
    static std::vector<LevelData> levels;  // levels[L - 1] is level L
    static DesignRule rule;

    // Runs once before the suite's first test, so the files are not read again for each one.
    static void SetUpTestSuite() {
        std::string error;
        // A failed read leaves an empty rule in place, and the assertion on error is what reports
        // it.
        rule = level_rule::ReadDesignRule(kContent / "Levels" / "README.md", error).value_or(DesignRule{});
        ASSERT_TRUE(error.empty()) << error;
        const engine::Assets assets(kContent);
        for (std::int32_t level = 1; level <= kLevelRecords; ++level) {
            auto loaded = LoadLevelData(assets, level);
            ASSERT_TRUE(loaded) << loaded.error;
            // The records are added in level order without gaps, which Level relies on to turn a
            // level into an index.
            levels.push_back(std::move(*loaded.value));
        }
    }

    // Levels count from 1. A level outside the loaded range throws instead of reading beyond the
    // vector, and level 0 does so as well, because -1 becomes a huge unsigned index.
    static const LevelData& Level(std::int32_t level) { return levels.at(level - 1); }

    // Both ends are included, so 62 to 91 covers 91 - 62 + 1 = 30 levels. The cast keeps the
    // division from rounding down to 0.
    static double HardShare(std::int32_t first, std::int32_t last) {
        int hard = 0;
        for (std::int32_t level = first; level <= last; ++level) hard += IsHard(Level(level)) ? 1 : 0;
        return static_cast<double>(hard) / (last - first + 1);
    }
};
std::vector<LevelData> Records::levels;
DesignRule Records::rule;

TEST_F(Records, EveryLevelFollowsTheDesignRule) {
    // Stops here if the loading was cut short, before Level is asked for a record that is not
    // there.
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelRecords));
    for (std::int32_t level = 1; level <= kLevelRecords; ++level) {
        for (const std::string& fault : level_rule::RuleViolations(rule, Level(level))) {
            ADD_FAILURE() << "level " << level << " (" << LevelDataPath(level) << "): " << fault;
        }
    }
}

TEST_F(Records, FilesAreExactlyTheRecordsInTheirPrintedForm) {
    std::set<fs::path> expected;
    for (std::int32_t level = 1; level <= kLevelRecords; ++level) {
        const fs::path file = engine::Assets(kContent).FileOf(LevelDataPath(level));
        expected.insert(file);
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // Compares bytes, so a file with other spacing, another field order or no final newline
        // fails even though it would parse to the same record.
        EXPECT_EQ(text.str(), LevelDataToJson(Level(level)).dump() + "\n") << file;
    }
    // The other direction: a JSON file that no level's path leads to is reported. Files such as
    // the README are passed over by their extension.
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "Levels")) {
        if (entry.path().extension() != ".json") continue;
        // The set compares paths by their spelling, so this one is made absolute and freed of dots
        // before the lookup.
        EXPECT_TRUE(expected.count(fs::absolute(entry.path()).lexically_normal())) << "no level plays " << entry.path();
    }
}

TEST_F(Records, TheFirstLevelsTeachOneGoalKindAtATime) {
    // Goals 0 to 3 are the single colours. The size is asserted first because goals[0] needs an
    // entry.
    for (std::int32_t level : {1, 2, 5}) {
        const LevelData& data = Level(level);
        ASSERT_EQ(data.goals.size(), 1u) << "level " << level;
        EXPECT_LE(static_cast<int>(data.goals[0]), 3) << "level " << level << " asks for one colour";
    }
    EXPECT_EQ(Level(1).goals, std::vector<Goal>{Goal::White}) << "the lesson's first move blasts whites";
    ASSERT_EQ(Level(3).goals.size(), 2u);
    for (Goal goal : Level(3).goals) EXPECT_LE(static_cast<int>(goal), 3) << "level 3 asks for two colours";
    EXPECT_EQ(Level(4).goals, std::vector<Goal>{Goal::BlackWhite});
    ASSERT_EQ(Level(7).goals.size(), 1u);
    // Goals 7 to 13 are the group goals.
    EXPECT_GE(static_cast<int>(Level(7).goals[0]), 7) << "level 7 asks for groups";
    EXPECT_EQ(Level(11).goals, std::vector<Goal>{Goal::Black});
}

// A kind of goal, and a number of goals, is first met on a Normal level.
TEST_F(Records, EachNewKindIsFirstMetAtNormal) {
    std::set<std::string> kinds;
    std::set<std::size_t> counts;
    for (std::int32_t level = 1; level <= kLevelRecords; ++level) {
        const LevelData& data = Level(level);
        // The second part of insert's result is true only when the value was not in the set yet,
        // so each count is fresh once, on the first level that has it.
        bool fresh = counts.insert(data.goals.size()).second;
        // The insert stands left of the "or" so that it runs for each goal. With fresh on the
        // left, a level already found fresh would skip it, and the kind would seem new again on a
        // later level. A goal that the README's table lacks makes at throw.
        for (Goal goal : data.goals) fresh = kinds.insert(rule.kindOfGoal.at(static_cast<int>(goal))).second || fresh;
        if (fresh) {
            EXPECT_EQ(data.difficulty, DifficultyLevel::Normal) << "level " << level << " brings a new kind";
        }
    }
    // Guards the loop above against passing on too little: all six kinds and four different goal
    // counts must really occur.
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_EQ(counts.size(), 4u);
}

// No record is another's copy, and no loop level repeats the pattern of goal kinds of the one before.
TEST_F(Records, NoTwoRecordsAreAlikeAndTheLoopVaries) {
    for (std::int32_t a = 1; a <= kLevelRecords; ++a) {
        for (std::int32_t b = a + 1; b <= kLevelRecords; ++b) {
            EXPECT_FALSE(Level(a) == Level(b)) << "levels " << a << " and " << b << " are the same";
        }
    }
    // A multiset ignores the order of the goals but keeps how many there are of a kind, so two
    // goals of one kind differ from a single one.
    const auto pattern = [&](std::int32_t level) {
        std::multiset<std::string> kinds;
        for (Goal goal : Level(level).goals) kinds.insert(rule.kindOfGoal.at(static_cast<int>(goal)));
        return kinds;
    };
    // Starts at the second loop level, because the level before the first one belongs to the
    // intro.
    for (std::int32_t level = kFirstLoopLevel + 1; level <= kLevelRecords; ++level) {
        EXPECT_NE(pattern(level), pattern(level - 1)) << "level " << level;
    }
}

TEST_F(Records, NoGoalComesBeforeTheScreenThatExplainsIt) {
    // Three limits that end at different levels: goals beyond the single colours from level 4,
    // group goals from level 7, and Goal::Black from level 11. Only the plain black goal is held
    // back that long, so level 4 may ask for BlackWhite.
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
    for (std::int32_t level = 1; level <= kLevelRecords; ++level) {
        if (Level(level).difficulty != DifficultyLevel::SuperHard) continue;
        // After the last record play returns to the start of the loop and not to level 1, so that
        // is the level which has to give relief there.
        const std::int32_t next = level == kLevelRecords ? kFirstLoopLevel : level + 1;
        EXPECT_EQ(Level(next).difficulty, DifficultyLevel::Normal) << "after SuperHard level " << level;
    }
    // Leaves out level 1, which has a file outside the Intro folder. The loop is then cut into
    // levels 62 to 91, 92 to 121 and 122 to the last record, and the share of hard levels must
    // grow strictly from each part to the next.
    const double intro = HardShare(2, kFirstLoopLevel - 1);
    const double loop1 = HardShare(kFirstLoopLevel, kFirstLoopLevel + 29);
    const double loop2 = HardShare(kFirstLoopLevel + 30, kFirstLoopLevel + 59);
    const double loop3 = HardShare(kFirstLoopLevel + 60, kLevelRecords);
    EXPECT_LT(intro, loop1);
    EXPECT_LT(loop1, loop2);
    EXPECT_LT(loop2, loop3);
}

// The bands tell the difficulties apart: a Normal level is won more than a Hard one, a Hard one than a SuperHard.
TEST_F(Records, TheBandsTellTheDifficultiesApart) {
    // Indexed by difficulty: 0 is Normal, 1 is Hard and 2 is SuperHard. Normal and Hard may not
    // share even an end point, while the Hard band may begin where the SuperHard one ends.
    const auto& wins = rule.wins;
    EXPECT_GT(wins[0].greedy.low, wins[1].greedy.high);
    EXPECT_GE(wins[1].greedy.low, wins[2].greedy.high);
    // Keeps even the hardest band above zero, so the greedy player has to win some games.
    EXPECT_GE(wins[2].greedy.low, 1);
    EXPECT_GE(rule.goals.min, 1);
    EXPECT_LE(rule.goals.max, kGoalCounterSlots);
}

// The checker itself, on a good record and on each fault it must see.
TEST_F(Records, TheCheckNamesEachBrokenRule) {
    const LevelData good{{Goal::White}, {0}, {30}, DifficultyLevel::Normal, 20};
    // The cases below mean something only if the rule lets a sound record through. A rule that
    // refused everything would name faults in them as well.
    ASSERT_TRUE(level_rule::RuleViolations(rule, good).empty());
    struct Case {
        const char* what;
        LevelData data;
        const char* fault;
    };
    // The move counts 14 and 31 and the group size 9 are tied to the README's limits, so widening
    // those limits means changing these rows too.
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = level_rule::RuleViolations(rule, c.data);
        // One matching line is enough, since a record may break further rules besides the one its
        // case is about.
        const bool named = std::any_of(faults.begin(), faults.end(),
                                       [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
        EXPECT_TRUE(named) << c.what << ": no fault says \"" << c.fault << "\"";
    }
}

}  // namespace
}  // namespace game
