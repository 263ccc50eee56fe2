#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// A layout number tuned on two phones: a 1080 x 1920 one, and a tall one of 1080 x 2376.
struct ShapeValue {
    float wide = 0;
    float tall = 0;
};

// The number for a screen `r` times as tall as it is wide. Screens no taller than the first phone take its number;
// taller ones slide along the straight line through both phones, and keep going past the tall one, so a phone
// taller than any we tuned on still gets a sensible layout.
float AspectValue(ShapeValue value, float r);

// Moves the camera, the board and the flip chain to suit the screen's shape. It looks again whenever the shape
// changes, because a desktop window can be resized while the game runs.
class AspectRatioManager : public engine::Component {
public:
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
