#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/x11_frames.h"

// Xlib's macros (None, Bool) would break gtest's names: it comes after.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace app {
namespace {

// A window of its own on the X display, when there is one.
class X11Window : public testing::Test {
protected:
    void SetUp() override {
        Display* probe = std::getenv("DISPLAY") != nullptr ? XOpenDisplay(nullptr) : nullptr;
        if (probe == nullptr) GTEST_SKIP() << "no X display";
        XCloseDisplay(probe);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("frames test", 0, 0, 120, 90, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
};

// What is drawn into the shared frame reaches the window once shown, rect by rect, and the next frame is drawn
// into the same pixels only after the server has read them.
TEST_F(X11Window, ShowsTheSharedFramesRects) {
    auto frames = X11SharedFrames(window);
    ASSERT_TRUE(frames);
    std::string error;
    SDL_Surface* surface = frames->Surface(error);
    ASSERT_NE(surface, nullptr) << error;
    EXPECT_EQ(surface->w, 120);
    EXPECT_EQ(surface->h, 90);
    SDL_FillRect(surface, nullptr, 0xff203040u);
    const SDL_Rect marked{10, 20, 30, 40};
    SDL_FillRect(surface, &marked, 0xffc08010u);
    frames->Show({{0, 0, 120, 90}});
    EXPECT_EQ(frames->Surface(error), surface) << "the same size keeps its surface";
    SDL_FillRect(surface, nullptr, 0xffffffffu);  // drawn, never shown

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, 120, 90, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    struct Case {
        int x, y;
        unsigned long pixel;
    };
    for (const Case& c : {Case{5, 5, 0x203040}, Case{10, 20, 0xc08010}, Case{39, 59, 0xc08010}, Case{40, 60, 0x203040}}) {
        EXPECT_EQ(XGetPixel(image, c.x, c.y) & 0xffffff, c.pixel) << c.x << ", " << c.y;
    }
    XDestroyImage(image);
    XCloseDisplay(display);
}

// SDL's dummy driver has no X11 window: SDL's own surface stands in.
TEST(X11Frames, NoneForAWindowNotOnX11) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("frames test", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    EXPECT_EQ(X11SharedFrames(window), nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace app
