#pragma once

#include "engine/core/component.h"

namespace engine {

// Shows the keys' focus: its node, a picture on a canvas over every other whose rect is the whole screen, stands
// round the focused button a margin out, as the button is drawn (bumps included), and only while one is focused.
// A button with a FocusMark of its own shows that instead.
class FocusRing : public Component {
public:
    Node* ringGO = nullptr;  // a child of this node with the ring's picture
    float margin = 0;        // canvas units outside the button's rect

    void LateUpdate(float dt) override;
};

// A button's own focus ring, drawn in the button's tree, so what the button holds over its edge (a count's badge)
// stays over the ring instead of under it. On the button's node; its mark shows while the keys focus the button.
class FocusMark : public Component {
public:
    Node* markGO = nullptr;  // a child of the button's node, drawn before what must stand over it

    void LateUpdate(float dt) override;
};

}  // namespace engine
