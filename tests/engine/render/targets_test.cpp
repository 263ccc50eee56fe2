/*
 * Checks the two places a scene can be drawn to, an offscreen image and an SDL window, and the
 * creation of their renderers. The offscreen tests read back single pixels or decode the PNG, and
 * the creation tests look at font lookup and at what is refused. The window tests run on a fixture
 * that opens a window without a display, and cover both the mapping of window points and the
 * fallback when the frames handed in give no surface.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/render/font_lookup.h"
#include "engine/render/window_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running at the same time out of each other's directories.
// The caller removes the directory.
fs::path TempDir(const char* name) {
    const fs::path dir = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

TEST_F(RenderTest, AnotherAspectGetsBlackBarsAroundTheScreen) {
    std::string error;
    auto square = OffscreenRenderer::Create(300, 300, error);
    ASSERT_TRUE(square) << error;
    square->Draw(scene);
    // 1080 x 1920 into 300 x 300: 168.75 pixels wide, centred.
    EXPECT_TRUE(Near(square->PixelAt(10, 150), Rgb(0x000000)));
    EXPECT_TRUE(Near(square->PixelAt(290, 150), Rgb(0x000000)));
    EXPECT_TRUE(Near(square->PixelAt(150, 150), kBackground));
    // The bars are (300 - 168.75) / 2 = 65.625 pixels wide, so column 67 is the screen's and
    // column 64 still belongs to the bar.
    EXPECT_TRUE(Near(square->PixelAt(67, 150), kBackground));
    EXPECT_TRUE(Near(square->PixelAt(64, 150), Rgb(0x000000)));
}

TEST_F(RenderTest, ThePngHoldsTheImageAtItsSize) {
    renderer->Draw(scene);
    const std::vector<std::uint8_t> png = renderer->Png();
    ASSERT_FALSE(png.empty());

    png_image image;
    // libpng's simplified reader wants the struct zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&image, png.data(), png.size()), 0) << image.message;
    // The format is set after the header is read, which fills it in from the PNG, and before
    // PNG_IMAGE_SIZE, which works the buffer size out from it. RGB gives three bytes a pixel, so
    // the first three below are the top left pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    EXPECT_EQ(image.width, 270u);
    EXPECT_EQ(image.height, 480u);
    EXPECT_EQ(pixels[0], 0x20);
    EXPECT_EQ(pixels[1], 0x30);
    EXPECT_EQ(pixels[2], 0x40);
}

TEST(RendererCreation, NoMatchingFontFailsNamingThePattern) {
    const fs::path empty = TempDir("render-no-fonts");
    RendererOptions options;
    options.fontDirectories = {empty.string()};
    std::string error;
    EXPECT_FALSE(OffscreenRenderer::Create(64, 64, error, options));
    // The pattern is looked for with its quotes, so the message has to name what was searched for
    // and not just say that no font was found.
    EXPECT_NE(error.find("\"sans-serif\""), std::string::npos) << error;
    fs::remove_all(empty);
}

TEST(RendererCreation, FontsComeFromTheGivenDirectoriesAlone) {
    std::string error;
    // With no directories given, the lookup uses the system's fonts, so this test needs one
    // installed. The folder of the font found then serves as a directory known to hold a match.
    const auto system = FindFontFiles({"sans-serif"}, {}, error);
    ASSERT_EQ(system.size(), 1u) << error;
    const fs::path folder = fs::path(system[0]).parent_path();
    const auto own = FindFontFiles({"sans-serif", "sans-serif:bold"}, {folder.string()}, error);
    // One file for each pattern asked for, in place of one for the whole call.
    ASSERT_EQ(own.size(), 2u) << error;
    EXPECT_EQ(fs::path(own[0]).parent_path(), folder);
    RendererOptions options;
    options.fontDirectories = {folder.string()};
    EXPECT_TRUE(OffscreenRenderer::Create(64, 64, error, options)) << error;
}

TEST(RendererCreation, ASizeOfNothingIsRefused) {
    std::string error;
    EXPECT_FALSE(OffscreenRenderer::Create(0, 100, error));
    EXPECT_FALSE(error.empty());
}

// A window on SDL's dummy video driver: no display needed.
class WindowTarget : public testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("render test", 0, 0, 400, 400, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when there may be no window yet.
        // The window goes before the video subsystem it belongs to.
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
};

TEST_F(WindowTarget, DrawsPresentsAndMapsWindowPointsToScreenPoints) {
    std::string error;
    auto renderer = WindowRenderer::Create(window, error);
    ASSERT_TRUE(renderer) << error;
    Scene scene;
    scene.screenSize = {1080, 1920};
    renderer->Draw(scene);
    renderer->Present();
    // 1080 x 1920 into 400 x 400: 225 pixels wide from x 87.5, 0.208 pixels per screen point.
    const Vec2 centre = renderer->WindowToScreenPoint(scene, 199, 199);
    // One window pixel spans 4.8 screen points, so the tolerances here and below stay within about
    // a pixel.
    EXPECT_NEAR(centre.x, 540, 3);
    EXPECT_NEAR(centre.y, 960, 3);
    // Window rows count downwards and screen points upwards, so the last row, 399, comes out near
    // y 0.
    const Vec2 lowerLeft = renderer->WindowToScreenPoint(scene, 88, 399);
    EXPECT_NEAR(lowerLeft.x, 0, 5);
    EXPECT_NEAR(lowerLeft.y, 0, 5);
}

// Frames that can never give a surface, as shared memory with a display server across a network.
class RefusingFrames : public WindowFrames {
public:
    // The renderer takes ownership of this object, so the count is kept in an int of the test's,
    // which must outlive the renderer.
    explicit RefusingFrames(int& asked) : asked_(asked) {}
    SDL_Surface* Surface(std::string& error) override {
        ++asked_;
        error = "no shared memory";
        return nullptr;
    }
    void Show(const std::vector<SDL_Rect>&) override { ADD_FAILURE() << "nothing to show"; }

private:
    int& asked_;
};

TEST_F(WindowTarget, FramesThatGiveNoSurfaceLeaveTheWindowToSdlsOwn) {
    int asked = 0;
    std::string error;
    auto renderer = WindowRenderer::Create(window, error, {}, std::make_unique<RefusingFrames>(asked));
    ASSERT_TRUE(renderer) << error;
    Scene scene;
    scene.screenSize = {1080, 1920};
    renderer->Draw(scene);
    renderer->Present();
    // The second draw shows that the refusal is remembered: asking again would raise the count to
    // 2.
    renderer->Draw(scene);
    EXPECT_EQ(asked, 1) << "asked once, then never again";
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    // The pitch is in bytes, hence the division by 4 to step in 32-bit pixels.
    const auto pixel = [&](int x, int y) { return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x]; };
    // SDL's surface starts as zeros; the painter writes its screen opaque.
    EXPECT_EQ(pixel(200, 200), 0xff000000u);
}

}  // namespace
}  // namespace engine
