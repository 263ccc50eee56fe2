#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace game {

// Turns its node steadily for ever. The angle comes from the time since it started, so a slow frame never drifts
// it; while the window cannot be seen it neither turns nor asks for frames.
class AutoRotate : public engine::Component {
public:
    float speed = 0;     // degrees a second per unit of axis
    engine::Vec3 axis;  // weights per Euler axis

    engine::Node* trans = nullptr;
    engine::Vec3 initRot;
    double refTime = 0;

    void Start() override;
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override;
};

}  // namespace game
