#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {

// Clicked when the pointer is pressed and released inside the node's drawn rect.
class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;

    template <class T>
    void Bind(T& target, void (T::*operation)()) {
        onClick = [&target, operation] { (target.*operation)(); };
    }
};

}  // namespace engine
