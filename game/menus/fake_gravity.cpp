/*
 * Gives the node's physics body a constant downward force; without a body nothing happens.
 */
#include "game/menus/fake_gravity.h"

#include "engine/core/node.h"
#include "engine/physics/rigid_body.h"

namespace game {

void FakeGravity::Start() {
    rigid = node().GetComponent<engine::RigidBody>();
    if (rigid != nullptr) rigid->constantForce = {0, -gravity, 0};
}

}  // namespace game
