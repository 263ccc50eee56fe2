#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// The root of a UI tree. It covers the reference canvas of 1080 x 1920 units; higher orders draw on top.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;
};

}  // namespace engine
