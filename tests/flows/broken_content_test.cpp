/*
 * Starts the game on a copy of the content folder in which one level record is missing or
 * unusable, and checks that the player is told and loses nothing. Each run spoils only the copy in
 * the device's folder. The problem is read from dataProblem after the first frame; then play is
 * tapped, and the message and the player's state are checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/flow/master.h"
#include "game/flow/ui_manager.h"
#include "game/interface/message_manager.h"
#include "game/menus/main_ui.h"
#include "tests/flows/flow_fixture.h"

namespace game {
namespace {

// A level whose record does not load has nothing to win: the play button refuses it and costs nothing.
TEST_F(FlowTest, ALevelWhoseRecordDoesNotLoadIsNotStarted) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
        const char* reason;
    };
    // The brackets balance, 100,000 opened and as many closed, so depth is what stops this text
    // from loading. The table keeps a bare pointer into this string, which must outlive it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const Case cases[] = {
        {"no file", nullptr, "no asset at"},
        {"an empty file", "", "unexpected end of input"},
        {"not JSON", "twenty moves, three goals", "syntax error"},
        {"a number too large", R"({"goals":[0],"goalSubUnits":[0],"nbByGoal":[1e400],"difficulty":0,"nbMoves":20})",
         "number overflow"},
        {"nesting too deep", deep.c_str(), "nested deeper than"},
        {"an empty record", "{}", "level record has no \"goals\""},
        {"no goal", R"({"goals":[],"goalSubUnits":[],"nbByGoal":[],"difficulty":0,"nbMoves":20})",
         "level record has no goal"},
    };
    StartWith([](PlayerData& p) { p.level = 6; });
    const PlayerData before = Saved();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path content = device.folder / "content";
        // The copy below has no overwrite option and would fail on files left by the previous
        // case, so the folder goes first.
        std::filesystem::remove_all(content);
        std::filesystem::copy(TURNSTONE_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
        const std::filesystem::path record = content / "Levels" / "Intro" / "Intro_5.json";
        std::filesystem::remove(record);
        // A null text leaves the record absent, while "" still creates a file of zero bytes. The
        // temporary stream closes at the end of the statement, before the game reads the folder.
        if (c.text) std::ofstream(record, std::ios::binary) << c.text;
        // Destroys the old game first; assignment alone would build the new one while the old
        // still lived, and both share the static instance pointers.
        game.reset();
        game = std::make_unique<Game>(GameConfig{3, content, &device.platform, testing_support::kMondayAfternoon, {}, {}, {}});
        game->Frame(kFrame);

        EXPECT_NE(LevelManager::instance->dataProblem.find(record.string()), std::string::npos)
            << LevelManager::instance->dataProblem;
        EXPECT_NE(LevelManager::instance->dataProblem.find(c.reason), std::string::npos)
            << LevelManager::instance->dataProblem;
        TapPlay();
        game->Frame(kFrame);
        EXPECT_TRUE(UIManager::instance->mainUI->activeSelf());
        EXPECT_FALSE(LevelManager::instance->gameRunning);
        EXPECT_EQ(MessageManager::instance->messageTxt->text, kUnplayableLevelMessage.text);
        EXPECT_EQ(Saved(), before);
    }
}

// A new player whose first level does not load stays on the home tab, its title there, and spends nothing.
TEST_F(FlowTest, AFirstLevelThatDoesNotLoadLeavesTheNewPlayerOnTheHomeTab) {
    const std::filesystem::path content = device.folder / "content";
    std::filesystem::copy(TURNSTONE_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    // Opening for output truncates the copied record, leaving valid JSON without goals.
    std::ofstream(content / "Levels" / "Tuto_2" / "Tuto_1.json", std::ios::binary) << "{}";
    game = std::make_unique<Game>(GameConfig{3, content, &device.platform, testing_support::kMondayAfternoon, {}, {}, {}});
    game->Frame(kFrame);
    ASSERT_FALSE(LevelManager::instance->dataProblem.empty());
    EXPECT_FALSE(InLevel());
    EXPECT_TRUE(MainUI::instance->titleGO->activeSelf());
    EXPECT_EQ(Saved().lives, kMaxLives);
    TapPlay();
    game->Frame(kFrame);
    EXPECT_FALSE(InLevel());
    EXPECT_EQ(MessageManager::instance->messageTxt->text, kUnplayableLevelMessage.text);
}

}  // namespace
}  // namespace game
