/*
 * Runs Assets against a temporary folder filled by each test, and ParseJson against plain strings.
 * Loads give a result that tests as true and holds a value, or tests as false and holds an error,
 * and for files that error must name the full path. The tests also pin the limits on file size and
 * nesting depth, and the choice of the content folder.
 */
#include "engine/platform/assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/not_a_file.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class AssetsTest : public testing_support::TempFolderTest {
protected:
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // a test loads it. Binary mode keeps the line ends as given.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((folder() / relative).parent_path());
        std::ofstream(folder() / relative, std::ios::binary) << text;
    }
};

TEST_F(AssetsTest, LoadsJsonByResourcePathAndTextByFileName) {
    Write("Levels/Intro/Intro_7.json", R"({"moves": 20, "goals": [1, 2]})");
    Write("Texts/rules.txt", "Tap a stone.\n");
    const Assets assets(folder());

    const auto level = assets.LoadJson("Levels/Intro/Intro_7");
    ASSERT_TRUE(level) << level.error;
    EXPECT_EQ((*level.value)["moves"], 20);
    EXPECT_EQ((*level.value)["goals"].size(), 2u);

    const auto rules = assets.LoadText("Texts/rules.txt");
    ASSERT_TRUE(rules) << rules.error;
    EXPECT_EQ(*rules.value, "Tap a stone.\n");
    // LoadText also takes a resource path without its extension, and gives the .json file's text
    // unparsed.
    EXPECT_EQ(assets.LoadText("Levels/Intro/Intro_7").value, R"({"moves": 20, "goals": [1, 2]})");
}

TEST_F(AssetsTest, NamesTheFullPathOfAMissingAsset) {
    std::filesystem::create_directories(folder() / "Levels" / "Loop_3.json");  // a folder is not an asset
    const Assets assets(folder());
    for (const char* missing : {"Levels/Intro/Intro_99", "Levels/Loop_3"}) {
        SCOPED_TRACE(missing);
        const auto level = assets.LoadJson(missing);
        EXPECT_FALSE(level);
        // The error must show the path with .json added, the place really looked at, and not just
        // the name asked for.
        const std::string looked = (folder() / (std::string(missing) + ".json")).string();
        EXPECT_NE(level.error.find(looked), std::string::npos) << level.error;
    }
}

// Something at an asset's place that is not a file to read, or far too large to be content, is refused with the
// file and the reason, and never waited on.
TEST_F(AssetsTest, WhatIsNoFileToReadIsRefusedWithTheFileAndWhy) {
    std::vector<testing_support::NotAFile> kinds = testing_support::NotAFiles();
    kinds.push_back({"a file larger than any content", [](const std::filesystem::path& p) {
                         // One byte past the limit, so the size alone is the reason for refusal.
                         std::ofstream(p, std::ios::binary) << std::string(kMaxAssetBytes + 1, ' ');
                     }});
    const Assets assets(folder());
    for (const testing_support::NotAFile& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::filesystem::path file = folder() / "Levels" / "Level_5.json";
        // Clears what the last kind left at this path, since the next one is made in the same
        // place.
        std::filesystem::remove_all(folder() / "Levels");
        std::filesystem::create_directories(file.parent_path());
        kind.make(file);
        const auto level = assets.LoadJson("Levels/Level_5");
        EXPECT_FALSE(level);
        EXPECT_NE(level.error.find("cannot "), std::string::npos) << level.error;
        EXPECT_NE(level.error.find(file.string()), std::string::npos) << level.error;
    }
}

TEST_F(AssetsTest, ReportsAJsonSyntaxErrorWithThePath) {
    // The array is closed by a brace on the second line, which is where the error has to point.
    Write("Levels/Broken.json", "{\"moves\": 20,\n \"goals\": [1, 2}\n");
    const auto level = Assets(folder()).LoadJson("Levels/Broken");
    EXPECT_FALSE(level);
    EXPECT_NE(level.error.find((folder() / "Levels/Broken.json").string()), std::string::npos) << level.error;
    EXPECT_NE(level.error.find("line 2"), std::string::npos) << level.error;
}

// Text no record can be: each refused with its reason, none thrown, none overflowing the stack.
TEST(ParseJson, RefusesWhatNoRecordCanBeWithTheReason) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The enclosing object is a level of its own, so kMaxJsonDepth arrays inside it go one level
    // too deep.
    const std::string deepInside = "{\"goals\": " + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    // 1e400 is beyond a double's largest value, about 1.8e308, and must be an error, not infinity.
    const Case cases[] = {
        {"empty", "", "unexpected end of input"},
        {"not JSON", "Level 7: 20 moves", "syntax error"},
        {"a number too large for a double", R"({"nbMoves": 1e400})", "number overflow"},
        {"a number too large, deep in an array", "[1, [2, -1e400]]", "number overflow"},
        {"100,000 nested brackets", deep, "nested deeper than 64 levels"},
        {"too deep inside a record", deepInside, "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetResult<nlohmann::json> json = ParseJson(c.text);
        EXPECT_FALSE(json);
        EXPECT_NE(json.error.find(c.reason), std::string::npos) << json.error;
    }
    // Exactly kMaxJsonDepth levels still parse, which fixes the limit as inclusive.
    const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(deepest)) << ParseJson(deepest).error;
    EXPECT_EQ(*ParseJson(R"({"nbMoves": 1e300})").value, nlohmann::json::parse(R"({"nbMoves": 1e300})"));
}

TEST_F(AssetsTest, AnAssetThatIsNotJsonNamesItsFile) {
    Write("Levels/Huge.json", R"({"nbMoves": 1e400})");
    const auto level = Assets(folder()).LoadJson("Levels/Huge");
    EXPECT_FALSE(level);
    // Position 0 means that the message begins with the file's path, followed by the parser's
    // reason.
    EXPECT_EQ(level.error.find((folder() / "Levels/Huge.json").string() + ": "), 0u) << level.error;
    EXPECT_NE(level.error.find("number overflow"), std::string::npos) << level.error;
}

TEST_F(AssetsTest, ContentRootIsTheFirstExistingFolder) {
    std::filesystem::create_directories(folder() / "second");
    std::filesystem::create_directories(folder() / "third");
    Write("file", "not a folder");
    // The first candidate does not exist and the next is a plain file, so both are passed over;
    // "second" wins over "third" by its place in the list.
    EXPECT_EQ(Assets::FindContentRoot({folder() / "first", folder() / "file", folder() / "second", folder() / "third"}),
              folder() / "second");
    EXPECT_EQ(Assets::FindContentRoot({folder() / "first"}), std::nullopt);
}

}  // namespace
}  // namespace engine
