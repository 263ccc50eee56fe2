/*
 * Turns a node's position and rotation plus a vertical field of view into the maths between world
 * space and screen points, and keeps track of which camera is the main one. AxesOf gives the
 * node's unit axes, from which both the view matrix and the picking ray are built.
 * WorldToScreenPoint and ScreenPointToRay share FocalLength, so each undoes the other's scaling.
 */
#include "engine/world/camera.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

struct Axes {
    Vec3 right, up, forward;
};

// The camera's own scale does not zoom the view.
Axes AxesOf(const Node& node) {
    const Mat4 world = node.WorldMatrix();
    return {Normalized(world.TransformDirection({1, 0, 0})), Normalized(world.TransformDirection({0, 1, 0})),
            Normalized(world.TransformDirection({0, 0, 1}))};
}

}  // namespace

Camera* Camera::Main(Scene& scene) {
    CameraRegistry* registry = scene.FindSystem<CameraRegistry>();
    return registry ? registry->main : nullptr;
}

void Camera::Awake() {
    auto& registry = scene().GetSystem<CameraRegistry>();
    if (registry.main == nullptr) registry.main = this;
}

// No other camera is promoted here: the slot stays empty until the next camera wakes, and Main
// returns null meanwhile.
void Camera::OnDestroy() {
    auto& registry = scene().GetSystem<CameraRegistry>();
    if (registry.main == this) registry.main = nullptr;
}

// Half the screen height over the tangent of half the angle: a screen 1000 points high at 60
// degrees gives 500 / tan(30°), about 866.
float Camera::FocalLength() const {
    return scene().screenSize.y * 0.5f / std::tan(fieldOfView * 0.5f * kDegToRad);
}

Mat4 Camera::WorldToCamera() const {
    const auto [right, up, forward] = AxesOf(node());
    const Vec3 eye = node().WorldPosition();
    Mat4 view;
    view.m[0] = right.x;
    view.m[4] = right.y;
    view.m[8] = right.z;
    view.m[1] = up.x;
    view.m[5] = up.y;
    view.m[9] = up.z;
    view.m[2] = forward.x;
    view.m[6] = forward.y;
    view.m[10] = forward.z;
    view.m[12] = -Dot(right, eye);
    view.m[13] = -Dot(up, eye);
    view.m[14] = -Dot(forward, eye);
    return view;
}

// Depth 0 has no projection and would divide by zero, so it maps to the screen centre. Behind the
// camera the factor is negative, which mirrors x and y.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 p = WorldToCamera().TransformPoint(world);
    const Vec2 half = scene().screenSize * 0.5f;
    if (p.z == 0) return {half.x, half.y, 0};
    const float f = FocalLength() / p.z;
    return {half.x + p.x * f, half.y + p.y * f, p.z};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec2 half = scene().screenSize * 0.5f;
    const float f = FocalLength();
    const Vec3 local{(screenPoint.x - half.x) / f, (screenPoint.y - half.y) / f, 1};
    const auto [right, up, forward] = AxesOf(node());
    const Vec3 direction = Normalized(right * local.x + up * local.y + forward * local.z);
    // From the near plane, as a touch starts on the glass.
    const Vec3 origin = node().WorldPosition() + direction * (nearClip / Dot(direction, forward));
    return {origin, direction};
}

}  // namespace engine
