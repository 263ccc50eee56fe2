#pragma once

#include "engine/core/component.h"

namespace engine {
class RigidBody;
}

namespace game {

// Pulls its physics body down with a force of its own instead of the world's gravity: the body falls at
// `gravity` over its mass.
class FakeGravity : public engine::Component {
public:
    float gravity = 0;
    engine::RigidBody* rigid = nullptr;

    // The physics applies the force at every step from here on.
    void Start() override;
};

}  // namespace game
