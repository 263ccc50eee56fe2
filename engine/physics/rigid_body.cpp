/*
 * Lists the body in the scene's PhysicsWorld while it is enabled, and looks up the box giving its
 * extent afresh on each call.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

BoxCollider* RigidBody::collider() const {
    BoxCollider* box = node().GetComponent<BoxCollider>();
    return box != nullptr && box->enabled ? box : nullptr;
}

void RigidBody::OnEnable() { scene().GetSystem<PhysicsWorld>().Register(*this); }

void RigidBody::OnDisable() {
    velocity = {};
    if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

// After OnDisable this finds nothing left to erase.
void RigidBody::OnDestroy() { OnDisable(); }

}  // namespace engine
