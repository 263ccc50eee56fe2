#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/offscreen_renderer.h"
#include "game/menus/achievements_menu.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

// The same frames drawn twice: once redrawing only what changed over the last frame, once drawing everything.
class DamagedFramesTest : public MenuTest {
protected:
    void SetUp() override {
        std::string error;
        damaged = engine::OffscreenRenderer::Create(270, 480, error);
        whole = engine::OffscreenRenderer::Create(270, 480, error);
        ASSERT_TRUE(damaged && whole) << error;
    }

    // Both drawn, and a failure where they differ.
    void DrawBoth() {
        const std::vector<engine::PixelRect> drawn = damaged->Draw(game->scene());
        whole->Invalidate();
        whole->Draw(game->scene());
        ++frames;
        if (drawn.empty()) ++unchanged;
        if (drawn.size() == 1 && drawn.front() == engine::PixelRect{0, 0, 270, 480}) ++redrawnWhole;
        const int row = damaged->FirstDifferingRow(*whole);
        if (row >= 0) ADD_FAILURE() << "frame " << frames << " differs first on row " << row;
    }

    void Step(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            game->Frame(kFrame);
            DrawBoth();
        }
    }

    std::unique_ptr<engine::OffscreenRenderer> damaged, whole;
    int frames = 0, unchanged = 0, redrawnWhole = 0;
};

TEST_F(DamagedFramesTest, RedrawingWhatChangedShowsWhatDrawingEverythingShows) {
    StartWith([](PlayerData& p) {
        p.level = 3;
        p.lives = 5;
    });
    Step(0.2f);
    TapOn(*HomeMenu::instance->playButtonRect);
    Step(1.5f);  // the fade, the level's start and its top panel rising
    ASSERT_TRUE(Board().actionEnabled);
    TapCell(AcceptedCells().front());
    DrawBoth();
    Step(3);  // flips, halos, the blast, tokens and stars in flight, the fall and the refill
    TapCell(AcceptedCells().back());
    DrawBoth();
    Step(1);
    Advance(Board().timings.hintDelay);
    Step(1);  // the hint's pawn shaking
    TapOn(*Ui().settingsButtonGO);
    Step(0.5f);  // the level's settings over the paused board
    TapOn(*Ui().settingsPanel->buttonExitLevelRect);
    Step(1);  // back to the menu
    EXPECT_GT(unchanged, 0);
    EXPECT_LT(redrawnWhole, frames / 2);
}

// The missions tab, a collect's green stars in flight over its scrolling list, and then the ranks tab's ladder.
TEST_F(DamagedFramesTest, TabsWithScrollingListsAreRedrawnAsDrawnWhole) {
    StartWith([](PlayerData& p) {
        p.level = 40;
        p.lives = 5;
        p.rankingLocked = false;
        p.achievementsLocked = false;
        p.dailyAchievementValue = std::vector<std::int32_t>{1, 15, 2, 0, 731, 42, 1, 0, 0};
        p.dailyAchievementState->at(0) = 1;
        p.dailyGreenStars = 10;
    });
    Step(0.8f);
    TapTab(ScreenIndex::Missions);
    Step(0.6f);
    ASSERT_EQ(Menu().tab, 1);
    TapOn(*AchievementsMenu::instance->dailyCards[1].activeGetButton);
    ASSERT_EQ(PlayDataSP::instance->data().dailyGreenStars, 30);
    Step(3);
    TapTab(ScreenIndex::Ranks);
    Step(2);
}

}  // namespace
}  // namespace game
