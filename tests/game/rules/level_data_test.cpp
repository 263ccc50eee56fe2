/*
 * Checks the way from a level number to a usable level record: the number gives a path, the path
 * gives a JSON file, and the file's text becomes a LevelData. The path, printing, parsing and goal
 * colour tests work on values alone, while the fixture tests write real files into a temporary
 * folder and load them through engine::Assets. Failures are matched by a piece of their message,
 * so the wording of the parser's errors is part of what these tests hold fixed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "game/rules/level_data.h"

namespace game {
namespace {

// The text must match the printer's output byte for byte: no spaces, and the fields in this order,
// which is not alphabetical. The loading test also uses it as a record that parses without error.
constexpr char kValidRecord[] =
    R"({"goals":[1,13],"goalSubUnits":[0,10],"nbByGoal":[30,3],"difficulty":1,"nbMoves":20})";

TEST(LevelDataPath, FollowsTheTutorialIntroAndLoopTable) {
    struct Case {
        std::int32_t level;
        const char* path;
    };
    // Levels 2 to 61 take the 60 Intro files and 62 onwards cycles through 90 Loop files, so the
    // rows sit on both sides of each change. For the largest level, 2147483647 - 62 = 2147483585
    // leaves 65 when divided by 90, and counting files from 1 gives Loop_66. The smallest level
    // guards against a subtraction that overflows before the first-level case is chosen.
    const Case cases[] = {
        {1, "Levels/Tuto_2/Tuto_1"},
        {2, "Levels/Intro/Intro_1"},
        {7, "Levels/Intro/Intro_6"},
        {61, "Levels/Intro/Intro_60"},
        {62, "Levels/Loop/Loop_1"},
        {151, "Levels/Loop/Loop_90"},
        {152, "Levels/Loop/Loop_1"},
        {241, "Levels/Loop/Loop_90"},
        {242, "Levels/Loop/Loop_1"},
        {std::numeric_limits<std::int32_t>::max(), "Levels/Loop/Loop_66"},
        // Not a profile's value, but read as the first level, as the board reads it.
        {0, "Levels/Tuto_2/Tuto_1"},
        {-3, "Levels/Tuto_2/Tuto_1"},
        {std::numeric_limits<std::int32_t>::min(), "Levels/Tuto_2/Tuto_1"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelDataPath(c.level), c.path) << "level " << c.level;
}

TEST(LevelDataJson, PrintsTheContentFormatWithGoalsAndDifficultyAsNumbers) {
    // The enumerators must print as their numbers: White is 1, GroupBlackWhiteBlueOrange is 13 and
    // Hard is 1. A change in the enum order would change what existing files mean, and it shows
    // here.
    const LevelData data{{Goal::White, Goal::GroupBlackWhiteBlueOrange}, {0, 10}, {30, 3}, DifficultyLevel::Hard, 20};
    EXPECT_EQ(LevelDataToJson(data).dump(), kValidRecord);
}

TEST(LevelDataJson, ParseReadsBackWhatToJsonPrints) {
    // Between them the records cover all three difficulties, one, two and four goals, and colour
    // goals beside a group goal.
    const LevelData records[] = {
        {{Goal::Black}, {0}, {25}, DifficultyLevel::Normal, 15},
        {{Goal::Black, Goal::White, Goal::Blue, Goal::Orange},
         {0, 0, 0, 0},
         {40, 40, 40, 40},
         DifficultyLevel::Hard,
         25},
        {{Goal::BlueOrange, Goal::GroupBlack}, {0, 10}, {160, 4}, DifficultyLevel::SuperHard, 30},
    };
    for (const LevelData& data : records) {
        // Goes through the printed text rather than handing the JSON object over directly, so the
        // parser sees the number types that it would get from a file.
        const auto parsed = ParseLevelData(nlohmann::json::parse(LevelDataToJson(data).dump()));
        // The assertion must come before the value is read, since a failed parse has no value to
        // compare.
        ASSERT_TRUE(parsed) << parsed.error;
        EXPECT_EQ(*parsed.value, data);
    }
}

TEST(LevelDataJson, RejectsMalformedRecordsWithAReason) {
    struct Case {
        const char* record;
        const char* reason;
    };
    // Apart from the first row, these are records with one thing wrong, so that the reason found
    // can be tied to that fault. The number 3000000000 is whole but above 2147483647, which
    // separates the range check from the whole number check. In the row with goals 0, 4, 6 and 13,
    // all four accept colour 0 while the goal count itself is still allowed.
    const Case cases[] = {
        {R"([1,2])", "a level record is a JSON object"},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0})", "no \"nbMoves\""},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0,"nbMoves":20,"nbMove":20})",
         "unknown field \"nbMove\""},
        {R"({"goals":1,"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0,"nbMoves":20})",
         "\"goals\" is 1, not an array"},
        {R"({"goals":["White"],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0,"nbMoves":20})",
         "\"goals\"[0] is \"White\", not a whole number"},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0,"nbMoves":20.5})",
         "\"nbMoves\" is 20.5, not a whole number"},
        {R"({"goals":[1,14],"goalSubUnits":[0,0],"nbByGoal":[30,30],"difficulty":0,"nbMoves":20})",
         "holds 14, not a goal (0 to 13)"},
        {R"({"goals":[-1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0,"nbMoves":20})", "holds -1, not a goal"},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":3,"nbMoves":20})", "\"difficulty\" is 3"},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[3000000000],"difficulty":0,"nbMoves":20})",
         "\"nbByGoal\"[0] is 3000000000, out of the 32-bit range"},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0,"nbMoves":-3000000000})",
         "out of the 32-bit range"},
        {R"({"goals":[1],"goalSubUnits":[0,0],"nbByGoal":[30],"difficulty":0,"nbMoves":20})",
         "differ in length (1, 2, 1)"},
        {R"({"goals":[],"goalSubUnits":[],"nbByGoal":[],"difficulty":0,"nbMoves":20})", "has no goal"},
        {R"({"goals":[0,1,2,3,4],"goalSubUnits":[0,0,0,0,0],"nbByGoal":[9,9,9,9,9],"difficulty":0,"nbMoves":20})",
         "5 goals, more than the 4 goal counters"},
        {R"({"goals":[0,4,6,13],"goalSubUnits":[0,0,0,10],"nbByGoal":[9,9,9,2],"difficulty":0,"nbMoves":20})",
         "4 goals for colour 0"},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[0],"difficulty":0,"nbMoves":20})", "asks for 0"},
        {R"({"goals":[13],"goalSubUnits":[0],"nbByGoal":[3],"difficulty":0,"nbMoves":20})", "group size of 0"},
        {R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0,"nbMoves":0})", "\"nbMoves\" is 0"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseLevelData(nlohmann::json::parse(c.record));
        EXPECT_FALSE(parsed) << c.record;
        // Looks for the reason anywhere in the message, so the parser may put more text around it.
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.record << "\n  said: " << parsed.error;
    }
}

TEST(LevelDataGoals, AcceptTheirColours) {
    // Colours by PawnColor: B black, W white, U blue, O orange; group goals take their colour goal's list.
    const char* accepted[] = {"B", "W", "U", "O", "BW", "UO", "BWUO"};
    const char names[] = "BWUO";
    for (int goal = 0; goal <= 13; ++goal) {
        // Goals 7 to 13 repeat the colour lists of goals 0 to 6. Goal 11, for example, gives 11 %
        // 7 = 4 and so takes black and white, as goal 4 does.
        const std::string expected = accepted[goal % 7];
        for (int color = 0; color < 4; ++color) {
            // The position of a letter in names is the colour's number, so colour 2 looks for U.
            // Refused colours are checked as well as accepted ones.
            EXPECT_EQ(GoalAcceptsColor(static_cast<Goal>(goal), static_cast<PawnColor>(color)),
                      expected.find(names[color]) != std::string::npos)
                << "goal " << goal << ", colour " << color;
        }
    }
}

// A content folder of its own, removed afterwards.
struct LoadFixture : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("turnstone-levels-" + std::to_string(getpid()));
    // Must stay below root: members are initialised in the order of their declaration, and this
    // one is built from root.
    engine::Assets assets{root};

    void SetUp() override { std::filesystem::create_directories(root / "Levels" / "Intro"); }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The folder must already exist, because the stream does not create it. The temporary stream
    // closes at the end of the statement, so the text is on disk before a test loads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
};

TEST_F(LoadFixture, LoadsTheRecordOfTheLevelsPath) {
    // Level 7 reads Intro_6, since the Intro files start at level 2.
    Write("Levels/Intro/Intro_6.json", kValidRecord);
    const auto loaded = LoadLevelData(assets, 7);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(*loaded.value, *ParseLevelData(nlohmann::json::parse(kValidRecord)).value);
}

TEST_F(LoadFixture, NamesTheFileOfAnUnloadableRecord) {
    Write("Levels/Intro/Intro_1.json", R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[30],"difficulty":0})");
    Write("Levels/Intro/Intro_2.json", R"({"goals":[1],)");
    struct Case {
        std::int32_t level;
        const char* file;
        const char* reason;
    };
    // Three ways to fail: JSON that lacks a field, text that is not complete JSON, and a file that
    // was never written. Each must name the full path, so that a bad record can be found from the
    // message alone.
    const Case cases[] = {
        {2, "Intro_1.json", "no \"nbMoves\""},
        {3, "Intro_2.json", "parse error"},
        {4, "Intro_3.json", "no asset at"},
    };
    for (const Case& c : cases) {
        const auto loaded = LoadLevelData(assets, c.level);
        EXPECT_FALSE(loaded) << "level " << c.level;
        EXPECT_NE(loaded.error.find((root / "Levels" / "Intro" / c.file).string()), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
    }
}

}  // namespace
}  // namespace game
