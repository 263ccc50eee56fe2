#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/letterbox.h"
#include "engine/render/pictures.h"

namespace engine {

// Premultiplied 0xAARRGGBB pixels, top row first.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// 32-bit 0xAARRGGBB rows to draw into, and the rect drawing may touch.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int stride = 0;  // pixels from one row to the next
    PixelRect clip;
};

// A tint as four 0 ... 255 channels.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

PixelImage Premultiplied(const Picture& picture);
// Back to straight alpha, as SDL's blending wants it.
std::vector<std::uint32_t> Straight(const PixelImage& image);

// Resized by bilinear sampling. With borders, a border-wide frame of the source maps to a destBorder-wide frame
// of the result and only the middle stretches, so rounded corners keep their shape.
PixelImage Resample(const PixelImage& source, int width, int height, int sourceBorder = 0, int destBorder = 0);

// The image multiplied by the tint as Composite multiplies it, so composited untinted it lands as the image would
// with the tint.
PixelImage Tinted(const PixelImage& image, Tint tint);
bool IsTinted(Tint tint);
// Draws the image with its top-left corner at (x, y), multiplied by the tint, over what the target holds.
void Composite(const PixelTarget& target, int x, int y, const PixelImage& image, Tint tint);
// Draws the source resized to the rect as Resample resizes it, in one pass and only where the clip lets it: what
// Composite draws of the resampled copy, pixel for pixel, without making the copy.
void CompositeResampled(const PixelTarget& target, const PixelRect& rect, const PixelImage& source, Tint tint,
                        int sourceBorder = 0, int destBorder = 0);
// Fills the rect with the colour, over what the target holds unless it is opaque.
void Fill(const PixelTarget& target, const PixelRect& rect, Tint color);
// Blends straight colours over a run of `count` pixels of one row from column x, those in the clip: at column i each
// channel (red, green, blue, alpha, 0 ... 255) is at[k] + (i - origin) * step[k], rounded.
void BlendRamp(const PixelTarget& target, int x, int y, int count, int origin, const float (&at)[4],
               const float (&step)[4]);

}  // namespace engine
