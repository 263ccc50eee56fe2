#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {

// Clicked when the pointer is pressed and released over the node's drawn rect (see UiEvents for who wins), or by
// the keys (see KeyboardFocus).
class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;
    // False for a second place to press an action that a button of its own offers the keys: a click still presses
    // it, Tab passes it by, so one action is one stop.
    bool tabStop = true;

    template <class T>
    void Bind(T& target, void (T::*operation)()) {
        onClick = [&target, operation] { (target.*operation)(); };
    }

    void OnDisable() override;  // a button switched off or destroyed mid-press clicks nothing
};

}  // namespace engine
