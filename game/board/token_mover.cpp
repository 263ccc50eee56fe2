#include "game/board/token_mover.h"

#include <cstddef>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/effects/trail.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/board/flight_step.h"
#include "game/profile/desktop_settings.h"

namespace game {
void TokenMover::Awake() {
    trans = &node();
    sR = node().GetComponent<engine::SpriteRenderer>();
    engine::Node* halo = node().Find("Halo");
    haloRenderer = halo ? halo->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::Node* trailNode = node().Find("Trail");
    trail = trailNode ? trailNode->GetComponent<engine::Trail>() : nullptr;
    engine::Node* symbol = node().Find("Symbol");
    symbolRenderer = symbol ? symbol->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void TokenMover::Init(int colorIndex, engine::Vec3 endPos, CallBack callBack, int goalInd, int incrementByUnit) {
    // A token sent again before its switch-off keeps flying.
    StopSequence(std::exchange(switchOff_, 0));
    step = 0;
    finished = false;
    node().SetWorldPosition(startPosition);
    ResetTrail();

    // Range excludes its maximum, so r1 never reaches 1 and r2 never reaches 0: one value in 2^24 missing at each
    // closed end, invisible in play.
    const float r1 = scene().random.Range(-1.0f, 1.0f);
    const float r2 = scene().random.Range(-1.0f, 0.0f);
    middlePosition = startPosition + engine::Vec3{1, 0, 0} * (mult * r1) + engine::Vec3{0, 1, 0} * (mult * r2);
    currentTarget = middlePosition;

    const auto colour = static_cast<std::size_t>(colorIndex);
    if (sR) {
        sR->sprite = sprites[colour];
        sR->color = spriteColor[colour];
    }
    if (haloRenderer) haloRenderer->color = haloColor[colour];
    if (symbolRenderer) {
        symbolRenderer->node().SetActive(SymbolsOn());
        symbolRenderer->sprite = symbolSprites[colour];
        symbolRenderer->color = symbolColor[colour];
    }
    // The trail fades out of the glow's colour, so it reads as the token's own wake.
    if (trail) {
        trail->startColor = haloColor[colour];
        trail->endColor = engine::Color{haloColor[colour].r, haloColor[colour].g, haloColor[colour].b, 0};
    }

    endPosition = endPos;
    instanceCallBack = std::move(callBack);
    increment = incrementByUnit;
    goalIndex = goalInd;
    speed = startSpeed;
    acceleration = acceleration1;
}

void TokenMover::Update(float dt) {
    if (finished) return;
    speed += acceleration * dt;
    if (!StepTowards(*trans, currentTarget, speed, dt)) return;

    if (step == 0) {
        acceleration = acceleration2;
        step = 1;
        currentTarget = endPosition;
        return;
    }
    finished = true;
    if (instanceCallBack) instanceCallBack(goalIndex, increment);
    trans->SetWorldPosition(endPosition);
    switchOff_ = StartSequence(SwitchOffLater());
}

engine::Sequence TokenMover::SwitchOffLater() {
    co_await engine::Wait(switchOffDelay);
    node().SetActive(false);
}

void TokenMover::ResetTrail() {
    if (!trail) return;
    // The trail forgets its points when its node comes back on.
    trail->node().SetActive(false);
    trail->node().SetActive(true);
}

void TokenMover::ReportActivity(engine::Activity& activity) const {
    // The frames of the wait also let the trail run out behind the resting token.
    if (!finished || IsSequenceRunning(switchOff_)) activity.RequestFrame();
}

}  // namespace game
