/*
 * Flies an item in two legs, out to a random scatter point and then on to its end, where it
 * reports its increment. Init has to run first, since an item starts out finished and Update
 * passes over it. From then on Update moves it frame by frame until Land ends the flight, on
 * arrival or when called early.
 */
#include "game/interface/item_mover.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/board/flight_step.h"

namespace game {
namespace {

// Closer than this, start and end give no direction to scatter away from.
constexpr float kNoDirection = 0.00001f;
constexpr float kMinScatterFactor = 0.75f;

}  // namespace

void ItemMover::Awake() { trans = &node(); }

void ItemMover::Init(engine::Vec3 startPosition, engine::Vec3 endPosition, CallBack callBack, int incrementByUnit) {
    startPos = startPosition;
    endPos = endPosition;
    instanceCallBack = std::move(callBack);
    increment = incrementByUnit;

    engine::Random& random = scene().random;
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float r = explosionRadius * random.Range(kMinScatterFactor, 1.0f);
    engine::Vec2 offset{std::cos(angle) * r, std::sin(angle) * r};
    if (halfCircle) {
        const engine::Vec3 way = endPos - startPos;
        // With start and end this close the direction is zero, so the offset stays as drawn
        // instead of resting on a division by almost nothing.
        const engine::Vec3 d = engine::Length(way) < kNoDirection ? engine::Vec3{} : engine::Normalized(way);
        // With d (1, 0, 0) and offset (0.6, 0.8), towards is 0.6 and the offset becomes (-0.6,
        // 0.8), just as long but pointing away.
        const float towards = offset.x * d.x + offset.y * d.y;
        // Mirrored across the line perpendicular to the way, so the scatter never heads for the target.
        if (towards > 0) offset = {offset.x - 2 * towards * d.x, offset.y - 2 * towards * d.y};
    }
    middlePos = {startPos.x + offset.x, startPos.y + offset.y, startPos.z + startZOffset};
    currentTarget = middlePos;

    acceleration = acceleration1;
    step = 0;
    finished = false;
    speed = startSpeed;
    node().SetWorldPosition(startPos);
}

void ItemMover::Update(float dt) {
    if (finished) return;
    speed = std::max(speed + acceleration * dt, kMinSpeed);
    if (!StepTowards(*trans, currentTarget, speed, dt)) return;

    // The second leg starts on the next frame and keeps the speed the first one ended with; only
    // the acceleration changes.
    if (step == 0) {
        acceleration = acceleration2;
        step = 1;
        currentTarget = endPos;
        return;
    }
    Land();
}

void ItemMover::Land() {
    if (finished) return;
    // Set before the callback runs, so a Land reached from inside it returns at once and the
    // increment counts once.
    finished = true;
    node().SetWorldPosition(endPos);
    if (instanceCallBack) instanceCallBack(increment);
    node().SetActive(false);
}

void ItemMover::ReportActivity(engine::Activity& activity) const {
    if (!finished) activity.RequestFrame();
}

}  // namespace game
