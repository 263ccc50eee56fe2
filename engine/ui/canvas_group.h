#pragma once

#include "engine/core/component.h"

namespace engine {

// Multiplies the alpha of everything under its node; may also switch its buttons off.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
