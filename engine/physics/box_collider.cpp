/*
 * Lists the collider in the scene's PhysicsWorld from OnEnable until OnDisable or OnDestroy.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"

namespace engine {

void BoxCollider::OnEnable() { scene().GetSystem<PhysicsWorld>().Register(*this); }

void BoxCollider::OnDisable() {
    if (auto* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

// Harmless after OnDisable: erasing an absent pointer does nothing.
void BoxCollider::OnDestroy() { OnDisable(); }

}  // namespace engine
