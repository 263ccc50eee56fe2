#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer_options.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Painter;
class Scene;

// Draws a scene into a window the app owns, through SDL's software renderer: no GPU driver is loaded.
class WindowRenderer {
public:
    // Null, with the reason in `error`, when the window has no drawable surface or the fonts cannot be had.
    static std::unique_ptr<WindowRenderer> Create(SDL_Window* window, std::string& error,
                                                  const RendererOptions& options = {});
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;
    ~WindowRenderer();

    void Draw(Scene& scene);
    void Present();
    // A position in window coordinates, as mouse events give it, as a screen point of the scene last drawn.
    Vec2 WindowToScreenPoint(int px, int py) const;

private:
    WindowRenderer() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    Vec2 screenSize_{1080, 1920};
};

}  // namespace engine
