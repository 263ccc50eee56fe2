#include "game/board/pawn.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "game/profile/desktop_settings.h"

namespace game {
namespace {

// Angles stay in [-180, 180), so two half-turns come back to the very number they started from.
float Wrapped(float degrees) { return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f); }

}  // namespace

void Pawn::Awake() {
    meshTrans = node().Find("mesh");
    anim = meshTrans ? meshTrans->GetComponent<engine::Animator>() : nullptr;
}

// A flip due in the very frame its last turn ends (its wait and the turn tick in either order) finishes that
// turn first, so the two half-turns always add up to a whole one.
void Pawn::Flip() {
    if (IsSequenceRunning(flipTurn_)) {
        StopSequence(flipTurn_);
        meshTrans->localEulerAngles.x = flipTarget_;
        meshTrans->localPosition = {};
    }
    const float initial = meshTrans->localEulerAngles.x;
    flipTarget_ = Wrapped(initial - 180);
    flipTurn_ = StartSequence(Turn(initial, initial - 180));
}

void Pawn::DoubleFlip() { StartSequence(FlipAndBack()); }

engine::Sequence Pawn::Turn(float initial, float final) {
    float t = 0;
    while (t < flipDuration) {
        meshTrans->localEulerAngles.x = initial + engine::Clamp01(t / flipDuration) * (final - initial);
        meshTrans->localPosition = {0, 0, -zMax * zCurve.Evaluate(t / flipDuration)};
        t += scene().clock.deltaTime;
        co_await engine::NextFrame();
    }
    meshTrans->localEulerAngles.x = Wrapped(final);
    meshTrans->localPosition = {};
}

engine::Sequence Pawn::FlipAndBack() {
    const float initial = meshTrans->localEulerAngles.x;
    co_await Turn(initial, initial - 180);
    co_await Turn(initial - 180, initial);
}

// With less motion the stone stays still: the halo alone says it joins the group, the booster's message alone that a
// target is awaited. The slow sway's phase is drawn all the same, so the game's random draws stay as they were.
void Pawn::Shake() {
    if (!LessMotion()) anim->Play("pawn_shake", 0, 0);
}

void Pawn::ShakeSlow() {
    const float phase = scene().random.Value();
    if (!LessMotion()) anim->Play("pawn_shakeslow", 0, phase);
}

void Pawn::ShakeHint() { anim->Play("pawn_shakehint", 0, 0); }

void Pawn::StopShaking() { anim->Play("pawn_idle", 0, 0); }

void Pawn::ResetPositionRotation() {
    meshTrans->localPosition = {};
    meshTrans->localEulerAngles = {-90, 0, 0};
}

}  // namespace game
