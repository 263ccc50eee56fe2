#include "engine/render/window_renderer.h"

#include <SDL.h>

#include "engine/core/scene.h"
#include "engine/render/painter.h"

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
    target->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    target->painter_ = Painter::Create(target->renderer_, options, error);
    if (!target->painter_) return nullptr;
    return target;
}

WindowRenderer::~WindowRenderer() {
    painter_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
}

void WindowRenderer::Draw(Scene& scene) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screenSize_ = scene.screenSize;
    painter_->Draw(scene, width, height);
}

void WindowRenderer::Present() { SDL_RenderPresent(renderer_); }

Vec2 WindowRenderer::WindowToScreenPoint(int px, int py) const {
    int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Window coordinates may be coarser than pixels on a high-density display.
    const float sx = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1.0f;
    const Letterbox box = Letterbox::Fit(screenSize_, width, height);
    return box.ToScreen({(static_cast<float>(px) + 0.5f) * sx, (static_cast<float>(py) + 0.5f) * sy});
}

}  // namespace engine
