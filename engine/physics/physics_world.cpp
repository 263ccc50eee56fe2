#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "engine/core/node.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Boxes closer than this in x or z only share an edge: neighbouring columns never hold each other up.
constexpr float kOverlap = 1e-4f;
// A body this close above or below its support is resting on it.
constexpr float kContact = 1e-4f;

struct Box {
    Vec3 min{kInfinity, kInfinity, kInfinity};
    Vec3 max{-kInfinity, -kInfinity, -kInfinity};
};

// World-aligned bounds of the collider relative to its node's world position. They do not depend on that
// position, so a body placed on a support sits exactly on it.
Box Extent(const BoxCollider& collider, const Mat4& world) {
    Box box;
    const Vec3 half = collider.size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vec3 p = world.TransformDirection(collider.center + half * sign);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return box;
}

Vec3 Translation(const Mat4& world) { return {world.m[12], world.m[13], world.m[14]}; }

bool OverlapXZ(const Box& a, const Box& b) {
    return a.min.x + kOverlap < b.max.x && b.min.x + kOverlap < a.max.x && a.min.z + kOverlap < b.max.z &&
           b.min.z + kOverlap < a.max.z;
}

struct Moving {
    RigidBody* body;
    Box extent;
    Vec3 position;  // world
    bool solid;

    float Bottom() const { return position.y + extent.min.y; }
    Box WorldBox() const { return {position + extent.min, position + extent.max}; }
};

// Everything the step needs, read from the nodes: what holds bodies up, and the bodies lowest first.
struct Snapshot {
    std::vector<Box> fixed;
    std::vector<Moving> moving;
};

// A disabled body leaves its collider behind as a plain static box.
RigidBody* LiveBody(const Node& node) {
    RigidBody* body = node.GetComponent<RigidBody>();
    return body != nullptr && body->enabled && body->collider() != nullptr ? body : nullptr;
}

Snapshot Take(const std::vector<BoxCollider*>& colliders, const std::vector<RigidBody*>& bodies) {
    Snapshot s;
    for (const BoxCollider* collider : colliders) {
        if (!collider->enabled || collider->isTrigger) continue;
        const RigidBody* body = LiveBody(collider->node());
        if (body != nullptr && !body->isKinematic) continue;
        const Mat4 world = collider->node().WorldMatrix();
        const Box extent = Extent(*collider, world);
        const Vec3 at = Translation(world);
        s.fixed.push_back({at + extent.min, at + extent.max});
    }
    for (RigidBody* body : bodies) {
        if (body->isKinematic || LiveBody(body->node()) != body) continue;
        const BoxCollider& collider = *body->collider();
        const Mat4 world = body->node().WorldMatrix();
        s.moving.push_back({body, Extent(collider, world), Translation(world), !collider.isTrigger});
    }
    std::stable_sort(s.moving.begin(), s.moving.end(),
                     [](const Moving& a, const Moving& b) { return a.Bottom() < b.Bottom(); });
    return s;
}

struct Support {
    float top = -kInfinity;
    float velocity = 0;  // of the support along y
};

// The highest solid top under moving[i]; the bodies before it are below it and already stepped.
Support SupportOf(const Snapshot& s, std::size_t i) {
    const Box self = s.moving[i].WorldBox();
    Support best;
    for (const Box& box : s.fixed) {
        if (box.min.y < self.min.y && box.max.y > best.top && OverlapXZ(box, self)) best = {box.max.y, 0};
    }
    for (std::size_t j = 0; j < i; ++j) {
        const Moving& other = s.moving[j];
        if (!other.solid) continue;
        const Box box = other.WorldBox();
        if (box.max.y > best.top && OverlapXZ(box, self)) best = {box.max.y, other.body->velocity.y};
    }
    return best;
}

void SetWorldY(Node& node, Vec3 world) {
    node.localPosition.y = node.parent() ? node.parent()->WorldMatrix().AffineInverse().TransformPoint(world).y
                                         : world.y;
}

}  // namespace

void PhysicsWorld::FixedUpdate(float step) {
    Snapshot s = Take(colliders_, bodies_);
    for (std::size_t i = 0; i < s.moving.size(); ++i) {
        Moving& m = s.moving[i];
        RigidBody& body = *m.body;
        const Support support = SupportOf(s, i);
        const float pull = (body.useGravity ? gravity.y : 0.0f) + body.constantForce.y / body.mass;
        float velocity = body.velocity.y + pull * step;
        float y = m.position.y + velocity * step;
        if (y + m.extent.min.y <= support.top) {
            y = support.top - m.extent.min.y;
            velocity = std::max(velocity, support.velocity);
        }
        body.velocity.y = velocity;
        if (y == m.position.y) continue;
        m.position.y = y;
        SetWorldY(body.node(), m.position);
    }
}

void PhysicsWorld::ReportActivity(Activity& activity) const {
    const Snapshot s = Take(colliders_, bodies_);
    for (std::size_t i = 0; i < s.moving.size(); ++i) {
        const RigidBody& body = *s.moving[i].body;
        const float gap = s.moving[i].Bottom() - SupportOf(s, i).top;
        const bool pulled = body.useGravity || body.constantForce.y != 0;
        const bool resting = body.velocity.y == 0 && gap >= -kContact && (gap <= kContact || !pulled);
        if (!resting) {
            activity.RequestFrame();
            return;
        }
    }
}

void PhysicsWorld::Register(BoxCollider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(BoxCollider& collider) { std::erase(colliders_, &collider); }

void PhysicsWorld::Register(RigidBody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(RigidBody& body) { std::erase(bodies_, &body); }

}  // namespace engine
