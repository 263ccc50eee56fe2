/*
 * Records pointer and key changes until EndFrame clears those that last a single frame; the held
 * state and the position carry over.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace engine {

bool Input::GetKeyDown(Key key) const { return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end(); }

void Input::Press(Vec2 at) {
    pointerDown = true;
    pointerHeld = true;
    pointerPosition = at;
}

void Input::Move(Vec2 to) { pointerPosition = to; }

void Input::Release(Vec2 at) {
    pointerUp = true;
    pointerHeld = false;
    pointerPosition = at;
}

// Leaves pointerDown and pointerUp both true, and pointerHeld false.
void Input::Tap(Vec2 at) {
    Press(at);
    Release(at);
}

void Input::EndFrame() {
    pointerDown = false;
    pointerUp = false;
    keysDown.clear();
}

}  // namespace engine
