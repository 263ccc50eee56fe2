#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/camera.h"
#include "game/board/pointer_preview.h"
#include "game/menus/settings_panel.h"
#include "game/profile/desktop_settings.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class PointerPreviewTest : public BoardFlowTest {
protected:
    PointerPreview& Preview() { return *game->scene().root().Find("PointerPreview")->GetComponent<PointerPreview>(); }

    engine::Vec2 ScreenPointOf(CellPos cell) {
        const engine::Vec3 world =
            Board().origin + engine::Vec3{static_cast<float>(cell.y), -static_cast<float>(cell.x), 0};
        const engine::Vec3 at = engine::Camera::Main(game->scene())->WorldToScreenPoint(world);
        return {at.x, at.y};
    }

    void HoverAt(std::optional<engine::Vec2> at) {
        game->scene().input.Hover(at);
        game->Frame(kFrame);
    }

    static std::vector<CellPos> Sorted(std::vector<CellPos> cells) {
        std::sort(cells.begin(), cells.end(), [](CellPos a, CellPos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }

    // The glows that show, as the cells they stand in front of.
    std::vector<CellPos> GlowingCells() {
        std::vector<CellPos> cells;
        for (const auto& child : game->scene().root().Find("PointerPreview")->children()) {
            if (!child->activeSelf()) continue;
            const engine::Vec3 at = child->localPosition - Board().origin;
            cells.push_back({static_cast<int>(std::lround(-at.y)), static_cast<int>(std::lround(at.x))});
        }
        return Sorted(cells);
    }

    void StartOn6() {
        StartWith([](PlayerData& p) {
            p.level = 6;
            p.lives = 5;
            p.boostersLocked = {false, false, false};
            p.boosters = {2, 2, 2};
        });
        Play();
        SetBoard(kThreeWhites);
    }
};

// Over a stone whose click is accepted: that stone and the group it would turn; over a refused one, the stone alone;
// off the board, nothing. The light follows the pointer from stone to stone.
TEST_F(PointerPreviewTest, TheStoneUnderTheMouseAndTheGroupItWouldTurnLightUp) {
    StartOn6();
    const struct {
        const char* name;
        CellPos cell;
        std::vector<CellPos> lit;
    } cases[] = {
        {"turns white between two whites", {0, 1}, {{0, 0}, {0, 1}, {0, 2}}},
        {"a lone stone", {3, 3}, {{3, 3}}},
        {"turns black beside two blacks", {0, 0}, {{0, 0}, {0, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoverAt(ScreenPointOf(c.cell));
        EXPECT_EQ(Preview().shownCell(), c.cell);
        EXPECT_EQ(Sorted(Preview().litCells()), c.lit);
        EXPECT_EQ(GlowingCells(), c.lit);
        EXPECT_EQ(Preview().litCells().front(), c.cell);
        EXPECT_EQ(Probe(c.cell).accepted, c.lit.size() > 1);
    }
    HoverAt(engine::Vec2{540, 1880});
    EXPECT_EQ(Preview().shownCell(), std::nullopt);
    EXPECT_TRUE(GlowingCells().empty());
}

// Only where a click would play a move now: never on touch, while a move resolves, under a panel, with a booster
// waiting for its stone, in the lesson's prescribed moves, or once switched off.
TEST_F(PointerPreviewTest, NoPreviewWhereTheClickWouldNotPlayAMove) {
    const struct {
        const char* name;
        std::function<void()> reach;
    } cases[] = {
        {"touch, no mouse", [this] { StartOn6(); }},
        {"a move resolving",
         [this] {
             StartOn6();
             TapCell({0, 1});
         }},
        {"the pause panel",
         [this] {
             StartOn6();
             TapOn(*Ui().settingsButtonGO);
         }},
        {"the window's question", [this] {
             StartOn6();
             ASSERT_FALSE(game->CloseRequested());
         }},
        {"a booster selected",
         [this] {
             StartOn6();
             TapBooster(BoosterIndex::Bomb);
         }},
        {"switched off",
         [this] {
             StartOn6();
             TapOn(*Ui().settingsButtonGO);
             TapOn(*Ui().settingsPanel->node().Find("Plate/PointerPreview"));
             TapOn(*Ui().settingsPanel->node().Find("Plate/Resume"));
         }},
        {"the lesson's prescribed move",
         [this] {
             StartWith([](PlayerData& p) { p.level = 1; });
             for (float t = 0; t < 30 && !(Level().tutoRunning && Board().actionEnabled &&
                                            !TutoManager::instance->panelCatchTouch->activeInHierarchy());
                  t += kFrame) {
                 if (TutoManager::instance->panelCatchTouch->activeInHierarchy()) {
                     TapOn(*TutoManager::instance->panelCatchTouch);
                 } else {
                     game->Frame(kFrame);
                 }
             }
             ASSERT_TRUE(Board().actionEnabled && Level().tutoRunning);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach();
        const CellPos cell = std::string(c.name) == "the lesson's prescribed move" ? Board().forcedMoveTile : CellPos{0, 1};
        if (std::string(c.name) != "touch, no mouse") HoverAt(ScreenPointOf(cell));
        game->Frame(kFrame);
        EXPECT_EQ(Preview().shownCell(), std::nullopt);
        EXPECT_TRUE(GlowingCells().empty());
    }
}

// The light is set as the pointer comes to a stone and then left alone: frames with the pointer at rest leave the
// game idle, so it sleeps. After a move the light comes back for the board as it now is.
TEST_F(PointerPreviewTest, APointerAtRestCostsNothingAndTheLightFollowsTheBoard) {
    StartOn6();
    HoverAt(ScreenPointOf({0, 1}));
    ASSERT_EQ(GlowingCells().size(), 3u);
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(game->Frame(kFrame).Idle());
    TapCell({0, 1});
    EXPECT_TRUE(GlowingCells().empty()) << "the click plays: the light goes";
    ASSERT_TRUE(SettleMove());
    game->Frame(kFrame);
    std::vector<CellPos> lit = {{0, 1}};
    if (BoardRules copy = Board().rules; copy.Blasts(copy.FirstGroupOf({0, 1}))) {
        lit = copy.FirstGroupOf({0, 1}).bulkTiles;
    }
    EXPECT_EQ(GlowingCells(), Sorted(lit));
}

// The switch is kept beside the save file, which it leaves as it was, and read back at the next start; a file that is
// not one of ours leaves the preview on.
TEST_F(PointerPreviewTest, TheSwitchIsKeptBesideTheSaveFile) {
    StartWith([](PlayerData& p) { p.level = 6; });
    const PlayerData saved = Saved();
    TapOn(*SettingsPanel::instance->panelGO->parent()->Find("SettingsButton"));
    TapOn(*SettingsPanel::instance->panelGO->Find("Card/PointerPreview"));
    EXPECT_EQ(Saved(), saved);
    const std::filesystem::path file = device.platform.filesDirectory / kDesktopSettingsFile;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"pointerPreview\":false}\n");
    Start();
    EXPECT_FALSE(DesktopSettings::instance->pointerPreviewOn());
    std::ofstream(file) << "{not json";
    Start();
    EXPECT_TRUE(DesktopSettings::instance->pointerPreviewOn());
}

}  // namespace
}  // namespace game
