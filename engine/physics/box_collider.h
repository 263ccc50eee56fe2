#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A box in its node's local space. While enabled on an active node it is hit by ray casts and, unless it is a
// trigger, stops falling bodies (see PhysicsWorld).
class BoxCollider final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::BoxCollider;
    ComponentKind kind() const override { return kKind; }

    Vec3 center;
    Vec3 size{1, 1, 1};
    bool isTrigger = false;  // hit by ray casts, never solid

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
