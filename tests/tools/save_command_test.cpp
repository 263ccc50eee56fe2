/*
 * Checks the command that turns save files into JSON and back. Every fixture is a pair, a .pvs
 * file and a .json sidecar, and the tests use each half as the expected result for the other.
 * Failing input must give 2 for wrong usage and 1 for a file that cannot be read, parsed or
 * created, with the reason on the error stream only.
 */
#include "tools/save_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/game/profile/save_fixtures.h"
#include "tests/tools/tool_run.h"

namespace {

using game::testing::kSaveFixtures;
using game::testing::ReadBytes;
using game::testing::ReadText;
using game::testing::SaveFixturePath;

using tools_testing::Outcome;

Outcome Save(const std::vector<std::string>& args) { return tools_testing::Invoke(SaveCommand, args); }

using SaveCommandTest = game::testing::TempFolderTest;

TEST(SaveCommand, DumpPrintsEachFixtureAsItsSidecar) {
    for (const char* name : kSaveFixtures) {
        SCOPED_TRACE(name);
        const Outcome run = Save({"dump", SaveFixturePath(std::string(name) + ".pvs").string()});
        EXPECT_EQ(run.code, 0) << run.err;
        // The whole text is compared, so a change in spacing or field order fails here even when
        // the JSON means the same.
        EXPECT_EQ(run.out, ReadText(SaveFixturePath(std::string(name) + ".json")));
        EXPECT_EQ(run.err, "");
    }
}

// Builds each save from its sidecar, compares it with the fixture byte by byte, then dumps the new
// file to close the circle.
TEST_F(SaveCommandTest, WriteThenDumpGivesTheSameFileAndText) {
    for (const char* name : kSaveFixtures) {
        SCOPED_TRACE(name);
        const std::string json = SaveFixturePath(std::string(name) + ".json").string();
        const std::string out = (folder() / (std::string(name) + ".pvs")).string();
        const Outcome write = Save({"write", json, out});
        EXPECT_EQ(write.code, 0) << write.err;
        EXPECT_EQ(write.out, "");
        EXPECT_EQ(ReadBytes(out), ReadBytes(SaveFixturePath(std::string(name) + ".pvs")));
        EXPECT_EQ(Save({"dump", out}).out, ReadText(json));
    }
}

TEST_F(SaveCommandTest, BadInputsFailWithAMessage) {
    const std::string fixture = SaveFixturePath("new_profile.pvs").string();
    const std::string json = SaveFixturePath("new_profile.json").string();
    const std::string damaged = (folder() / "damaged.pvs").string();
    std::vector<std::uint8_t> bytes = ReadBytes(fixture);
    // Half of a real save starts out well formed and breaks off, so the read fails partway and
    // reports an offset.
    bytes.resize(bytes.size() / 2);
    // This file is both the unreadable input for dump and the target of the failing writes; bytes
    // keeps its contents for the check at the end.
    game::testing::WriteBytes(damaged, bytes);
    const std::string notJson = (folder() / "not.json").string();
    // Ends inside a string, so it is not JSON at all, while the "{}" below parses and fails only
    // for want of a field.
    game::testing::WriteBytes(notJson, {'{', '"', 'a'});
    const std::string incomplete = (folder() / "incomplete.json").string();
    game::testing::WriteBytes(incomplete, {'{', '}'});
    const std::string missing = (folder() / "missing.pvs").string();
    const auto writeText = [&](const char* name, const std::string& text) {
        const std::string path = (folder() / name).string();
        // The braces hold two iterators, so they build the byte vector from the range, not from a
        // list of two bytes.
        game::testing::WriteBytes(path, {text.begin(), text.end()});
        return path;
    };
    // Correct JSON syntax, but 1e400 is beyond the largest double, about 1.8e308, so the parser
    // itself reports an overflow.
    const std::string huge = writeText("huge.json", R"({"level": 1e400})");
    // 100,000 balanced brackets are valid JSON too; the expected refusal comes from the limit of
    // 64 levels.
    const std::string deep = writeText("deep.json", std::string(100'000, '[') + std::string(100'000, ']'));

    struct Case {
        std::vector<std::string> args;
        int code;
        std::string error;
    };
    // Rows with code 2 fail on the arguments alone; those with code 1 have well-formed arguments
    // and fail on a file. Each expected text is searched for within the output, not compared
    // whole.
    const Case cases[] = {
        {{}, 2, "save: missing subcommand\nusage:"},
        {{"dump"}, 2, "dump takes one FILE"},
        {{"dump", fixture, fixture}, 2, "dump takes one FILE"},
        {{"write", json}, 2, "write takes a JSON file and an OUT file"},
        {{"load", fixture}, 2, "unknown subcommand 'load'"},
        {{"dump", missing}, 1, "save dump: cannot open " + missing},
        {{"dump", damaged}, 1, damaged + " is not a readable save file: offset"},
        {{"dump", json}, 1, "is not a readable save file"},
        {{"write", notJson, damaged}, 1, notJson + " is not JSON"},
        {{"write", incomplete, damaged}, 1, incomplete + ": missing field 'level'"},
        {{"write", huge, damaged}, 1, huge + " is not JSON: [json.exception.out_of_range.406] number overflow"},
        {{"write", deep, damaged}, 1, deep + " is not JSON: nested deeper than 64 levels"},
        {{"write", missing, damaged}, 1, "cannot open " + missing},
        {{"write", json, (folder() / "no" / "out.pvs").string()}, 1, "save write: cannot create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome run = Save(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    // A failed write leaves the file it was to replace as it was.
    EXPECT_EQ(ReadBytes(damaged), bytes);
}

TEST(SaveCommand, HelpGoesToStandardOutput) {
    const Outcome run = Save({"--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("save dump FILE"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
