#pragma once

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class Button;
class Scene;
class ScrollRect;

// What a press at this screen point would land on: whether UI takes it, the button it would press and the scroll
// rect a drag from there would move, if any.
struct UiHit {
    bool taken = false;
    Button* button = nullptr;
    ScrollRect* scroll = nullptr;
};
UiHit UiAt(Scene& scene, Vec2 at);

// Routes the pointer to the UI before components update: presses and clicks to buttons, drags to scroll rects.
// A press over any UI that takes the pointer is the UI's alone: components updating after it see no press, so a tap
// on a panel or a button never also reaches the world behind it, even when press and release share one frame.
// The press goes to whatever is drawn last under the pointer (see CanvasesInDrawOrder) among: interactable
// buttons, interactable scroll rects, and the rects of canvas groups that block raycasts — such a rect is opaque,
// so a popup panel with a CanvasGroup swallows presses meant for the buttons beneath it. Content outside a scroll
// rect's rect is not hit. A click needs the release (in the same frame or later) over the pressed button, still
// topmost and interactable. A mouse resting over such UI is the UI's in the same way.
class UiEvents : public System {
public:
    // Past this distance from the press point a press inside a scroll rect becomes a drag and clicks nothing.
    static constexpr float kDragThreshold = 20;

    explicit UiEvents(Scene& scene) : scene_(scene) {}

    void EarlyUpdate(float dt) override;

private:
    friend class Button;
    friend class ScrollRect;
    void Forget(const Button& button);
    void Forget(const ScrollRect& scroll);

    // Whether the press landed on UI that takes the pointer.
    bool Press(Vec2 at);
    void Drag(Vec2 at, float dt);
    void Release(Vec2 at);

    Scene& scene_;
    // Both are cleared by their component's OnDisable, so they never dangle.
    Button* pressed_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    Vec2 pressPoint_;
    bool dragging_ = false;
};

}  // namespace engine
