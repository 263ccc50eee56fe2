#pragma once

#include "engine/core/component.h"

namespace engine {

// Shows the keys' focus: its node, a picture on a canvas over every other whose rect is the whole screen, stands
// round the focused button a margin out, as the button is drawn (bumps included), and only while one is focused.
class FocusRing : public Component {
public:
    Node* ringGO = nullptr;  // a child of this node with the ring's picture
    float margin = 0;        // canvas units outside the button's rect

    void LateUpdate(float dt) override;
};

}  // namespace engine
