#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/world/camera.h"
#include "game/menus/screen_adaptation.h"
#include "game/scene/canvas_shape.h"
#include "game/scene/menu_values.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

TEST(AspectValue, SquatScreensTakeTheFirstPhonesNumberTallerOnesSlideOnPastTheTallPhone) {
    const ShapeValue v{10, 20};
    EXPECT_FLOAT_EQ(AspectValue(v, 1920.0f / 1080.0f), 10);
    EXPECT_FLOAT_EQ(AspectValue(v, 1.3f), 10);
    EXPECT_FLOAT_EQ(AspectValue(v, 2.2f), 20);
    // The expected numbers fit a line from ratio 1.78 to 2.2: (2.4 - 1.78) / (2.2 - 1.78) = 1.476,
    // and 1.99 lies halfway, hence 15. A line starting at the exact 16:9, 1.7778, would give 1.474
    // and miss the 0.01 tolerance.
    EXPECT_NEAR(AspectValue(v, 2.4f), 10 + 10 * 1.476f, 0.01f);
    EXPECT_FLOAT_EQ(AspectValue(v, 1.99f), 15);
}

TEST(CanvasFor, FollowsTheWindowsShapeBetween16By9And24By10) {
    // The canvas stays 1080 wide and its height follows the ratio: 1000x2200 gives 1080 * 2.2 =
    // 2376. The ratio is held at 2.4, so 500x2000 gets 2592 and not 4320, while a landscape window
    // and an empty 0x0 one get 1920.
    const std::vector<std::pair<std::pair<int, int>, engine::Vec2>> cases = {
        {{540, 960}, {1080, 1920}},   {{1920, 1080}, {1080, 1920}},  {{1000, 2200}, {1080, 2376}},
        {{1000, 2400}, {1080, 2592}}, {{500, 2000}, {1080, 2592}},   {{0, 0}, {1080, 1920}},
    };
    for (const auto& [size, canvas] : cases) {
        EXPECT_EQ(scene::CanvasFor(size.first, size.second), canvas) << size.first << "x" << size.second;
    }
}

class ScreenShapeTest : public MenuTest {
protected:
    engine::Rect RectOf(const engine::Node& node) const {
        return node.GetComponent<engine::RectTransform>()->DrawnRect();
    }

    // The home tab's pieces, each by name, as drawn.
    std::vector<std::pair<std::string, engine::Rect>> HomePieces() {
        const engine::Node& root = *UIManager::instance->mainUI;
        std::vector<std::pair<std::string, engine::Rect>> pieces;
        for (const char* path : {"LivesCounter", "CoinCounter", "SettingsButton", "TabBar", "HomeMenu/Level",
                                 "HomeMenu/PlayButton", "HomeMenu/BonusButton"}) {
            pieces.emplace_back(path, RectOf(*root.Find(path)));
        }
        return pieces;
    }

    const engine::Node& root() const { return *UIManager::instance->mainUI; }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so pieces that only share an edge do not overlap: x 0 with width
    // 100 beside x 100 fails on 100 < 100.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(ScreenShapeTest, TheHomeTabLaysOutWithoutOverlapOnEveryShape) {
    StartWith([](PlayerData& p) { p.level = 6; });
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1080, 1920}, {1920, 1080}, {1000, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game->FitScreen(width, height);
        Advance(1);
        const engine::Vec2 canvas = game->scene().screenSize;
        auto pieces = HomePieces();
        pieces.emplace_back("Title", RectOf(*Menu().titleGO));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const engine::Rect& r = pieces[i].second;
            EXPECT_GE(r.x, 0) << pieces[i].first;
            EXPECT_GE(r.y, 0) << pieces[i].first;
            EXPECT_LE(r.x + r.width, canvas.x) << pieces[i].first;
            EXPECT_LE(r.y + r.height, canvas.y) << pieces[i].first;
            // "Title" is a label added above, not one of the paths HomePieces looked up, so this
            // search may find nothing.
            const engine::Node* node = root().Find(pieces[i].first);
            if (node != nullptr && node->GetComponent<engine::Button>() != nullptr) {
                EXPECT_GE(std::min(r.width, r.height), 120) << pieces[i].first;  // a thumb's target
            }
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                EXPECT_FALSE(Overlap(r, pieces[j].second)) << pieces[i].first << " and " << pieces[j].first;
            }
        }
    }
}

// Each missions list scrolls in a view that ends just over the tab bar, whatever the screen's height.
TEST_F(ScreenShapeTest, TheMissionsListsReachDownToTheTabBarOnEveryShape) {
    StartWith([](PlayerData& p) {
        p.level = 20;
        p.achievementsLocked = false;
    });
    TapTab(ScreenIndex::Missions);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1080, 1920}, {1000, 2200}, {1000, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game->FitScreen(width, height);
        Advance(0.1f);
        const engine::Rect bar = RectOf(*root().Find("TabBar"));
        for (const char* list : {"AchievementsMenu/DailyList/View", "AchievementsMenu/AllTimeList/View"}) {
            const engine::Rect view = RectOf(*root().Find(list));
            // y is a rectangle's lower edge and grows upwards, so the bar's top is y + height. The
            // view must start there or at most 40 units higher.
            EXPECT_GE(view.y, bar.y + bar.height) << list;
            EXPECT_LE(view.y, bar.y + bar.height + 40) << list;
        }
    }
}

// On a taller screen the home tab's pieces above the bonus button keep their places in proportion up to the top
// bar: every gap between them opens by the same factor, none alone into an empty band. The bonus button keeps its
// place about the centre, under the cards of the panels that open over the tab.
TEST_F(ScreenShapeTest, ATallHomeTabOpensEveryGapAboveTheBonusButtonAlike) {
    StartWith([](PlayerData& p) { p.level = 6; });
    const auto centreY = [](const engine::Rect& r) { return r.y + r.height * 0.5f; };
    // From the bonus button up: its centre, the play button's, the level's, the star counter's, the title's and the
    // top bar's foot; and the bonus button's height from the screen's centre.
    const auto measure = [&](int width, int height) {
        game->FitScreen(width, height);
        Advance(0.1f);
        std::vector<float> heights;
        for (const char* path : {"HomeMenu/BonusButton", "HomeMenu/PlayButton", "HomeMenu/Level", "YellowStarCounter"}) {
            heights.push_back(centreY(RectOf(*root().Find(path))));
        }
        heights.push_back(centreY(RectOf(*Menu().titleGO)));
        heights.push_back(RectOf(*root().Find("LivesCounter")).y);
        return std::pair{heights, heights.front() - game->scene().screenSize.y * 0.5f};
    };
    const auto [wide, wideBonus] = measure(1080, 1920);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1000, 2200}, {1000, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto [tall, tallBonus] = measure(width, height);
        EXPECT_NEAR(tallBonus, wideBonus, 0.01f);
        const float factor = (tall[1] - tall[0]) / (wide[1] - wide[0]);
        EXPECT_GT(factor, 1.2f);
        for (std::size_t i = 1; i + 1 < tall.size(); ++i) {
            EXPECT_NEAR((tall[i + 1] - tall[i]) / (wide[i + 1] - wide[i]), factor, 1e-3f) << "gap " << i;
        }
    }
}

// The ranks tab's ladder scrolls in a view from just over the tab bar to just under the top bar's counters, so its
// track never runs behind them, whatever the screen's height.
TEST_F(ScreenShapeTest, TheLadderScrollsBetweenTheTabBarAndTheTopBarOnEveryShape) {
    StartWith([](PlayerData& p) {
        p.level = 20;
        p.rankingLocked = false;
    });
    TapTab(ScreenIndex::Ranks);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1080, 1920}, {1920, 1080}, {1000, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game->FitScreen(width, height);
        Advance(0.1f);
        const engine::Rect bar = RectOf(*root().Find("TabBar"));
        const engine::Rect view = RectOf(*root().Find("RankingMenu/Ladder"));
        EXPECT_FLOAT_EQ(view.y, bar.y + bar.height);
        for (const char* counter : {"LivesCounter", "CoinCounter", "SettingsButton"}) {
            const engine::Rect top = RectOf(*root().Find(counter));
            EXPECT_LE(view.y + view.height, top.y) << counter;
            EXPECT_GE(view.y + view.height, top.y - 40) << counter;
        }
    }
}

// A taller screen moves the camera back so the board keeps the canvas's width, and its place about the centre.
TEST_F(ScreenShapeTest, ATallScreenKeepsTheBoardAsWideAsOn16By9) {
    // Measures the board as the camera projects it: the distance in x from the first cell to the
    // one `last` columns right and `last` rows down, and how far their middle height lies from the
    // canvas centre. The camera is fetched on each call, so the lambda can be used again after the
    // level restarts.
    const auto boardOnScreen = [this] {
        const engine::Camera& camera = *engine::Camera::Main(game->scene());
        const engine::Vec3 first = camera.WorldToScreenPoint(Board().origin);
        const int last = Board().rules.nbColumns - 1;
        const engine::Vec3 corner = camera.WorldToScreenPoint(
            Board().origin + engine::Vec3{static_cast<float>(last), -static_cast<float>(last), 0});
        // Heights are taken from the centre because the canvas grows, from 1920 to 2376 here,
        // which moves the centre from 960 to 1188.
        const float centre = game->scene().screenSize.y * 0.5f;
        return std::pair{corner.x - first.x, (first.y + corner.y) * 0.5f - centre};
    };
    StartLevel(6);
    const auto [wideWidth, wideOffset] = boardOnScreen();
    ExitThroughSettings();
    game->FitScreen(1000, 2200);
    Advance(0.1f);
    // 2200 / 1000 is exactly the ratio where the tall value applies in full, so no interpolation
    // is needed here.
    EXPECT_FLOAT_EQ(engine::Camera::Main(game->scene())->node().localPosition.z, scene::kCamZ.tall);
    PressPlay();
    const auto [tallWidth, tallOffset] = boardOnScreen();
    EXPECT_NEAR(tallWidth, wideWidth, 0.5f);
    EXPECT_NEAR(tallOffset, wideOffset, 0.5f);
}

}  // namespace
}  // namespace game
