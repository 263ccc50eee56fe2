#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Letters by their place in the alphabet, then the few other keys a game may ask for. Tab with Shift held is a key
// of its own, since it goes the other way.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Space, Left, Right, Up, Down, Tab, ShiftTab, Enter, Digit1, Digit2, Digit3
};

// "Escape", "Space", "Left", "Right", "Up", "Down", "Tab", "ShiftTab", "Enter", "1", "2", "3", or one letter in
// either case; none for any other name.
std::optional<Key> KeyNamed(std::string_view name);

// Keys that step through something (the arrows, Tab) go on stepping while held; the others act once a press.
bool RepeatsWhenHeld(Key key);

// This frame's pointer and keys. Positions are screen points: canvas units from the lower-left corner.
struct Input {
    bool pointerDown = false;  // pressed in this frame
    bool pointerUp = false;    // released in this frame
    bool pointerHeld = false;
    Vec2 pointerPosition;
    std::vector<Key> keysDown;
    // Where a mouse rests with no button held, so a screen may show what a click there would do; none on touch or
    // off the window. Kept from frame to frame.
    std::optional<Vec2> hoverPosition;
    bool hoverTaken = false;  // this frame the hover is over UI that would take a click there
    // The pointer was pressed, moved, released or came to rest somewhere else in this frame: the player has gone
    // back to it from the keys.
    bool pointerUsed = false;

    bool GetKeyDown(Key key) const;
    // How many times the key went down in this frame: presses quicker than the frames each count.
    int KeyPresses(Key key) const;

    void Press(Vec2 at);
    void Move(Vec2 to);
    void Release(Vec2 at);
    void PressKey(Key key) { keysDown.push_back(key); }
    // As with a press, a key that has done its work: what reads the keys after it sees it no more this frame.
    void TakeKey(Key key);
    void Tap(Vec2 at);  // press and release within one frame
    // The UI keeps a press that lands on it: what reads the pointer after it sees no press in this frame.
    void TakePress() { pointerDown = false; }
    void Hover(std::optional<Vec2> at);
    // As with a press, what reads the hover after the UI sees none while the UI lies under it.
    void TakeHover() { hoverTaken = true; }
    std::optional<Vec2> HoverBehindUi() const { return hoverTaken ? std::nullopt : hoverPosition; }
    void EndFrame();
};

}  // namespace engine
