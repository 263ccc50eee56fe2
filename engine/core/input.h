#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { R, S, N, Escape, Space };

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
    void EndFrame();
};

}  // namespace engine
