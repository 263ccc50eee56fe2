#include "engine/core/input.h"

#include <algorithm>

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
    if (name == "Escape") return Key::Escape;
    if (name == "Space") return Key::Space;
    if (name.size() != 1) return std::nullopt;
    const char letter = name[0];
    if (letter >= 'A' && letter <= 'Z') return static_cast<Key>(letter - 'A');
    if (letter >= 'a' && letter <= 'z') return static_cast<Key>(letter - 'a');
    return std::nullopt;
}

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

void Input::Tap(Vec2 at) {
    Press(at);
    Release(at);
}

void Input::EndFrame() {
    pointerDown = false;
    pointerUp = false;
    hoverTaken = false;
    keysDown.clear();
}

}  // namespace engine
