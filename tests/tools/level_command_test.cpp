/*
 * Checks the command that prints one level's record as a JSON line. The fixture builds a small
 * content folder for exact output and load failures, while another test compares the command with
 * the game's own loader on the source tree's content. Bad usage must return 2 and a record that
 * does not load 1, both with nothing on the output.
 */
#include "tools/level_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/assets.h"
#include "game/rules/level_data.h"
#include "tests/tools/tool_run.h"

namespace {

using tools_testing::Outcome;

Outcome Level(const std::vector<std::string>& args) { return tools_testing::Invoke(LevelCommand, args); }

// A content folder of its own with one intro record, removed afterwards.
struct LevelCommandContent : ::testing::Test {
    // The process id keeps test programs running at once apart. Tests within one process share the
    // path, so each must clear it in TearDown before the next begins.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("turnstone-level-command-" + std::to_string(getpid()));

    void SetUp() override {
        // Write only opens the file, so the folders have to be made first.
        std::filesystem::create_directories(root / "Levels" / "Intro");
        Write("Levels/Intro/Intro_5.json",
              R"({"goals":[1,13],"goalSubUnits":[0,10],"nbByGoal":[30,3],"difficulty":1,"nbMoves":20})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
};

TEST_F(LevelCommandContent, PrintsTheLevelItsPathAndItsRecordOnOneLine) {
    // Level 6 comes from Intro_5, as the file number is one below the level. The spacing is part
    // of the expected text: the stored record has no spaces after commas and colons, the printed
    // one does.
    const char* expected =
        R"({"level": 6, "path": "Levels/Intro/Intro_5", "record": {"goals": [1, 13], "goalSubUnits": [0, 10], )"
        R"("nbByGoal": [30, 3], "difficulty": 1, "nbMoves": 20}})"
        "\n";
    // The level number may stand before or after the flag.
    for (const auto& args : {std::vector<std::string>{"6", "--content-dir", root.string()},
                             std::vector<std::string>{"--content-dir", root.string(), "6"}}) {
        const Outcome run = Level(args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(LevelCommandContent, AnUnloadableRecordFailsWithItsFile) {
    // Valid JSON that lacks a field, read as level 7. Level 8 would need Intro_7, which is not
    // written, so the two cases cover a bad record and an absent one.
    Write("Levels/Intro/Intro_6.json", R"({"goals":[1]})");
    struct Case {
        const char* level;
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"7", "Intro_6.json", "no \"goalSubUnits\""},
        {"8", "Intro_7.json", "no asset at"},
    };
    for (const Case& c : cases) {
        const Outcome run = Level({c.level, "--content-dir", root.string()});
        EXPECT_EQ(run.code, 1) << c.level;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find((root / "Levels" / "Intro" / c.file).string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

TEST(LevelCommand, ReadsTheSourceTreesContentByDefault) {
    // TURNSTONE_SOURCE_DIR must expand to a string literal, since it is joined to "/content" by
    // literal concatenation.
    const engine::Assets content(TURNSTONE_SOURCE_DIR "/content");
    for (int level : {1, 61, 152}) {
        const Outcome run = Level({std::to_string(level)});
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json line = nlohmann::json::parse(run.out);
        EXPECT_EQ(line["level"], level);
        EXPECT_EQ(line["path"], game::LevelDataPath(level));
        // Writing the record out and parsing it again puts plain json on both sides, so the order
        // of the keys does not affect the comparison.
        EXPECT_EQ(line["record"], nlohmann::json::parse(
                                      game::LevelDataToJson(*game::LoadLevelData(content, level).value).dump()));
    }
}

TEST(LevelCommand, RefusesBadUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    // "-4" is read as a number and refused for its range, not as an unknown option. 2147483648 is
    // one above the largest 32-bit signed value, and the 23-digit number must get the same message
    // rather than pass for a word that is no number.
    const Case cases[] = {
        {{}, "missing level number"},
        {{"seven"}, "'seven' is not a level number"},
        {{"7x"}, "'7x' is not a level number"},
        {{"0"}, "levels start at 1"},
        {{"-4"}, "levels start at 1"},
        {{"2147483648"}, "beyond the profile's 32-bit level"},
        {{"99999999999999999999999"}, "beyond the profile's 32-bit level"},
        {{"7", "8"}, "takes one level number, got '8' too"},
        {{"7", "--content-dir"}, "--content-dir needs a value"},
        {{"--verbose", "7"}, "unknown option '--verbose'"},
    };
    for (const Case& c : cases) {
        const Outcome run = Level(c.args);
        EXPECT_EQ(run.code, 2) << c.problem;
        EXPECT_EQ(run.out, "");
        // Only part of the message is matched, so the text around it may change, but the usage
        // must follow in the same output.
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: turnstone-tool level N"), std::string::npos) << run.err;
    }
}

TEST(LevelCommand, HelpGoesToTheOutput) {
    const Outcome run = Level({"--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("usage: turnstone-tool level N [--content-dir DIR]"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
