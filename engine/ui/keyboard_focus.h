#pragma once

#include <vector>

#include "engine/core/system.h"

namespace engine {

class Button;
class Scene;

// The keys' way to the buttons. Tab and Shift+Tab step through the buttons a click could press now (those on top at
// their own centre, so nothing under a dim or a panel that covers it), in reading order: rows from the top, each
// from the left, round from the last to the first. A list's buttons scrolled out of its view are stops too, in the
// list's order at the view's edge, and each scrolls into view as the focus comes to it. Enter or Space presses the
// focused one as a click would. A button
// as large as the screen stands for a tap anywhere: Tab passes it by, and Enter or Space press it while nothing is
// focused. A button that is no tab stop (a second place to press an action) is passed by too. A key that presses a button is taken, so nothing updating after sees it. Using the pointer again drops
// the focus; a button switched off drops it too.
class KeyboardFocus : public System {
public:
    explicit KeyboardFocus(Scene& scene) : scene_(scene) {}

    void EarlyUpdate(float dt) override;

    // The focused button, while a click could press it.
    Button* focused() const;
    void Clear() { focused_ = nullptr; }
    // Tab's stops as the screen stands, in order.
    std::vector<Button*> Stops() const;
    // A key of the screen's own for one button presses it as a click would, if a click could reach it now.
    bool Press(Button& button) const;

private:
    friend class Button;
    void Forget(const Button& button);

    void Step(int direction);
    Button* Catcher() const;

    Scene& scene_;
    Button* focused_ = nullptr;  // cleared by its button's OnDisable, so it never dangles
};

}  // namespace engine
