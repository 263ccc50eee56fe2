/*
 * Runs the board commands through Invoke and checks the exit code and both output streams. A
 * command that succeeds returns 0 and prints one line of JSON, which the solve and search tests
 * compare character for character, so key order and spacing count too. A refused command line
 * returns 2, prints nothing to the output and puts the reason and the usage in the error text. The
 * tests are tables of arguments and expected text, so a new case is a new row.
 */
#include "tools/board_commands.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/scene/scene_values.h"
#include "tests/tools/tool_run.h"

namespace {

using tools_testing::Command;
using tools_testing::Invoke;
using tools_testing::Outcome;

// Rows run from the top and are parted by slashes, one digit a cell. A tap swaps 0 with 1 and 2
// with 3, and cells are named row first, both counted from 0.
constexpr const char* kTutorial = "22112/01302/03023/13232/01032";

TEST(SolveTool, PrintsTheMoveAndTheBoardItLeaves) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    // tileGeneration tells which flip took a tile in, and tileRankInGeneration how many steps it
    // lies from where that generation began. In the third case the row 011 ranks 0, 1, 2 outward
    // from the tap, while the blacks below each touch the group and all rank 0. The last flip, to
    // 1, finds only 2s around it and is undone, so finalColor and the board show 0. The board is
    // printed before any blast: the tiles of the group are still on it.
    const Case cases[] = {
        // The tutorial's first move: the black pawn turns white and joins two whites above.
        {{"--board", kTutorial, "--cell", "1,3"},
         R"({"accepted":true,"board":"22112/01312/03023/13232/01032","bulkTiles":[[1,3],[0,3],[0,2]],)"
         R"("tileGeneration":[0,0,0],"tileRankInGeneration":[0,1,2],"lastFlipCancelled":false,"finalColor":1})"},
        // Refused: the board stays as given.
        {{"--cell", "1,1", "--board", "222/202/222"},
         R"({"accepted":false,"board":"222/202/222","bulkTiles":[[1,1]],"tileGeneration":[0],)"
         R"("tileRankInGeneration":[0],"lastFlipCancelled":false,"finalColor":0})"},
        // Thresholds of one: the whites flip, take in the row of blacks, flip again and find nothing more.
        {{"--board", "011/000/222", "--cell", "0,0", "--thresholds", "1,1,1"},
         R"({"accepted":true,"board":"000/000/222","bulkTiles":[[0,0],[0,1],[0,2],[1,0],[1,1],[1,2]],)"
         R"("tileGeneration":[0,0,0,1,1,1],"tileRankInGeneration":[0,1,2,0,0,0],"lastFlipCancelled":true,)"
         R"("finalColor":0})"},
    };
    for (const Case& c : cases) {
        const Outcome run = Invoke(SolveCommand, c.args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, std::string(c.line) + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST(PossibleTool, PrintsTheCellItFindsOrNull) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    // In the first board, turning the 2 at (1,1) into a 3 joins the 3s at (0,1), (0,2), (1,0) and
    // (2,1), a group of five. In 02/20 a turned pawn meets only the other pair and stays alone,
    // which is no move with the shipped thresholds but is one when a group of one suffices.
    const Case cases[] = {
        {{"--board", "0331/3202/0312/2030", "--start", "3,3"}, R"({"found":true,"hintTile":[1,1]})"},
        {{"--board", "02/20", "--start", "1,0"}, R"({"found":false,"hintTile":null})"},
        {{"--board", "02/20", "--start", "0,0", "--thresholds", "1,1,1"}, R"({"found":true,"hintTile":[0,0]})"},
    };
    for (const Case& c : cases) {
        const Outcome run = Invoke(PossibleCommand, c.args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, std::string(c.line) + "\n");
    }
}

TEST(SceneValuesTool, PrintsTheShippedValues) {
    const Outcome run = Invoke(SceneValuesCommand, {});
    // Stops here on failure, since there would be no JSON to parse.
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json values = nlohmann::json::parse(run.out);
    // Compared with the constants rather than with literals, so tuning a value needs no change
    // here.
    EXPECT_EQ(values["nbMinForExplosion"], game::scene::kNbMinForExplosion);
    EXPECT_EQ(values["nbMinFirstFlip"], game::scene::kNbMinFirstFlip);
    EXPECT_EQ(values["nbMinNextFlip"], game::scene::kNbMinNextFlip);
    EXPECT_EQ(values["spawnYOffset"], game::scene::kSpawnYOffset);
    EXPECT_EQ(values["tutoPredefinedSpawn"], std::vector<std::int32_t>(std::begin(game::scene::kTutoPredefinedSpawn),
                                                                       std::end(game::scene::kTutoPredefinedSpawn)));
}

TEST(BoardTools, MalformedInputIsRefusedWithItsReason) {
    struct Case {
        Command command;
        std::vector<std::string> args;
        const char* reason;
    };
    // Some rows also pin which problem wins: after --board, --cell counts as a missing value and
    // not as the board, and an option a command doesn't know is reported as unknown even when its
    // value is missing too.
    const Case cases[] = {
        {SolveCommand, {"--board", "12/3", "--cell", "0,0"}, "row 1 has length 1, row 0 has length 2"},
        {SolveCommand, {"--board", "12/30/00", "--cell", "0,0"}, "not square"},
        {SolveCommand, {"--board", "", "--cell", "0,0"}, "no cells"},
        {SolveCommand, {"--board", "14/30", "--cell", "0,0"}, "cell (0,1) is '4'"},
        {SolveCommand, {"--board", "12/30", "--cell", "2,0"}, "off the 2 x 2 board"},
        {SolveCommand, {"--board", "12/30", "--cell", "0,-1"}, "off the 2 x 2 board"},
        {SolveCommand, {"--board", "12/30", "--cell", "1"}, "--cell takes ROW,COLUMN"},
        {SolveCommand, {"--board", "12/30", "--cell", "0,0", "--thresholds", "3,2,4"}, "below nbMinForExplosion"},
        {SolveCommand, {"--board", "12/30", "--cell", "0,0", "--thresholds", "3,7"}, "--thresholds takes A,B,C"},
        {SolveCommand, {"--board", "12/30"}, "missing --cell"},
        {SolveCommand, {"--board", "12/30", "--cell", "0,0", "--start", "0,0"}, "unknown option '--start'"},
        {SolveCommand, {"--board", "12/30", "--cell", "0,0", "--cell", "1,1"}, "given twice"},
        {SolveCommand, {"--board", "--cell", "0,0"}, "--board needs a value"},
        {PossibleCommand, {"--board", "12/30", "--start", "0,2"}, "off the 2 x 2 board"},
        {PossibleCommand, {"--board", "12/30", "--start", "0,0", "--thresholds", "3,7,0"}, "nbMinNextFlip is 0"},
        {PossibleCommand, {"--board", "12/30", "--cell", "0,0"}, "unknown option '--cell'"},
        {PossibleCommand, {"--board", "12/30"}, "missing --start"},
        {SceneValuesCommand, {"--board"}, "unknown option '--board'"},
    };
    for (const Case& c : cases) {
        const Outcome run = Invoke(c.command, c.args);
        EXPECT_EQ(run.code, 2) << c.reason;
        EXPECT_EQ(run.out, "");
        // The reason may stand anywhere in the message, so the words around it are free to change.
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
}

TEST(BoardTools, HelpPrintsTheUsage) {
    for (const Command command : {SolveCommand, PossibleCommand, SceneValuesCommand}) {
        // Help needs none of the options that the command otherwise insists on.
        const Outcome run = Invoke(command, {"--help"});
        EXPECT_EQ(run.code, 0);
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // starts-with test.
        EXPECT_EQ(run.out.rfind("usage: turnstone-tool ", 0), 0u) << run.out;
    }
}

}  // namespace
