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
            node().SetActive(false);
        }));
    }
}

void LeaveConfirmPanel::Ask(std::function<void()> leave) {
    leave_ = std::move(leave);
    Open();
}

void LeaveConfirmPanel::ButtonLeave() {
    if (!AcceptPress(*buttonExitLevelRect)) return;
    ActAfterDelay([this] { std::exchange(leave_, nullptr)(); });
}

void LeaveConfirmPanel::ButtonStay() {
    if (buttonAlreadyPressed) return;
    LocalHapticManager::instance->PanelClosed();
    leave_ = nullptr;
    node().SetActive(false);
}

}  // namespace game
