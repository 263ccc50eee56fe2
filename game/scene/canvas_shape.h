#pragma once

#include "engine/core/math.h"

namespace game::scene {

// The canvas a screen of `width` x `height` pixels lays out on: always 1080 units wide, as tall as the screen's
// shape asks from 16:9 up to 2.4:1. A wider screen shows the 16:9 canvas centred at its full height, a taller one
// bars above and below.
engine::Vec2 CanvasFor(int width, int height);

}  // namespace game::scene
