#include "engine/render/window_renderer.h"

#include <SDL.h>

#include "engine/core/scene.h"
#include "engine/render/sdl_painter.h"

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Window* window, std::string& error,
                                                       const RendererOptions& options) {
    if (window == nullptr) {
        error = "no window to draw into";
        return nullptr;
    }
    // Otherwise SDL may back the window's surface with a GPU texture, loading a driver for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<WindowRenderer> target(new WindowRenderer());
    target->window_ = window;
    target->options_ = options;
    if (!target->Fit(error)) return nullptr;
    return target;
}

WindowRenderer::~WindowRenderer() {
    painter_.reset();
    if (frame_ != nullptr) SDL_FreeSurface(frame_);
}

bool WindowRenderer::Fit(std::string& error) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown == nullptr) {
        error = std::string("the window has no surface to draw on: ") + SDL_GetError();
        return false;
    }
    if (frame_ != nullptr && frame_->w == shown->w && frame_->h == shown->h) return true;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame == nullptr) {
        error = std::string("cannot make a frame the window's size: ") + SDL_GetError();
        return false;
    }
    auto painter = CreateSdlPainter(frame, options_, error);
    if (!painter) {
        SDL_FreeSurface(frame);
        return false;
    }
    painter_ = std::move(painter);
    if (frame_ != nullptr) SDL_FreeSurface(frame_);
    frame_ = frame;
    SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

void WindowRenderer::Draw(Scene& scene) {
    std::string error;
    // A failed resize (out of memory) keeps the old size, shown clipped or with a margin, until the next try.
    Fit(error);
    for (const PixelRect& rect : painter_->Draw(scene)) damage_.push_back(rect);
}

void WindowRenderer::Present() {
    if (damage_.empty()) return;
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown == nullptr) return;
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : damage_) {
        SDL_Rect rect{r.x, r.y, r.width, r.height};
        SDL_BlitSurface(frame_, &rect, shown, &rect);
        rects.push_back({r.x, r.y, r.width, r.height});
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    damage_.clear();
}

void WindowRenderer::Invalidate() { painter_->Invalidate(); }

Vec2 WindowRenderer::WindowToScreenPoint(const Scene& scene, int px, int py) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Window coordinates may be coarser than pixels on a high-density display.
    const float sx = windowWidth > 0 ? static_cast<float>(frame_->w) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(frame_->h) / static_cast<float>(windowHeight) : 1.0f;
    const Letterbox box = Letterbox::Fit(scene.screenSize, frame_->w, frame_->h);
    return box.ToScreen({(static_cast<float>(px) + 0.5f) * sx, (static_cast<float>(py) + 0.5f) * sy});
}

}  // namespace engine
