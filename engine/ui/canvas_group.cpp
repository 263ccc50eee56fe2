/*
 * Walks from a node up to the root to combine the canvas groups on the way.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/node.h"

namespace engine {

float EffectiveAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        // Two nested groups of 0.5 leave 0.25; with no group the alpha stays 1.
        if (const auto* group = n->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

bool InteractableInHierarchy(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (const auto* group = n->GetComponent<CanvasGroup>()) {
            if (!group->interactable || !group->blocksRaycasts) return false;
        }
    }
    return true;
}

}  // namespace engine
