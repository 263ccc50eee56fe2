#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace game {

// Holds a world node where its interface node appears on screen, at a depth of its own, and shows it only while
// the interface node is shown: world decoration that belongs to one screen.
class WorldAnchor : public engine::Component {
public:
    engine::Node* world = nullptr;
    float worldZ = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Follows its interface node, which moves with the screen's shape.
    void LateUpdate(float dt) override;

private:
    void Place();
};

}  // namespace game
