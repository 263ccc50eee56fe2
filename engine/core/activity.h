#pragma once

#include <algorithm>
#include <limits>

namespace engine {

// What a frame left running: whether the next frame is needed at once, or else how long the loop may sleep.
struct Activity {
    bool needsFrame = false;
    double wakeIn = std::numeric_limits<double>::infinity();  // seconds from now

    void RequestFrame() { needsFrame = true; }
    void WakeIn(double seconds) { wakeIn = std::min(wakeIn, seconds); }
    bool Idle() const { return !needsFrame; }
};

}  // namespace engine
