/*
 * Passes panel buttons through one gate: AcceptPress answers a press, and ActAfterDelay shuts the
 * gate, waits, acts and closes the panel. The exit button may first hand its way out to the
 * confirm panel.
 */
#include "game/interface/level_panel.h"

#include <utility>

#include "game/haptics/local_haptic_manager.h"
#include "game/interface/animation_manager.h"
#include "game/interface/leave_confirm_panel.h"
#include "game/level/level_manager.h"

namespace game {

void LevelPanel::Open() {
    // ActAfterDelay leaves the flag set, so without this reset a reopened panel would refuse its
    // buttons.
    buttonAlreadyPressed = false;
    node().SetActive(true);
}

bool LevelPanel::AcceptPress(engine::Node& button) {
    if (buttonAlreadyPressed) return false;
    LocalHapticManager::instance->ButtonPressed();
    AnimationManager::instance->ButtonBump(button);
    return true;
}

void LevelPanel::ActAfterDelay(std::function<void()> action) {
    buttonAlreadyPressed = true;
    StartSequence(WaitAndAct(std::move(action)));
}

engine::Sequence LevelPanel::WaitAndAct(std::function<void()> action) {
    co_await engine::Wait(buttonDelay);
    action();
    node().SetActive(false);
}

void LevelPanel::ButtonExitLevel() {
    if (!AcceptPress(*buttonExitLevelRect)) return;
    // This branch leaves buttonAlreadyPressed clear, so the exit button works again after the
    // player chooses to stay.
    if (leaveConfirm != nullptr && LevelManager::instance->LeavingCostsLife()) {
        leaveConfirm->Ask(
            [this] {
                exitRequested.Raise();
                node().SetActive(false);
            },
            buttonExitLevelRect->parent());
        return;
    }
    ActAfterDelay([this] { exitRequested.Raise(); });
}

}  // namespace game
