/*
 * Plays the game from a saved profile into a level of each kind, draws the scene off screen and
 * compares two pixels across the upper edge of the board's plate. The order matters: the save is
 * written before the game is built, a frame runs before the home menu is read, and the level has
 * to be open before anything is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/game.h"
#include "game/menus/home_menu.h"
#include "game/profile/new_profile.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"
#include "tests/support/test_platform.h"

namespace game {
namespace {

// The largest difference in any one of the three colour channels; alpha is left out.
float Distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Above the board's plate hangs the curtain the new stones drop from behind; beside the plate, at the same height,
// the background shows. On every kind of level the two meet without a seam: no band of another colour.
TEST(BoardCurtain, TakesTheColoursOfTheBackgroundItHides) {
    struct Case {
        const char* name;
        bool bonus;
        std::int32_t bonusLevel;
    };
    // The bonus level's number picks its kind: odd ones are one-move levels, even ones survival
    // levels.
    for (const Case c : {Case{"standard level", false, 1}, Case{"one-move bonus level", true, 1},
                         Case{"survival bonus level", true, 2}}) {
        SCOPED_TRACE(c.name);
        testing_support::TestPlatform device;
        PlayerData profile = NewProfile(testing_support::kMondayAfternoon);
        profile.level = 10;
        profile.lives = 5;
        profile.bonusLevel = c.bonusLevel;
        profile.yellowStars = 100;
        std::filesystem::create_directories(device.platform.filesDirectory);
        ASSERT_EQ(WriteFileAtomically(device.savePath(), EncodePlayerData(profile)), "");
        Game g(GameConfig{.seed = 11, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = &device.platform,
                          .clockNow = testing_support::kMondayAfternoon, .localeFolder = {}, .systemLanguages = {}, .language = {}});
        // The home menu's instance and its buttons' drawn places are read only after this first
        // frame.
        g.Frame(1.0f / 60);
        HomeMenu& home = *HomeMenu::instance;
        const engine::Node& button = c.bonus ? *home.bonusButtonSharedRect : *home.playButtonRect;
        const engine::Rect r = button.GetComponent<engine::RectTransform>()->DrawnRect();
        g.scene().input.Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        // 240 frames at 60 a second give the game four seconds to go from the menu to the board.
        for (int frame = 0; frame < 240; ++frame) g.Frame(1.0f / 60);
        // Without pawns the tap did not open a level, and the pixels below would say nothing about
        // the curtain.
        ASSERT_FALSE(BoardManager::instance->pawnsTrans.empty());

        std::string error;
        auto renderer = engine::OffscreenRenderer::Create(540, 960, error);
        ASSERT_TRUE(renderer) << error;
        renderer->Draw(g.scene());
        const engine::Node& plane = *g.scene().root().Find("BoardPlane");
        // The plane's position is its centre, so half its height on top gives the upper edge.
        const float top = plane.localPosition.y + plane.GetComponent<engine::MeshRenderer>()->size.y * 0.5f;
        const engine::Vec3 edge = engine::Camera::Main(g.scene())->WorldToScreenPoint({0, top, plane.localPosition.z});
        const int row = static_cast<int>(renderer->ScreenToPixel({edge.x, edge.y}).y);
        // Pixel rows count downwards: row - 4 lies above the edge, on the curtain, and row + 4
        // below it. Column 4 is close to the picture's left border, beside the plate.
        const engine::Color curtain = renderer->PixelAt(4, row - 4);
        const engine::Color beside = renderer->PixelAt(4, row + 4);
        // Even the channel that differs most must stay under 3 of 255 steps.
        EXPECT_LT(Distance(curtain, beside), 3.0f / 255) << "row " << row;
    }
}

}  // namespace
}  // namespace game
