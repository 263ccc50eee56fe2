/*
 * Covers the way from a bonus level to its one-move board: the level picks a layout path, the
 * asset is loaded and its JSON record becomes a list of pawns. Parsing accepts square layouts of a
 * given side with all four colours, while loading a one-move layout is stricter and wants 4 x 4
 * entries of black and white. Failures come back as text that says which entry or file is wrong,
 * and the tests look for that text.
 */
#include "game/rules/board_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "tests/support/temp_folder.h"

namespace game {
namespace {

TEST(OneShotLayoutPath, OddBonusLevelsWalkTheHundredLayoutsAndStartAgain) {
    struct Case {
        std::int32_t bonusLevel;
        const char* path;
    };
    // The layout number is the level halved without remainder, modulo 100, plus 1. Level 199 gives
    // 99 + 1 = 100, and level 201 gives 100 mod 100 + 1 = 1. The largest level halves to
    // 1073741823, which leaves 23 and so layout 24.
    const Case cases[] = {
        {1, "1Shot/1Shot_001"},
        {2, "1Shot/1Shot_002"},
        {3, "1Shot/1Shot_002"},
        {5, "1Shot/1Shot_003"},
        {19, "1Shot/1Shot_010"},
        {197, "1Shot/1Shot_099"},
        {199, "1Shot/1Shot_100"},
        {201, "1Shot/1Shot_001"},
        {std::numeric_limits<std::int32_t>::max(), "1Shot/1Shot_024"},
        // Below the profile's first bonus level: taken as the first.
        {0, "1Shot/1Shot_001"},
        {-3, "1Shot/1Shot_001"},
        {std::numeric_limits<std::int32_t>::min(), "1Shot/1Shot_001"},
    };
    for (const Case& c : cases) EXPECT_EQ(OneShotLayoutPath(c.bonusLevel), c.path) << c.bonusLevel;
}

TEST(ParseBoardConfig, ReadsRowAfterRowAsPawnColors) {
    const auto parsed = ParseBoardConfig(nlohmann::json::parse(R"({"config":[0,1,2,3]})"), 2);
    ASSERT_TRUE(parsed) << parsed.error;
    // A value v is stored as pair v / 2 and face v mod 2, so 2 becomes {1, 0}.
    const std::vector<PawnState> expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(parsed.value->config, expected);
    EXPECT_EQ(BoardConfigToJson(*parsed.value).dump(), R"({"config":[0,1,2,3]})");
}

TEST(ParseBoardConfig, RefusesWhatIsNotASquareLayoutOfColours) {
    struct Case {
        const char* record;
        std::int32_t size;
        const char* error;
    };
    // An entry's place is worked out from its index: with side 2, index 3 is row 1, column 1. The
    // values 1.0 and true are refused although they would convert to a colour, and the huge number
    // must be judged before any narrowing. A side of 0 is refused on its own account, since an
    // empty list would match its 0 entries.
    const Case cases[] = {
        {R"([0,1,0,1])", 2, "a layout record is a JSON object, not [0,1,0,1]"},
        {R"({})", 2, "layout record has no \"config\""},
        {R"({"config":[0,1,0,1],"name":"x"})", 2, "layout record has an unknown field \"name\""},
        {R"({"config":"0101"})", 2, "\"config\" is \"0101\", not an array"},
        {R"({"config":[0,1,0]})", 2, "\"config\" has 3 entries, a 2 x 2 layout has 4"},
        {R"({"config":[0,1,0,1,0]})", 2, "\"config\" has 5 entries, a 2 x 2 layout has 4"},
        {R"({"config":[0,1,0,4]})", 2, "\"config\"[3] (row 1, column 1) is 4, not a pawn colour"},
        {R"({"config":[0,-1,0,1]})", 2, "\"config\"[1] (row 0, column 1) is -1, not a pawn colour"},
        {R"({"config":[0,1,1.0,1]})", 2, "\"config\"[2] (row 1, column 0) is 1.0, not a pawn colour"},
        {R"({"config":[0,1,true,1]})", 2, "\"config\"[2] (row 1, column 0) is true, not a pawn colour"},
        {R"({"config":[0,"1",0,1]})", 2, "\"config\"[1] (row 0, column 1) is \"1\", not a pawn colour"},
        {R"({"config":[0,1,0,18446744073709551615]})", 2, "is 18446744073709551615, not a pawn colour"},
        {R"({"config":[]})", 0, "a layout's side is at least 1, not 0"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseBoardConfig(nlohmann::json::parse(c.record), c.size);
        EXPECT_FALSE(parsed) << c.record;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.record << " -> " << parsed.error;
    }
}

// Uses the temporary folder as the asset root, so a test decides exactly which layouts exist.
struct OneShotContent : testing_support::TempFolderTest {
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder() / "1Shot");
        std::ofstream(folder() / "1Shot" / name) << text;
    }
    engine::AssetResult<BoardConfig> Load(std::int32_t bonusLevel) const {
        return LoadBoardConfig1Shot(engine::Assets(folder()), bonusLevel);
    }
};

TEST_F(OneShotContent, LoadsTheBonusLevelsLayout) {
    Write("1Shot_003.json", R"({"config":[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]})");
    const auto loaded = Load(5);
    ASSERT_TRUE(loaded) << loaded.error;
    ASSERT_EQ(loaded.value->config.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        // In a 4 x 4 board stored row after row, indices 0, 5, 10 and 15 form the diagonal where
        // the record has its whites.
        EXPECT_EQ(loaded.value->config[i], (PawnState{0, i % 5 == 0 ? 1 : 0})) << i;
    }
}

TEST_F(OneShotContent, AnUnloadableLayoutNamesItsFileAndWhy) {
    // One entry short of the sixteen.
    Write("1Shot_001.json", R"({"config":[0,1,0,1, 0,1,0,1, 0,1,0,1, 0,1,0]})");
    // Index 10 holds a 3, which is a proper pawn colour for the parser but not for a one-move
    // layout.
    Write("1Shot_002.json", R"({"config":[0,1,0,1, 0,1,0,1, 0,1,3,1, 0,1,0,1]})");
    Write("1Shot_003.json", R"({"config":[0,1,0,1,)");
    struct Case {
        std::int32_t bonusLevel;
        const char* file;
        const char* error;
    };
    // Levels 1, 3, 5 and 7 lead to layouts 1 to 4; the fourth is never written.
    const Case cases[] = {
        {1, "1Shot_001.json", "has 15 entries, a 4 x 4 layout has 16"},
        {3, "1Shot_002.json",
         "\"config\"[10] (row 2, column 2) is 3 (orange), but a one-move layout holds black (0) and white (1) only"},
        {5, "1Shot_003.json", "parse error"},
        {7, "1Shot_004.json", "no asset at"},
    };
    for (const Case& c : cases) {
        const auto loaded = Load(c.bonusLevel);
        EXPECT_FALSE(loaded) << c.file;
        EXPECT_NE(loaded.error.find((folder() / "1Shot" / c.file).string()), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.error), std::string::npos) << loaded.error;
    }
}

}  // namespace
}  // namespace game
