#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Letters by their place in the alphabet, then the few other keys a game may ask for.
enum class Key { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Escape, Space };

// This frame's pointer and keys. Positions are screen points: canvas units from the lower-left corner.
struct Input {
    bool pointerDown = false;  // pressed in this frame
    bool pointerUp = false;    // released in this frame
    bool pointerHeld = false;
    Vec2 pointerPosition;
    std::vector<Key> keysDown;

    bool GetKeyDown(Key key) const;

    void Press(Vec2 at);
    void Move(Vec2 to);
    void Release(Vec2 at);
    void PressKey(Key key) { keysDown.push_back(key); }
    void Tap(Vec2 at);  // press and release within one frame
    // The UI keeps a press that lands on it: what reads the pointer after it sees no press in this frame.
    void TakePress() { pointerDown = false; }
    void EndFrame();
};

}  // namespace engine
