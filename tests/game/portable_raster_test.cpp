#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/offscreen_renderer.h"
#include "game/board/board_manager.h"
#include "game/game.h"

namespace game {
namespace {

// Mean difference of the colour channels, 0 ... 1, of two images of one size.
double MeanDifference(const engine::OffscreenRenderer& a, const engine::OffscreenRenderer& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
        }
    }
    return sum / (a.width() * a.height());
}

// The browser draws with our own triangles and stb_truetype text: the game's screens must look as on the desktop,
// through the lesson's panels onto its board.
TEST(PortableRaster, DrawsTheGamesScreensAsTheDesktopDoes) {
    Game g(GameConfig{.seed = 11, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = nullptr, .clockNow = {}, .localeFolder = {}, .systemLanguages = {}, .language = {}});
    g.FitScreen(540, 960);
    std::string error;
    auto desktop = engine::OffscreenRenderer::Create(540, 960, error);
    ASSERT_TRUE(desktop) << error;
    engine::RendererOptions portable;
    portable.portableRaster = true;
    auto browser = engine::OffscreenRenderer::Create(540, 960, error, portable);
    ASSERT_TRUE(browser) << error;
    const auto compare = [&](const char* moment) {
        desktop->Draw(g.scene());
        browser->Draw(g.scene());
        const double difference = MeanDifference(*desktop, *browser);
        // Only the glyphs' edges differ (hinted by FreeType, not by stb_truetype): about 1 to 3 of 255 on these.
        EXPECT_LT(difference, 5.0 / 255) << moment;
    };
    for (int panel = 0; panel < 2; ++panel) {
        for (int frame = 0; frame < 130; ++frame) g.Frame(1.0f / 60);
        compare(panel == 0 ? "the lesson's first panel" : "its second panel");
        g.scene().input.Tap({540, 1700});
        g.Frame(1.0f / 60);
    }
    for (int frame = 0; frame < 60; ++frame) g.Frame(1.0f / 60);
    compare("the lesson's board");
    ASSERT_FALSE(BoardManager::instance->pawnsTrans.empty());
}

}  // namespace
}  // namespace game
