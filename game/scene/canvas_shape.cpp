#include "game/scene/canvas_shape.h"

#include <algorithm>

#include "game/shared/app_identity.h"

namespace game::scene {
namespace {

// The tallest phones in use; the screen adaptation's values stretch this far and no farther.
constexpr float kTallestRatio = 2.4f;

}  // namespace

engine::Vec2 CanvasFor(int width, int height) {
    const float wide = static_cast<float>(kCanvasWidth);
    const float shortest = static_cast<float>(kCanvasHeight);
    if (width <= 0 || height <= 0) return {wide, shortest};
    const float r = static_cast<float>(height) / static_cast<float>(width);
    return {wide, std::clamp(wide * r, shortest, wide * kTallestRatio)};
}

}  // namespace game::scene
