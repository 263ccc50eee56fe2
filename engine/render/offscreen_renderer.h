#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer_options.h"

struct SDL_Surface;

namespace engine {

class Painter;
class Scene;

// Draws a scene into a W x H pixel image in memory: no display needed. Pixel (0, 0) is the top-left one.
class OffscreenRenderer {
public:
    // Null, with the reason in `error`, when the surface or the fonts cannot be had.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string& error,
                                                     const RendererOptions& options = {});
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    // Redraws what changed since the last frame; returns the rects drawn, none when nothing changed.
    std::vector<PixelRect> Draw(Scene& scene);
    // The next Draw draws every pixel.
    void Invalidate();
    Color PixelAt(int x, int y) const;  // black outside the image
    // The first row at which the two images differ, -1 when they hold the same pixels.
    int FirstDifferingRow(const OffscreenRenderer& other) const;
    // The image as a PNG file's bytes.
    std::vector<std::uint8_t> Png() const;

    int width() const;
    int height() const;
    // Where a screen point of the last drawn scene lands, in pixels.
    Vec2 ScreenToPixel(Vec2 screenPoint) const;

private:
    OffscreenRenderer() = default;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
