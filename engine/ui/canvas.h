#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Scene;

// The root of a UI tree. It covers the scene's whole screen canvas; higher orders draw on top.
class Canvas final : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Canvas;
    ComponentKind kind() const override { return kKind; }
    int sortingOrder = 0;

    void Awake() override;  // brings up the pointer's and the keys' dispatch (UiEvents, KeyboardFocus)
};

// The active, enabled canvases from bottom to top: by sortingOrder, ties in tree order. A canvas inside another
// canvas's tree draws as part of that tree. Within a canvas a node draws over its parent and its earlier siblings.
std::vector<Canvas*> CanvasesInDrawOrder(Scene& scene);

}  // namespace engine
