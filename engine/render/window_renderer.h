#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer_options.h"
#include "engine/render/window_frames.h"

namespace engine {

class Painter;
class Scene;

// Draws a scene into a window the app owns with SDL's software renderer, so no GPU driver is loaded: each frame
// is drawn straight into the window's own surface, and what changed is shown. Only a window whose pixels the
// painter cannot draw gets a frame of its own, copied over as it changes.
class WindowRenderer {
public:
    // Null, with the reason in `error`, when the window has no surface to show or the fonts cannot be had. The
    // frames are drawn where `frames` keeps them, by default and whenever those give no surface in SDL's surface
    // of the window.
    static std::unique_ptr<WindowRenderer> Create(SDL_Window* window, std::string& error,
                                                  const RendererOptions& options = {},
                                                  std::unique_ptr<WindowFrames> frames = nullptr);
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
    // A painter for the window's current surface, made anew when the window is resized.
    bool Fit(std::string& error);

    SDL_Window* window_ = nullptr;
    RendererOptions options_;
    std::unique_ptr<WindowFrames> frames_;
    bool sdlFrames_ = false;        // frames_ is SDL's surface of the window, the last resort
    SDL_Surface* shown_ = nullptr;  // the window's surface the painter was made for
    void* shownPixels_ = nullptr;   // its pixels then: a new surface may come at the old one's address
    int width_ = 0, height_ = 0;    // the surface's pixels, as the painter was made for them
    SDL_Surface* own_ = nullptr;    // ours, only where the window's pixels are of a layout the painter cannot draw
    std::unique_ptr<Painter> painter_;
    std::vector<PixelRect> damage_;  // drawn and not yet shown
};

}  // namespace engine
