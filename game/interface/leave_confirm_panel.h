#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "game/interface/level_panel.h"

namespace game {

// Asked before a way out of a level that loses its life, over whatever asked: Leave goes that way a moment after its
// press, as every panel button acts; Stay closes the question at once. A win behind it closes it too, since leaving
// then costs nothing. The plate of a panel that asks steps aside while the question stands, so none of it shows
// round the question, and comes back when the question goes.
class LeaveConfirmPanel : public LevelPanel {
public:
    void Awake() override;

    void Ask(std::function<void()> leave, engine::Node* askingPlate = nullptr);
    bool IsOpen() const { return node().activeSelf(); }
    void ButtonLeave();
    void ButtonStay();

private:
    void BringBackAskingPlate();

    std::function<void()> leave_;
    engine::Node* askingPlate_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
