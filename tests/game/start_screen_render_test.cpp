#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/offscreen_renderer.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/game.h"
#include "game/profile/new_profile.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"
#include "game/scene/scene_values.h"
#include "tests/support/test_platform.h"

namespace game {
namespace {

bool Near(engine::Color a, engine::Color b) {
    const float tolerance = 2.0f / 255;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::unique_ptr<engine::OffscreenRenderer> Render(Game& g) {
    std::string error;
    auto renderer = engine::OffscreenRenderer::Create(540, 960, error);
    EXPECT_TRUE(renderer) << error;
    if (renderer) renderer->Draw(g.scene());
    return renderer;
}

int TitlePixels(const engine::OffscreenRenderer& renderer) {
    int count = 0;
    const int titleRow = static_cast<int>(renderer.ScreenToPixel({540, 1920 + scene::kTitleY}).y);
    for (int x = 0; x < renderer.width(); ++x) {
        if (Near(renderer.PixelAt(x, titleRow), scene::kTitleColor)) ++count;
    }
    return count;
}

// A new player's first screen is the first level: once the lesson's first panels are tapped away, every stone in
// its cell with the colour of its face, the plate between them, and no title over the level.
TEST(StartScreen, ShowsEachStoneWhereItsCellIsInTheColourOfItsFace) {
    Game g(GameConfig{.seed = 11, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = nullptr, .clockNow = {}, .localeFolder = {}, .systemLanguages = {}, .language = {}});
    for (int panel = 0; panel < 2; ++panel) {
        for (int frame = 0; frame < 130; ++frame) g.Frame(1.0f / 60);
        g.scene().input.Tap({540, 1700});
        g.Frame(1.0f / 60);
    }
    ASSERT_FALSE(BoardManager::instance->pawnsTrans.empty());
    auto renderer = Render(g);
    ASSERT_TRUE(renderer);

    const BoardManager& board = *BoardManager::instance;
    const engine::Camera& camera = *engine::Camera::Main(g.scene());
    const auto pixelAt = [&](engine::Vec3 world) {
        const engine::Vec3 s = camera.WorldToScreenPoint(world);
        const engine::Vec2 p = renderer->ScreenToPixel({s.x, s.y});
        return renderer->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (int r = 0; r < board.rules.nbRows; ++r) {
        for (int c = 0; c < board.rules.nbColumns; ++c) {
            const engine::Vec3 centre = board.origin + engine::Vec3{static_cast<float>(c), static_cast<float>(-r), 0};
            const auto color = static_cast<std::size_t>(board.rules.boardState[r][c].Color());
            EXPECT_TRUE(Near(pixelAt(centre), scene::kPawnColors[color])) << "cell " << r << "," << c;
            EXPECT_TRUE(Near(pixelAt(centre + engine::Vec3{0.5f, 0.5f, 0}), scene::kPlaneColor))
                << "corner of cell " << r << "," << c;
        }
    }
    // The goal counters share the title's band, so its absence is read from the scene, not the pixels.
    EXPECT_FALSE(g.scene().root().Find("Canvas/Title")->activeInHierarchy());
}

// A returning player starts on the home screen: the title's letters stand out along its line, and the plate
// holds no stones.
TEST(StartScreen, AReturningPlayerSeesTheTitleOverAnEmptyPlate) {
    testing_support::TestPlatform device;
    const GameConfig config{.seed = 11, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = &device.platform,
                            .clockNow = testing_support::kMondayAfternoon, .localeFolder = {}, .systemLanguages = {}, .language = {}};
    PlayerData returning = NewProfile(testing_support::kMondayAfternoon);
    returning.level = 2;
    std::filesystem::create_directories(device.platform.filesDirectory);
    ASSERT_EQ(WriteFileAtomically(device.savePath(), EncodePlayerData(returning)), "");
    Game g(config);
    g.Frame(1.0f / 60);
    auto renderer = Render(g);
    ASSERT_TRUE(renderer);
    EXPECT_GT(TitlePixels(*renderer), 20);
    EXPECT_TRUE(BoardManager::instance->pawnsTrans.empty());
}

}  // namespace
}  // namespace game
