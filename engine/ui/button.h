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

    template <class T>
    void Bind(T& target, void (T::*operation)()) {
        onClick = [&target, operation] { (target.*operation)(); };
    }

    void OnDisable() override;  // a button switched off or destroyed mid-press clicks nothing
};

}  // namespace engine
