#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/node.h"

namespace game {

class LeaveConfirmPanel;

// A panel over the level. Its buttons act once their bump has shown, and a press that comes while one waits is
// dropped, or the action would run twice.
class LevelPanel : public engine::Component {
public:
    engine::Node* buttonExitLevelRect = nullptr;
    float buttonDelay = 0;
    // On the panels whose exit asks first while leaving loses the level's life.
    LeaveConfirmPanel* leaveConfirm = nullptr;

    bool buttonAlreadyPressed = false;

    engine::Event<> exitRequested;  // the level is given up

    void ButtonExitLevel();

protected:
    void Open();
    // Bumps the button unless a press is already under way; false then.
    bool AcceptPress(engine::Node& button);
    // Takes the press: after the delay the action runs and the panel closes.
    void ActAfterDelay(std::function<void()> action);

private:
    engine::Sequence WaitAndAct(std::function<void()> action);
};

}  // namespace game
