#pragma once

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/world/camera.h"

namespace engine {

class BoxCollider;
class Node;
class Scene;

struct RaycastHit {
    Node* node = nullptr;
    BoxCollider* collider = nullptr;
    Vec3 point;
    float distance = 0;  // from the ray's origin
};

// The nearest enabled collider on an active node whose layer is in the mask, triggers included, within
// maxDistance; each box is tested in its node's local space, so it may be rotated and scaled. A ray starting
// inside a box does not hit that box. Writes hit only when it returns true.
bool Raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask);

}  // namespace engine
