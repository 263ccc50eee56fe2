#pragma once

#include "engine/core/scene.h"

namespace testing_support {

// A scene on a 1080 x 1920 portrait canvas, the shape a phone game lays out on.
struct PortraitScene : engine::Scene {
    PortraitScene() { screenSize = {1080, 1920}; }
};

}  // namespace testing_support
