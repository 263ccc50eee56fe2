#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// What a setting is on a 16:9 screen, and on one 2.2 times as tall as it is wide.
struct ShapeValue {
    float wide = 0;
    float tall = 0;
};

// The setting for a screen of height / width r: the 16:9 one up to 1.78, the taller one at 2.2, and on the line
// through the two between and beyond.
float AspectValue(ShapeValue value, float r);

// Fits the camera, the board and the flip chain to the screen's shape, at start and whenever the shape changes,
// as a desktop window is resized.
class AspectRatioManager : public engine::Component {
public:
    // Set in the scene.
    ShapeValue camZ;
    ShapeValue boardOffsetY;
    ShapeValue flipChainY;
    engine::Node* cameraTrans = nullptr;
    engine::Node* flipChainTransform = nullptr;  // a UI node: its anchored y

    void Start() override;  // before the flow's start builds the first board
    void Update(float dt) override;

private:
    void Apply(float r);
    engine::Vec2 applied_;
};

}  // namespace game
