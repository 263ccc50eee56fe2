/*
 * Runs the bot command and reads back the JSON line it prints for a level. Tests on the BotContent
 * fixture go through Run, which points the command at a temporary folder with two small records;
 * the others call Bot directly and so use the shipped content or stop at the arguments. Exit code
 * 0 means the games were played or help was printed, 1 that a record could not be used, and 2 that
 * the command line was refused.
 */
#include "tools/bot_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

namespace {

using tools_testing::Outcome;

Outcome Bot(const std::vector<std::string>& args) { return tools_testing::Invoke(BotCommand, args); }

// A content folder with one easy and one impossible record, removed afterwards.
struct BotContent : testing_support::TempFolderTest {
    void SetUp() override {
        // The base creates the folder, so it must run before anything is written into it.
        TempFolderTest::SetUp();
        // An ofstream doesn't create missing directories, so they have to exist before the first
        // Write.
        std::filesystem::create_directories(folder() / "Levels" / "Intro");
        // Level 2 reads this record and level 3 the next one: Intro_1 comes second because level 1
        // has a record elsewhere.
        Write("Levels/Intro/Intro_1.json",
              R"({"goals":[1],"goalSubUnits":[0],"nbByGoal":[10],"difficulty":0,"nbMoves":20})");
        Write("Levels/Intro/Intro_2.json",
              R"({"goals":[13],"goalSubUnits":[10],"nbByGoal":[40],"difficulty":2,"nbMoves":3})");
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a command reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(folder() / path) << text; }

    Outcome Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--content-dir", folder().string()});
        return Bot(args);
    }
};

TEST_F(BotContent, PrintsWhatTheGamesOfALevelCameTo) {
    const Outcome easy = Run({"--level", "2", "--games", "200"});
    ASSERT_EQ(easy.code, 0) << easy.err;
    const nlohmann::json line = nlohmann::json::parse(easy.out);
    EXPECT_EQ(line["level"], 2);
    EXPECT_EQ(line["path"], "Levels/Intro/Intro_1");
    EXPECT_EQ(line["difficulty"], "Normal");
    // Neither a policy nor a seed was given, so this and the seed below pin the defaults.
    EXPECT_EQ(line["policy"], "greedy");
    EXPECT_EQ(line["games"], 200);
    EXPECT_EQ(line["seed"], 1);
    EXPECT_EQ(line["winRate"], 1.0);
    EXPECT_GT(line["movesLeftAtWin"]["q1"], 0);
    EXPECT_LE(line["movesLeftAtWin"]["q1"], line["movesLeftAtWin"]["median"]);
    EXPECT_LE(line["movesLeftAtWin"]["median"], line["movesLeftAtWin"]["q3"]);
    EXPECT_EQ(line["lostStuck"], 0.0);
    EXPECT_EQ(line["lostOutOfMoves"], 0.0);

    // Forty groups in three moves: every game runs out of moves, however many moves it buys.
    const Outcome hopeless = Run({"--level", "3", "--games", "50", "--policy", "random", "--continues", "2"});
    ASSERT_EQ(hopeless.code, 0) << hopeless.err;
    const nlohmann::json lost = nlohmann::json::parse(hopeless.out);
    EXPECT_EQ(lost["winRate"], 0.0);
    // With no wins there is nothing to take a median of, and the figure is 0.
    EXPECT_EQ(lost["movesLeftAtWin"]["median"], 0);
    EXPECT_DOUBLE_EQ(lost["lostStuck"].get<double>() + lost["lostOutOfMoves"].get<double>(), 1.0);
    // continuesUsed is an average per game, and a game that runs out has bought both its
    // continues. Were 45 of 50 games to run out and 5 to stick without buying, it would be 90 / 50
    // = 1.8, twice the share of 0.9.
    EXPECT_EQ(lost["continuesUsed"].get<double>(), 2.0 * lost["lostOutOfMoves"].get<double>());
}

TEST_F(BotContent, ASeedPlaysTheSameGamesAndAnotherOthers) {
    const std::vector<std::string> args = {"--level", "2", "--games", "100", "--policy", "random", "--seed", "7"};
    const Outcome first = Run(args);
    // The same arguments again: the figures may depend on nothing else, such as the clock.
    const Outcome again = Run(args);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, Run({"--level", "2", "--games", "100", "--policy", "random", "--seed", "8"}).out);
}

// The shipped content: a line a record, in level order, each the line that level alone prints.
TEST(BotCommand, AllPlaysEveryRecordOnEveryCore) {
    const Outcome all = Bot({"--all", "--games", "3", "--seed", "5"});
    ASSERT_EQ(all.code, 0) << all.err;
    std::istringstream lines(all.out);
    int level = 0;
    std::string line;
    std::string line40;
    for (; std::getline(lines, line); ++level) {
        // Lines must come in level order, however the work is shared out; level counts from 0
        // here, so the line at hand belongs to level + 1.
        EXPECT_EQ(nlohmann::json::parse(line)["level"], level + 1);
        if (level + 1 == 40) line40 = line;
    }
    EXPECT_EQ(level, 151);
    // A level's games must not depend on the levels played before or beside it, so a generator
    // shared by the whole run would fail here. getline dropped the line break, which is put back.
    EXPECT_EQ(line40 + "\n", Bot({"--level", "40", "--games", "3", "--seed", "5"}).out);
}

TEST(BotCommand, AMalformedCommandLineIsRefusedWithItsReason) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    // The limits are the largest signed and unsigned 32-bit numbers. Numbers are plain digits, so
    // 1e3 is refused although it is a whole number, and of two bad values the first one given is
    // reported, as the row with --games 0 and --seed x shows.
    const Case cases[] = {
        {{}, "missing --level N or --all"},
        {{"--all", "--level", "3"}, "--level and --all exclude each other"},
        {{"--all", "--all"}, "--all is given twice"},
        {{"--level", "0"}, "--level takes a whole number from 1 to 2147483647, not '0'"},
        {{"--level", "two"}, "--level takes a whole number from 1"},
        {{"--level", "2", "--games", "0"}, "--games takes a whole number from 1"},
        {{"--level", "2", "--games", "1e3"}, "--games takes a whole number from 1"},
        {{"--level", "2", "--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
        {{"--level", "2", "--policy", "smart"}, "--policy takes random, greedy or lookahead, not 'smart'"},
        {{"--level", "2", "--continues", "x"}, "--continues takes a whole number from 0"},
        {{"--level", "2", "--boosters", "-2"}, "--boosters takes a whole number from 0"},
        {{"--level", "2", "--games", "0", "--seed", "x"}, "--games takes"},
        {{"--level", "2", "--speed", "3"}, "unknown option '--speed'"},
        {{"--level"}, "--level needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const Outcome refused = Bot(c.args);
        EXPECT_EQ(refused.code, 2);
        EXPECT_EQ(refused.out, "");
        // The message has to begin with the command's name and the problem; the text after it,
        // such as the range or the usage, is left open where the row stops short.
        EXPECT_EQ(refused.err.rfind(std::string("bot: ") + c.problem, 0), 0u) << refused.err;
        EXPECT_NE(refused.err.find("usage: turnstone-tool bot"), std::string::npos);
    }
    EXPECT_EQ(Bot({"--help"}).code, 0);
}

TEST_F(BotContent, AMissingRecordIsAnErrorOfItsOwn) {
    // The command line is well formed but the folder has no record for level 9, hence 1 and not 2.
    const Outcome missing = Run({"--level", "9", "--games", "1"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("bot: "), std::string::npos);
    EXPECT_EQ(missing.out, "");
}

}  // namespace
