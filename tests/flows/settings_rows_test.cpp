#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/haptics/vibration_android.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/menus/settings_panel.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// The settings panels on three machines: a desktop, and phones with and without a vibrator behind a recording bridge.
class SettingsRowsTest : public BoardFlowTest {
protected:
    engine::RecordingAndroidBridge bridge;
    engine::Platform phone{true, true, "Android OS 13 / API-33 (TQ3A.230805.001)", device.platform.filesDirectory,
                           bridge, device.analytics};

    void StandIn(bool mobile, bool vibrator) {
        bridge.classes = {{VibrationAndroid::kHostPlayerClass, {1}}, {"android.os.VibrationEffect", {2}}};
        bridge.staticFields = {{VibrationAndroid::kCurrentActivityField, engine::AndroidObject{10}}};
        bridge.results = {{"getSystemService", engine::AndroidObject{11}}, {"hasVibrator", vibrator}};
        platform = mobile ? &phone : &device.platform;
    }

    // The names of the rows shown, top first; each row a spacing under the one above it.
    static std::vector<std::string> ShownRows(const SettingSwitches& switches) {
        std::vector<std::string> names;
        float y = switches.firstRowY;
        for (const engine::RectTransform* row : switches.rows) {
            if (!row->node().activeSelf()) continue;
            names.push_back(row->node().name);
            EXPECT_FLOAT_EQ(row->anchoredPosition.y, y) << row->node().name;
            y -= switches.rowSpacing;
        }
        return names;
    }

    // From the last row shown to the button under the rows.
    static float GapUnderRows(const SettingSwitches& switches, const engine::Node& below) {
        const engine::RectTransform* last = nullptr;
        for (const engine::RectTransform* row : switches.rows) {
            if (row->node().activeSelf()) last = row;
        }
        const engine::Rect rowRect = last->DrawnRect();
        const engine::Rect buttonRect = below.GetComponent<engine::RectTransform>()->DrawnRect();
        return rowRect.y - (buttonRect.y + buttonRect.height);
    }
};

// Vibration shows where there is a vibrator, the group preview where a mouse points; the rows close up under each
// other and the plate shrinks with them, so the gap to the buttons under them is the same everywhere.
TEST_F(SettingsRowsTest, EachMachineShowsTheRowsItCanUseWithoutAGap) {
    const struct {
        const char* name;
        bool mobile;
        bool vibrator;
        std::vector<std::string> rows;
    } cases[] = {
        {"desktop", false, false, {"Sound", "Hint", "FlipIndicator", "PointerPreview", "Symbols", "LessMotion"}},
        {"phone", true, true, {"Haptics", "Sound", "Hint", "FlipIndicator", "Symbols", "LessMotion"}},
        {"phone without a vibrator", true, false, {"Sound", "Hint", "FlipIndicator", "Symbols", "LessMotion"}},
    };
    float homeGap = -1;
    float levelGap = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandIn(c.mobile, c.vibrator);
        StartWith([](PlayerData& p) {
            p.level = 6;
            p.lives = 5;
        });
        SettingsPanel& home = *SettingsPanel::instance;
        TapOn(*home.panelGO->parent()->Find("SettingsButton"));
        ASSERT_TRUE(home.panelGO->activeSelf());
        // The home settings end with the language, which every machine shows.
        std::vector<std::string> homeRows = c.rows;
        homeRows.push_back("Language");
        EXPECT_EQ(ShownRows(home), homeRows);
        const float missing = static_cast<float>(home.rows.size() - homeRows.size());
        EXPECT_FLOAT_EQ(home.plate->sizeDelta.y, home.fullPlateHeight - missing * home.rowSpacing);
        const float gap = GapUnderRows(home, *home.panelGO->Find("Card/Done"));
        EXPECT_GT(gap, 0);
        if (homeGap >= 0) {
            EXPECT_NEAR(gap, homeGap, 0.01f);
        }
        homeGap = gap;
        TapOn(*home.panelGO->Find("Card/Close"));

        Play();
        TapOn(*Ui().settingsButtonGO);
        SettingsInGamePanel& level = *Ui().settingsPanel;
        ASSERT_TRUE(level.node().activeSelf());
        EXPECT_EQ(ShownRows(level), c.rows);
        const float missingInLevel = static_cast<float>(level.rows.size() - c.rows.size());
        EXPECT_FLOAT_EQ(level.plate->sizeDelta.y, level.fullPlateHeight - missingInLevel * level.rowSpacing);
        const float under = GapUnderRows(level, *level.node().Find("Plate/Resume"));
        EXPECT_GT(under, 0);
        if (levelGap >= 0) {
            EXPECT_NEAR(under, levelGap, 0.01f);
        }
        levelGap = under;
    }
}

}  // namespace
}  // namespace game
