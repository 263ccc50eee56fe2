#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/offscreen_renderer.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/game.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

bool Near(engine::Color a, engine::Color b) {
    const float tolerance = 2.0f / 255;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The start-up screen as a player sees it: every stone in its cell with the colour of its face, the plate
// between them, the title on top.
TEST(StartScreen, ShowsEachStoneWhereItsCellIsInTheColourOfItsFace) {
    Game g(GameConfig{11, TURNSTONE_SOURCE_DIR "/content", nullptr});
    g.Frame(1.0f / 60);
    std::string error;
    auto renderer = engine::OffscreenRenderer::Create(540, 960, error);
    ASSERT_TRUE(renderer) << error;
    renderer->Draw(g.scene());

    const BoardManager& board = *BoardManager::instance;
    const engine::Camera& camera = *engine::Camera::Main(g.scene());
    const auto pixelAt = [&](engine::Vec3 world) {
        const engine::Vec3 s = camera.WorldToScreenPoint(world);
        const engine::Vec2 p = renderer->ScreenToPixel({s.x, s.y});
        return renderer->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (int r = 0; r < board.nbRows; ++r) {
        for (int c = 0; c < board.nbColumns; ++c) {
            const engine::Vec3 centre = board.origin + engine::Vec3{static_cast<float>(c), static_cast<float>(-r), 0};
            const auto color = static_cast<std::size_t>(board.boardState[r][c].Color());
            EXPECT_TRUE(Near(pixelAt(centre), scene::kPawnColors[color])) << "cell " << r << "," << c;
            EXPECT_TRUE(Near(pixelAt(centre + engine::Vec3{0.5f, 0.5f, 0}), scene::kPlaneColor))
                << "corner of cell " << r << "," << c;
        }
    }
    // The title's letters stand out of the background somewhere along its line.
    int titlePixels = 0;
    const int titleRow = static_cast<int>(renderer->ScreenToPixel({540, 1920 + scene::kTitleY}).y);
    for (int x = 0; x < renderer->width(); ++x) {
        if (Near(renderer->PixelAt(x, titleRow), scene::kTitleColor)) ++titlePixels;
    }
    EXPECT_GT(titlePixels, 20);
}

}  // namespace
}  // namespace game
