/*
 * Checks the command that prints one JSON line per one-shot layout. One test runs it over the
 * shipped content and compares each line with the record it names; another uses a temporary
 * content folder holding one good and one bad record. The rest cover usage errors and help.
 */
#include "tools/layout_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rules/board_config.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

namespace {

using tools_testing::Outcome;

Outcome Layouts(const std::vector<std::string>& args) { return tools_testing::Invoke(LayoutsCommand, args); }

// Parsing throws on a line that is not JSON, blank ones included, so stray output between records
// fails the test.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LayoutsCommand, DescribesEveryShippedLayoutInOrder) {
    const Outcome run = Layouts({});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<nlohmann::json> lines = Lines(run.out);
    // Stops the test here on a wrong count, since the loop below indexes lines up to 99.
    ASSERT_EQ(lines.size(), 100u);
    const engine::Assets content(TURNSTONE_SOURCE_DIR "/content");
    for (int n = 1; n <= 100; ++n) {
        const nlohmann::json& line = lines[n - 1];
        EXPECT_EQ(line["layout"], n);
        // Layouts use the odd numbers only: layout 1 asks for 1, layout 3 for 5 and layout 100 for
        // 199.
        EXPECT_EQ(line["path"], game::OneShotLayoutPath(2 * n - 1));
        EXPECT_EQ(line["config"], content.LoadJson(line["path"].get<std::string>()).value->at("config"));
        // Counts again the taps that reach all 16 cells, so that reachingAll is checked against
        // the printed taps rather than a stored number.
        int full = 0;
        for (const nlohmann::json& tap : line["taps"]) full += tap["reached"] == 16 ? 1 : 0;
        EXPECT_FALSE(line["taps"].empty()) << n;
        EXPECT_EQ(line["reachingAll"], full) << n;
    }
}

struct LayoutsContent : testing_support::TempFolderTest {
    void Write(const std::string& name, const std::string& text) {
        // The folder must exist before the stream opens, because an ofstream does not create
        // directories.
        std::filesystem::create_directories(folder() / "1Shot");
        std::ofstream(folder() / "1Shot" / name) << text;
    }
};

TEST_F(LayoutsContent, PrintsWhatLoadsAndFailsOnWhatDoesNot) {
    Write("1Shot_001.json", R"({"config":[1,1,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,0]})");
    // The 2 in the last place, index 15, is what makes this record fail; the error checked below
    // names that index.
    Write("1Shot_002.json", R"({"config":[1,1,0,0, 0,0,0,0, 0,0,0,0, 0,0,0,2]})");
    const Outcome run = Layouts({"--content-dir", folder().string()});
    // One bad layout makes the whole run return 1, yet the good one is still printed.
    EXPECT_EQ(run.code, 1);
    // The taps are the two cells set to 1 and the cells directly beside or below them, in row
    // order. Two of the five reach 16, hence reachingAll 2.
    EXPECT_EQ(run.out,
              R"({"layout":1,"path":"1Shot/1Shot_001","config":[1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
              R"("taps":[{"row":0,"column":0,"reached":16},{"row":0,"column":1,"reached":16},)"
              R"({"row":0,"column":2,"reached":3},{"row":1,"column":0,"reached":3},{"row":1,"column":1,"reached":3}],)"
              R"("reachingAll":2})"
              "\n");
    EXPECT_NE(run.err.find((folder() / "1Shot" / "1Shot_002.json").string() + ": layout record: \"config\"[15]"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("no asset at " + (folder() / "1Shot" / "1Shot_003.json").string()), std::string::npos);
    // Layout files after the second are absent too; seeing the last one named shows that the run
    // goes on past earlier failures.
    EXPECT_NE(run.err.find("1Shot_100.json"), std::string::npos);
}

TEST(LayoutsCommand, RefusesBadUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"--content-dir"}, "--content-dir needs a value"},
        {{"--verbose"}, "unknown option '--verbose'"},
        {{"7"}, "unexpected word '7'"},
        {{"--content-dir", "/tmp", "extra"}, "unexpected word 'extra'"},
    };
    for (const Case& c : cases) {
        const Outcome run = Layouts(c.args);
        EXPECT_EQ(run.code, 2) << c.problem;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: turnstone-tool layouts"), std::string::npos) << run.err;
    }
}

TEST(LayoutsCommand, HelpGoesToTheOutputAndTellsTheLineFormat) {
    const Outcome run = Layouts({"--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("usage: turnstone-tool layouts [--content-dir DIR]"), std::string::npos);
    EXPECT_NE(run.out.find("\"reachingAll\""), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
