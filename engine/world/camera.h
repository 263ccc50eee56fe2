#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its node's +z. Screen points run from the lower-left corner of the
// scene's screen, in screen points.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Color backgroundColor = Rgb(0x202020);

    static Camera* Main(Scene& scene);

    void Awake() override;
    void OnDestroy() override;

    Ray ScreenPointToRay(Vec2 screenPoint) const;
    // x, y in screen points; z the depth in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Mat4 WorldToCamera() const;
    // Screen points per world unit at depth 1.
    float FocalLength() const;
};

// Which camera is the main one: the first to wake.
struct CameraRegistry : System {
    explicit CameraRegistry(Scene&) {}
    Camera* main = nullptr;
};

}  // namespace engine
