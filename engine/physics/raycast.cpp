/*
 * Finds the nearest box a ray enters by testing the colliders listed in the scene's PhysicsWorld
 * one by one. Raycast filters by enabled state and layer, Entry moves the ray into the box's local
 * space, and ClipToSlab narrows one parameter interval axis by axis until it is empty or all three
 * axes have passed.
 */
#include "engine/physics/raycast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Narrows [near, far] to where the ray lies between lo and hi on one axis.
bool ClipToSlab(float origin, float direction, float lo, float hi, float& near, float& far) {
    // A ray parallel to the slab stays inside or outside it for its whole length, and dividing by
    // zero is avoided.
    if (direction == 0) return origin >= lo && origin <= hi;
    float t1 = (lo - origin) / direction;
    float t2 = (hi - origin) / direction;
    // Going backwards, the ray meets hi first: from 5 along -1, the slab 0 to 1 gives 5 and 4,
    // swapped to 4 and 5.
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    return near <= far;
}

// Where the ray enters the box. An affine map keeps the ray's parameter, so the distance found in the box's
// local space is the world distance along the unit direction.
std::optional<float> Entry(const BoxCollider& collider, const Ray& ray) {
    const Mat4 toLocal = collider.node().WorldMatrix().AffineInverse();
    const Vec3 o = toLocal.TransformPoint(ray.origin);
    // Left unnormalised on purpose: under a node scale of 2 it is half as long, which keeps the
    // parameter in world units.
    const Vec3 d = toLocal.TransformDirection(ray.direction);
    // A negative size would otherwise put lo above hi.
    const Vec3 half{std::abs(collider.size.x) * 0.5f, std::abs(collider.size.y) * 0.5f,
                    std::abs(collider.size.z) * 0.5f};
    const Vec3 lo = collider.center - half, hi = collider.center + half;
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    const bool crosses = ClipToSlab(o.x, d.x, lo.x, hi.x, near, far) && ClipToSlab(o.y, d.y, lo.y, hi.y, near, far) &&
                         ClipToSlab(o.z, d.z, lo.z, hi.z, near, far);
    // A negative entry means the ray starts inside the box or beyond it.
    if (!crosses || near < 0) return std::nullopt;
    return near;
}

// The range is tested first because shifting by a negative count is undefined.
bool InMask(int layer, LayerMask mask) { return layer >= 0 && layer < 32 && (mask >> layer & 1u) != 0; }

}  // namespace

bool Raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    const PhysicsWorld* world = scene.FindSystem<PhysicsWorld>();
    if (world == nullptr) return false;
    BoxCollider* nearest = nullptr;
    float nearestDistance = 0;
    for (BoxCollider* collider : world->colliders()) {
        if (!collider->enabled || !InMask(collider->node().layer, mask)) continue;
        const std::optional<float> distance = Entry(*collider, ray);
        // With equal distances the collider listed first wins.
        if (distance && *distance <= maxDistance && (nearest == nullptr || *distance < nearestDistance)) {
            nearest = collider;
            nearestDistance = *distance;
        }
    }
    if (nearest == nullptr) return false;
    hit = {&nearest->node(), nearest, ray.GetPoint(nearestDistance), nearestDistance};
    return true;
}

}  // namespace engine
