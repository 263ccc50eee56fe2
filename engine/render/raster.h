#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/compositor.h"
#include "engine/render/letterbox.h"

namespace engine {

// The 32-bit 0xAARRGGBB image a painter draws into, top row first.
struct FrameBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // pixels from one row to the next
};

// A corner of a triangle, in pixels; its colour multiplies the texture, or is the colour where there is none.
struct RasterVertex {
    Vec2 position;
    Tint color;
    Vec2 uv;  // 0 ... 1 across the texture
};

// A picture made ready for the raster that made it, and only for that one.
class RasterTexture {
public:
    virtual ~RasterTexture() = default;
};

// What the painter does not write into its frame itself: triangles, and pictures scaled far past the screen.
// Everything lands over the frame's pixels, blended by alpha, within the clip.
class Raster {
public:
    virtual ~Raster() = default;

    // From a premultiplied image; null when it cannot be made.
    virtual std::unique_ptr<RasterTexture> MakeTexture(const PixelImage& image) = 0;
    virtual void SetClip(const PixelRect& clip) = 0;
    // Textured when a texture is given, else in the vertex colours; triangles whose corners are all opaque and
    // untextured replace what lies under them.
    virtual void DrawTriangles(const RasterTexture* texture, const std::vector<RasterVertex>& vertices,
                               const std::vector<int>& indices) = 0;
    virtual void DrawScaled(const RasterTexture& texture, const PixelRect& rect, Tint tint) = 0;
    // Runs what is queued: the painter then writes into the frame directly.
    virtual void Flush() = 0;
};

}  // namespace engine
