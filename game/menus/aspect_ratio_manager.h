#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// A value for a 16:9 screen and one for a screen 2.2 times as tall as it is wide.
struct WideTall {
    float wide = 0;
    float tall = 0;
};

// Wide up to 16:9 (r = height / width up to 1.78), Tall at 2.2, straight on between and beyond.
float AspectValue(WideTall value, float r);

// Fits the camera, the board and the flip chain to the screen's shape, at start and whenever the shape changes,
// as a desktop window is resized.
class AspectRatioManager : public engine::Component {
public:
    // Set in the scene.
    WideTall camZ;
    WideTall boardOffsetY;
    WideTall flipChainY;
    engine::Node* cameraTrans = nullptr;
    engine::Node* flipChainTransform = nullptr;  // a UI node: its anchored y

    void Start() override;  // before the flow's start builds the first board
    void Update(float dt) override;

private:
    void Apply(float r);
    engine::Vec2 applied_;
};

}  // namespace game
