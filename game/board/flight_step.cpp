/*
 * Moves a node through world space toward a point and tells whether it has arrived, keeping no
 * state between calls.
 */
#include "game/board/flight_step.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.001f;

}  // namespace

bool StepTowards(engine::Node& node, engine::Vec3 target, float speed, float dt) {
    const engine::Vec3 position = engine::MoveTowards(node.WorldPosition(), target, speed * dt);
    node.SetWorldPosition(position);
    return engine::Length(position - target) < kArrivalDistance;
}

}  // namespace game
