#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class BoxCollider;
class RigidBody;
class Scene;

// Steps the rigid bodies at the scene's fixed step. A non-kinematic body falls along world y and lands, without
// bounce, on the highest solid box below it that overlaps it in x and z: a non-trigger collider without a body, a
// kinematic body, or another body (a falling one carries it down at its own speed). One that overlaps the box
// below is pushed up onto it. Bodies are stepped lowest first, ties in the order they were enabled, so each meets
// the one below where that one already stands this step, and a run repeats bit for bit.
// Positions are read from the nodes every step, so code may move a body at any time. A body's parent should
// not rotate: physics writes only the body's local y.
class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Scene& /*scene*/) {}

    Vec3 gravity{0, -9.81f, 0};  // only y is used: bodies keep their column

    void FixedUpdate(float step) override;
    // Asks for a frame while a non-kinematic body is not at rest, including one that code has just put in the air.
    void ReportActivity(Activity& activity) const override;

    // Enabled colliders on active nodes, in the order they were enabled.
    const std::vector<BoxCollider*>& colliders() const { return colliders_; }

private:
    friend class BoxCollider;
    friend class RigidBody;
    void Register(BoxCollider& collider);
    void Unregister(BoxCollider& collider);
    void Register(RigidBody& body);
    void Unregister(RigidBody& body);

    std::vector<BoxCollider*> colliders_;
    std::vector<RigidBody*> bodies_;
};

}  // namespace engine
