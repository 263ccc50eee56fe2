#include "engine/render/window_renderer.h"

#include <SDL.h>

#include "engine/core/scene.h"
#include "engine/render/sdl_painter.h"

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Window* window, std::string& error,
                                                       const RendererOptions& options,
                                                       std::unique_ptr<WindowFrames> frames) {
    if (window == nullptr) {
        error = "no window to draw into";
        return nullptr;
    }
    std::unique_ptr<WindowRenderer> target(new WindowRenderer());
    target->window_ = window;
    target->options_ = options;
    target->sdlFrames_ = frames == nullptr;
    target->frames_ = frames != nullptr ? std::move(frames) : SdlWindowFrames(window);
    if (!target->Fit(error)) return nullptr;
    return target;
}

WindowRenderer::~WindowRenderer() {
    painter_.reset();
    if (own_ != nullptr) SDL_FreeSurface(own_);
    frames_.reset();  // before the window it shows into goes
}

bool WindowRenderer::Fit(std::string& error) {
    SDL_Surface* shown = frames_->Surface(error);
    if (shown == nullptr && !sdlFrames_) {
        // Frames of the platform's own (shared with a display server across a network, say) that cannot be had
        // leave the window to SDL's surface rather than without a picture.
        frames_ = SdlWindowFrames(window_);
        sdlFrames_ = true;
        error.clear();
        shown = frames_->Surface(error);
    }
    if (shown == nullptr) return false;
    if (painter_ && shown == shown_ && shown->pixels == shownPixels_ && shown->w == width_ && shown->h == height_) {
        return true;
    }
    // The old surface is gone with the old size: nothing may draw into it.
    painter_.reset();
    if (own_ != nullptr) SDL_FreeSurface(own_);
    own_ = nullptr;
    SDL_Surface* own = nullptr;
    if (!SdlPainterDraws(*shown)) {
        own = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (own == nullptr) {
            error = std::string("cannot make a frame the window's size: ") + SDL_GetError();
            return false;
        }
        SDL_SetSurfaceBlendMode(own, SDL_BLENDMODE_NONE);
    }
    auto painter = CreateSdlPainter(own != nullptr ? own : shown, options_, error);
    if (!painter) {
        if (own != nullptr) SDL_FreeSurface(own);
        return false;
    }
    painter_ = std::move(painter);
    own_ = own;
    shown_ = shown;
    shownPixels_ = shown->pixels;
    width_ = shown->w;
    height_ = shown->h;
    damage_.clear();  // the new painter draws every pixel first
    return true;
}

void WindowRenderer::Draw(Scene& scene) {
    std::string error;
    // A failed resize (out of memory) draws nothing until a later frame's try succeeds.
    if (!Fit(error)) return;
    for (const PixelRect& rect : painter_->Draw(scene)) damage_.push_back(rect);
}

void WindowRenderer::Present() {
    if (damage_.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(damage_.size());
    for (const PixelRect& r : damage_) {
        SDL_Rect rect{r.x, r.y, r.width, r.height};
        if (own_ != nullptr) SDL_BlitSurface(own_, &rect, shown_, &rect);
        rects.push_back(rect);
    }
    frames_->Show(rects);
    damage_.clear();
}

void WindowRenderer::Invalidate() {
    if (painter_) painter_->Invalidate();
}

Vec2 WindowRenderer::WindowToScreenPoint(const Scene& scene, int px, int py) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Window coordinates may be coarser than pixels on a high-density display.
    const float sx = windowWidth > 0 ? static_cast<float>(width_) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(height_) / static_cast<float>(windowHeight) : 1.0f;
    const Letterbox box = Letterbox::Fit(scene.screenSize, width_, height_);
    return box.ToScreen({(static_cast<float>(px) + 0.5f) * sx, (static_cast<float>(py) + 0.5f) * sy});
}

}  // namespace engine
