#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer_options.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Painter;
class Scene;

// Draws a scene into a window the app owns with SDL's software renderer, so no GPU driver is loaded: each frame
// is drawn into an image the window's pixel size, and what changed is copied to the window's own surface.
class WindowRenderer {
public:
    // Null, with the reason in `error`, when the window has no surface to show or the fonts cannot be had.
    static std::unique_ptr<WindowRenderer> Create(SDL_Window* window, std::string& error,
                                                  const RendererOptions& options = {});
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;
    ~WindowRenderer();

    // Redraws what changed since the last frame.
    void Draw(Scene& scene);
    // Shows what the last Draw redrew, nothing when it redrew nothing.
    void Present();
    // The window lost what it showed (uncovered, restored): the next frame is drawn and shown whole.
    void Invalidate();
    // A position in window coordinates, as mouse events give it, as a screen point of the scene.
    Vec2 WindowToScreenPoint(const Scene& scene, int px, int py) const;

private:
    WindowRenderer() = default;
    // A frame the window's current pixel size, made anew when the window is resized.
    bool Fit(std::string& error);

    SDL_Window* window_ = nullptr;
    RendererOptions options_;
    SDL_Surface* frame_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::vector<PixelRect> damage_;  // drawn and not yet shown
};

}  // namespace engine
