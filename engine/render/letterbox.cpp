/*
 * Works out the scale and offset that centre a screen in a target, and rounds screen rects to
 * whole pixels.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vec2 screenSize, int targetWidth, int targetHeight) {
    Letterbox box;
    box.screenSize = screenSize;
    if (screenSize.x <= 0 || screenSize.y <= 0) return box;
    // The tighter axis decides: 1600 x 900 in 1000 x 1000 gives min(0.625, 1.11) = 0.625, leaving
    // 218.75 pixels above and below.
    box.scale =
        std::min(static_cast<float>(targetWidth) / screenSize.x, static_cast<float>(targetHeight) / screenSize.y);
    box.offset = {(static_cast<float>(targetWidth) - screenSize.x * box.scale) * 0.5f,
                  (static_cast<float>(targetHeight) - screenSize.y * box.scale) * 0.5f};
    return box;
}

PixelRect Letterbox::ToPixels(Rect r) const {
    const Vec2 topLeft = ToPixel({r.x, r.y + r.height});
    const Vec2 bottomRight = ToPixel({r.x + r.width, r.y});
    const int left = PixelEdge(topLeft.x), top = PixelEdge(topLeft.y);
    return {left, top, PixelEdge(bottomRight.x) - left, PixelEdge(bottomRight.y) - top};
}

}  // namespace engine
