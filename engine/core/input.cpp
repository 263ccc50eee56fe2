/*
 * Maps key names to keys and records one frame's pointer and key input. Press, Move, Release and
 * Hover update the state as input arrives, readers query it or take keys out of it, and EndFrame
 * then clears what belongs to that frame alone. EndFrame must therefore come after the frame's
 * readers.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace engine {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Escape", Key::Escape}, {"Space", Key::Space}, {"Left", Key::Left},   {"Right", Key::Right},
    {"Up", Key::Up},         {"Down", Key::Down},   {"Tab", Key::Tab},     {"ShiftTab", Key::ShiftTab},
    {"Enter", Key::Enter},   {"1", Key::Digit1},    {"2", Key::Digit2},    {"3", Key::Digit3},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name) return named.key;
    }
    if (name.size() != 1) return std::nullopt;
    const char letter = name[0];
    // Relies on A to Z being the first enumerators in order: 'C' - 'A' is 2, which is Key::C.
    if (letter >= 'A' && letter <= 'Z') return static_cast<Key>(letter - 'A');
    if (letter >= 'a' && letter <= 'z') return static_cast<Key>(letter - 'a');
    return std::nullopt;
}

bool RepeatsWhenHeld(Key key) {
    switch (key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Tab:
        case Key::ShiftTab: return true;
        default: return false;
    }
}

bool Input::GetKeyDown(Key key) const { return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end(); }

int Input::KeyPresses(Key key) const {
    return static_cast<int>(std::count(keysDown.begin(), keysDown.end(), key));
}

// Removes every press of the key, so KeyPresses drops to 0 even after several quick ones.
void Input::TakeKey(Key key) { std::erase(keysDown, key); }

void Input::Press(Vec2 at) {
    pointerDown = true;
    pointerHeld = true;
    pointerPosition = at;
    pointerUsed = true;
}

void Input::Move(Vec2 to) {
    pointerPosition = to;
    pointerUsed = true;
}

void Input::Release(Vec2 at) {
    pointerUp = true;
    pointerHeld = false;
    pointerPosition = at;
    pointerUsed = true;
}

void Input::Hover(std::optional<Vec2> at) {
    // Off the window, or a finger down, is no move of the mouse; coming to rest elsewhere is.
    if (at && at != hoverPosition) pointerUsed = true;
    hoverPosition = at;
}

void Input::Tap(Vec2 at) {
    // Leaves pointerDown and pointerUp both set and pointerHeld false, so readers see both edges
    // in one frame.
    Press(at);
    Release(at);
}

// pointerHeld and both positions survive, since a held button or resting mouse sends nothing new.
void Input::EndFrame() {
    pointerDown = false;
    pointerUp = false;
    hoverTaken = false;
    pointerUsed = false;
    keysDown.clear();
}

}  // namespace engine
