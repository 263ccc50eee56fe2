#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera;

// A camera's WorldToScreenPoint with the parts that hold for a whole frame worked out once: the same arithmetic
// in the same order, so every point lands exactly where the camera says.
struct Projection {
    Mat4 view;
    float focal = 1;  // screen points per world unit at depth 1
    Vec2 half;        // the screen's centre
    float nearClip = 0;
    Vec3 eye;  // the camera's world position

    static Projection Of(const Camera& camera);

    // x, y in screen points; z the depth in front of the camera.
    Vec3 ToScreen(Vec3 world) const {
        const Vec3 p = view.TransformPoint(world);
        if (p.z == 0) return {half.x, half.y, 0};
        const float f = focal / p.z;
        return {half.x + p.x * f, half.y + p.y * f, p.z};
    }
};

}  // namespace engine
