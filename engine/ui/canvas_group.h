#pragma once

#include "engine/core/component.h"

namespace engine {

class Node;

// Multiplies the alpha of everything under its node; may also switch its buttons off.
class CanvasGroup final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::CanvasGroup;
    ComponentKind kind() const override { return kKind; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The product of the alphas of the canvas groups on the node and its ancestors.
float EffectiveAlpha(const Node& node);
// False when a canvas group on the node or an ancestor is not interactable or lets the pointer through.
bool InteractableInHierarchy(const Node& node);

}  // namespace engine
