#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

// The root of a UI tree. It covers the reference canvas of 1080 x 1920 units; higher orders draw on top.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    void Awake() override;  // brings up the pointer dispatch (UiEvents)
};

// The active, enabled canvases from bottom to top: by sortingOrder, ties in tree order. A canvas inside another
// canvas's tree draws as part of that tree. Within a canvas a node draws over its parent and its earlier siblings.
std::vector<Canvas*> CanvasesInDrawOrder(Scene& scene);

}  // namespace engine
