#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "game/interface/level_panel.h"

namespace game {

// Asked before a way out of a level that loses its life, over whatever asked: Leave goes that way a moment after its
// press, as every panel button acts; Stay closes the question at once. A win behind it closes it too, since leaving
// then costs nothing.
class LeaveConfirmPanel : public LevelPanel {
public:
    void Awake() override;

    void Ask(std::function<void()> leave);
    bool IsOpen() const { return node().activeSelf(); }
    void ButtonLeave();
    void ButtonStay();

private:
    std::function<void()> leave_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
