/*
 * Drives a BoardConfigGenerator placed on a node of a bare engine scene, partly by direct calls
 * and partly by simulated key presses. The fixture puts recorders in the two outgoing callbacks,
 * so a test can read back which of them ran, in what order and with which layout. Layouts are
 * drawn from the scene's random, so a test that needs the same colours twice seeds it before each
 * draw. Key tests press keys, run one frame and then look at the recorded calls and at
 * savedConfigs.
 */
#include "game/board/board_config_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Key kKeep = scene::kDevelopmentKeyMap.keepLayout;
constexpr engine::Key kReload = scene::kDevelopmentKeyMap.reloadLayout;
constexpr engine::Key kNew = scene::kDevelopmentKeyMap.newLayout;
using Layout = std::vector<std::vector<PawnState>>;

struct GeneratorFixture : ::testing::Test {
    engine::Scene scene;
    // Initialised from scene, so it has to stay declared after it: members are built in
    // declaration order.
    BoardConfigGenerator& generator =
        scene.root().CreateChild("BoardConfigGenerator").AddComponent<BoardConfigGenerator>();
    std::vector<std::string> calls;
    std::vector<Layout> reloaded;

    void SetUp() override {
        generator.keys = scene::kDevelopmentKeyMap;
        generator.reloadBoardConfig = [this](const Layout& layout) {
            calls.push_back("reload");
            reloaded.push_back(layout);
        };
        // As the board does: it asks the generator for a layout of its own size.
        generator.newBoardConfig = [this] {
            calls.push_back("new");
            generator.GenerateBoardConfig(generator.nbRows, generator.nbColumns, generator.nbPawnTypes);
        };
    }
    // All the keys go down before the single frame runs, so the generator meets them together in
    // one update.
    void Press(std::initializer_list<engine::Key> keys) {
        for (engine::Key key : keys) scene.input.PressKey(key);
        scene.Frame(kFrame);
    }
};

TEST_F(GeneratorFixture, IsTheSingleInstance) { EXPECT_EQ(BoardConfigGenerator::instance, &generator); }

// A layout of the asked size from the scene's random: the same seed gives it again, and with both pairs every
// colour shows up (the pinned seed's 15 cells hold all four).
TEST_F(GeneratorFixture, DrawsALayoutOfTheAskedSizeThatItsSeedRepeats) {
    scene.random.Seed(9);
    // Has to be a copy. The call returns a reference to currentBoardConfig, which later draws
    // overwrite, and a reference would make the last comparison match itself.
    const Layout first = generator.GenerateBoardConfig(5, 3, 2);
    EXPECT_EQ(generator.nbRows, 5);
    EXPECT_EQ(generator.nbColumns, 3);
    EXPECT_EQ(generator.nbPawnTypes, 2);
    ASSERT_EQ(first.size(), 5u);
    std::set<std::int32_t> colors;
    for (const std::vector<PawnState>& row : first) {
        ASSERT_EQ(row.size(), 3u);
        for (PawnState cell : row) colors.insert(static_cast<std::int32_t>(cell.Color()));
    }
    EXPECT_EQ(colors, (std::set<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(&generator.GenerateBoardConfig(5, 3, 2), &generator.currentBoardConfig);

    scene.random.Seed(9);
    EXPECT_EQ(generator.GenerateBoardConfig(5, 3, 2), first);
}

TEST_F(GeneratorFixture, OnePawnTypeGivesBlackAndWhiteOnly) {
    std::set<std::int32_t> faces;
    // Ten draws of 4 by 4 give 160 cells in which both faces have to turn up.
    for (int draw = 0; draw < 10; ++draw) {
        for (const std::vector<PawnState>& row : generator.GenerateBoardConfig(4, 4, 1)) {
            for (PawnState cell : row) {
                EXPECT_EQ(cell.x, 0);
                ASSERT_TRUE(cell.y == 0 || cell.y == 1) << cell.y;
                faces.insert(cell.y);
            }
        }
    }
    EXPECT_EQ(faces.size(), 2u);
}

TEST_F(GeneratorFixture, CodesComeFromTheCharacterSet) {
    EXPECT_EQ(generator.characterSet.size(), 62u);
    generator.GenerateBoardConfig(2, 2, 1);
    ASSERT_EQ(generator.currentConfigCode.size(), 8u);
    for (char c : generator.currentConfigCode) EXPECT_NE(generator.characterSet.find(c), std::string::npos) << c;

    // The set is read at the time of the call, so narrowing it to two characters shows at once in
    // the next string.
    generator.characterSet = "xy";
    std::set<char> seen;
    for (char c : generator.GetRandomString(200)) seen.insert(c);
    EXPECT_EQ(seen, (std::set<char>{'x', 'y'}));
    EXPECT_EQ(generator.GetRandomString(0), "");
}

TEST_F(GeneratorFixture, SavesRowAfterRow) {
    generator.GenerateBoardConfig(2, 3, 2);
    // The drawn layout is replaced by a known one that tells the two walking orders apart: row by
    // row starts {0, 0}, {0, 1}, while column by column would start {0, 0}, {1, 1}.
    generator.currentBoardConfig = {{{0, 0}, {0, 1}, {1, 0}}, {{1, 1}, {0, 1}, {0, 0}}};
    const std::vector<PawnState> expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_EQ(generator.SaveBoardConfig().config, expected);
}

TEST_F(GeneratorFixture, KeysActOnlyWhileActive) {
    // Gives the keep key a layout it could save, so the empty results below come from the
    // generator being inactive.
    generator.GenerateBoardConfig(4, 4, 1);
    Press({kKeep, kReload, kNew});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(generator.savedConfigs.empty());

    generator.active = true;
    Press({engine::Key::Space});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(generator.savedConfigs.empty());
}

TEST_F(GeneratorFixture, SaveThenReloadThenNewInOneFrame) {
    generator.active = true;
    const Layout first = generator.GenerateBoardConfig(4, 4, 1);
    // Taken before the frame, because the new key replaces the layout during it. The call only
    // returns a record; adding to savedConfigs is left to the keep key, hence the size of 1 below.
    const BoardConfig firstRecord = generator.SaveBoardConfig();
    // Pressed in the opposite order: the keys are still read keep, reload, new.
    Press({kNew, kReload, kKeep});
    EXPECT_EQ(calls, (std::vector<std::string>{"reload", "new"}));
    ASSERT_EQ(generator.savedConfigs.size(), 1u);
    EXPECT_EQ(generator.savedConfigs[0], firstRecord);
    ASSERT_EQ(reloaded.size(), 1u);
    // Reload was handed the first layout, so it ran before the new one was drawn.
    EXPECT_EQ(reloaded[0], first);

    // A second save is appended and holds the layout that the new key left behind in the frame
    // before.
    Press({kKeep});
    ASSERT_EQ(generator.savedConfigs.size(), 2u);
    EXPECT_EQ(generator.savedConfigs[1], generator.SaveBoardConfig());
}

TEST_F(GeneratorFixture, UnwiredKeysDoNothing) {
    generator.active = true;
    // Both callbacks are emptied, so the keys have nothing to call and the frame must still run
    // through.
    generator.reloadBoardConfig = nullptr;
    generator.newBoardConfig = nullptr;
    generator.GenerateBoardConfig(3, 3, 2);
    Press({kReload, kNew});
    EXPECT_EQ(generator.nbRows, 3);
}

}  // namespace
}  // namespace game
