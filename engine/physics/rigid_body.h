#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider;

// A block of the board that falls in its column. Its extent is the enabled BoxCollider on the same node; without
// one the body is left alone. Physics only ever changes the node's y position.
class RigidBody final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::RigidBody;
    ComponentKind kind() const override { return kKind; }

    bool isKinematic = false;  // held where code puts it, and a support for the bodies above
    bool useGravity = true;
    Vec3 velocity;  // world units per second; only y is used
    float mass = 1;
    Vec3 constantForce;  // pushes the body at every step, as well as gravity; only y is used

    // The collider giving the body its extent, or nullptr when there is none or it is disabled.
    BoxCollider* collider() const;

    void OnEnable() override;
    void OnDisable() override;  // a body switched off comes back still
    void OnDestroy() override;
};

}  // namespace engine
