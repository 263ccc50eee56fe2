/*
 * Holds one way out of the level until the player answers. Ask stores the action and hides the
 * asking plate; leaving, staying or a win each bring the plate back and drop the action.
 */
#include "game/interface/leave_confirm_panel.h"

#include <utility>

#include "game/haptics/local_haptic_manager.h"
#include "game/level/level_manager.h"

namespace game {

void LeaveConfirmPanel::Awake() {
    if (LevelManager* level = LevelManager::instance) {
        // Hidden, it drops a Leave pressed just before the win: the won level is kept, not left.
        subscriptions_.push_back(level->won.Subscribe([this] {
            leave_ = nullptr;
            BringBackAskingPlate();
            node().SetActive(false);
        }));
    }
}

void LeaveConfirmPanel::Ask(std::function<void()> leave, engine::Node* askingPlate) {
    leave_ = std::move(leave);
    // An earlier plate comes back before its pointer is overwritten, or a second Ask would leave
    // it hidden for good.
    BringBackAskingPlate();
    askingPlate_ = askingPlate;
    if (askingPlate_ != nullptr) askingPlate_->SetActive(false);
    Open();
}

void LeaveConfirmPanel::ButtonLeave() {
    if (!AcceptPress(*buttonExitLevelRect)) return;
    ActAfterDelay([this] {
        BringBackAskingPlate();
        // Taken out of leave_ before it runs, so the member is already empty if the action asks
        // again.
        std::exchange(leave_, nullptr)();
    });
}

void LeaveConfirmPanel::ButtonStay() {
    // Once Leave has been accepted, Stay can no longer take it back.
    if (buttonAlreadyPressed) return;
    LocalHapticManager::instance->PanelClosed();
    leave_ = nullptr;
    BringBackAskingPlate();
    node().SetActive(false);
}

void LeaveConfirmPanel::BringBackAskingPlate() {
    if (askingPlate_ != nullptr) std::exchange(askingPlate_, nullptr)->SetActive(true);
}

}  // namespace game
