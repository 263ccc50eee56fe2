/*
 * Sets the node's angles afresh from the starting angles and the clock, both recorded in Start.
 */
#include "game/menus/auto_rotate.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace game {

void AutoRotate::Start() {
    trans = &node();
    initRot = trans->localEulerAngles;
    refTime = scene().clock.time;
}

void AutoRotate::Update(float) {
    if (trans == nullptr || !scene().shown) return;
    const auto elapsed = static_cast<float>(scene().clock.time - refTime);
    trans->localEulerAngles = initRot + axis * (speed * elapsed);
}

void AutoRotate::ReportActivity(engine::Activity& activity) const {
    // With no speed or an all-zero axis the angles stay as they are, so no frame is requested.
    const bool turns = speed != 0 && (axis.x != 0 || axis.y != 0 || axis.z != 0);
    if (turns && scene().shown) activity.RequestFrame();
}

}  // namespace game
