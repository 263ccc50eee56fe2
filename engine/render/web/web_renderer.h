#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"

namespace engine {

class Painter;
class Scene;

// Draws a scene into a page's canvas: the painter draws into a frame in memory, as on the desktop, and the
// rects it redrew are copied into a WebGL 2 texture that one quad shows whole, so the page shows the same pixels.
class WebRenderer {
public:
    // Null, with the reason in `error`, when the canvas (a CSS selector) gives no WebGL 2 or the fonts cannot be read.
    static std::unique_ptr<WebRenderer> Create(const std::string& canvas, const std::string& regularFont,
                                               const std::string& boldFont, std::string& error);
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;
    ~WebRenderer();

    // The canvas's drawing buffer is this many pixels now; the next frame is drawn whole.
    bool Resize(int width, int height, std::string& error);
    // Redraws what changed and shows it; false when nothing changed, so nothing was drawn.
    bool Draw(Scene& scene);
    // The next frame is drawn and shown whole.
    void Invalidate();
    // A position in canvas pixels as a screen point of the scene.
    Vec2 PixelToScreenPoint(const Scene& scene, float x, float y) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    WebRenderer() = default;
    void Show(const std::vector<PixelRect>& damage);

    std::string fonts_[2];
    int context_ = 0;
    unsigned program_ = 0, texture_ = 0, vertexArray_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
