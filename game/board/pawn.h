#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/node.h"

namespace engine {
class Animator;
}

namespace game {

// Turns a pawn's visible body over with a lift toward the camera, and switches its shakes. It holds no
// game state: the board decides which face a cell shows.
class Pawn : public engine::Component {
public:
    engine::Node* meshTrans = nullptr;
    engine::Animator* anim = nullptr;
    float flipDuration = 0;  // set by whoever builds the pawn
    float zMax = 0;
    engine::AnimationCurve zCurve;

    void Awake() override;

    void Flip();
    void DoubleFlip();
    void Shake();
    void ShakeSlow();
    void ShakeHint();
    void StopShaking();
    void ResetPositionRotation();

private:
    engine::Sequence Turn(float initial, float final);
    engine::Sequence FlipAndBack();

    engine::SequenceId flipTurn_ = 0;
    float flipTarget_ = 0;
};

}  // namespace game
