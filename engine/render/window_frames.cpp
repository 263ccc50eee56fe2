#include "engine/render/window_frames.h"

namespace engine {
namespace {

class SdlFrames : public WindowFrames {
public:
    explicit SdlFrames(SDL_Window* window) : window_(window) {
        // Otherwise SDL may back the window's surface with a GPU texture, loading a driver for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    SDL_Surface* Surface(std::string& error) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) error = std::string("the window has no surface to draw on: ") + SDL_GetError();
        return surface;
    }

    void Show(const std::vector<SDL_Rect>& rects) override {
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }

private:
    SDL_Window* window_;
};

}  // namespace

std::unique_ptr<WindowFrames> SdlWindowFrames(SDL_Window* window) { return std::make_unique<SdlFrames>(window); }

}  // namespace engine
