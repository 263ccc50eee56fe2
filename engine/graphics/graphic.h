#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Anything drawn with a tint: sprites, UI images and texts. Animated colour and alpha tracks write here.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
};

}  // namespace engine
