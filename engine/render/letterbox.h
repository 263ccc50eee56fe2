#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

// Integer pixel rectangle, y down from the top-left corner of the target.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

// The first pixel whose centre lies at or after the coordinate: shapes cover the pixels whose centres they hold.
inline int PixelEdge(float coordinate) { return static_cast<int>(std::ceil(coordinate - 0.5f)); }

// The scene's screen fitted into a target of other proportions: centred, aspect kept, black bars around.
// The one place where y-up screen points and y-down pixels meet.
struct Letterbox {
    Vec2 screenSize;  // screen points
    float scale = 1;              // pixels per screen point
    Vec2 offset;                  // pixel position of the screen's top-left corner

    static Letterbox Fit(Vec2 screenSize, int targetWidth, int targetHeight);

    Vec2 ToPixel(Vec2 screenPoint) const {
        return {offset.x + screenPoint.x * scale, offset.y + (screenSize.y - screenPoint.y) * scale};
    }
    Vec2 ToScreen(Vec2 pixel) const {
        return {(pixel.x - offset.x) / scale, screenSize.y - (pixel.y - offset.y) / scale};
    }
    // A screen rect (lower-left corner, y up) as the whole pixels whose centres it holds.
    PixelRect ToPixels(Rect screenRect) const;
    // The pixels the screen covers; everything outside is bar.
    PixelRect Area() const { return ToPixels({0, 0, screenSize.x, screenSize.y}); }
};

}  // namespace engine
