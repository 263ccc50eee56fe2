/*
 * Lists a scene's canvases from bottom to top by walking the node tree, then sorting what it
 * found.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

void CollectCanvases(Node& node, std::vector<Canvas*>& out) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    if (auto* canvas = node.GetComponent<Canvas>()) {
        if (canvas->enabled) out.push_back(canvas);
        // Returns even when this canvas is disabled, so a canvas nested under it is not listed
        // either.
        return;
    }
    for (const auto& child : node.children()) CollectCanvases(*child, out);
}

}  // namespace

void Canvas::Awake() {
    scene().GetSystem<UiEvents>();
    scene().GetSystem<KeyboardFocus>();
}

std::vector<Canvas*> CanvasesInDrawOrder(Scene& scene) {
    std::vector<Canvas*> canvases;
    CollectCanvases(scene.root(), canvases);
    // Must be stable: orders 1, 0, 1 become 0, first 1, second 1.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
