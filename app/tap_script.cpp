#include "app/tap_script.h"

#include <algorithm>

namespace app {

TapScript::TapScript(std::vector<ScriptedTap> taps) : taps_(std::move(taps)) {
    std::stable_sort(taps_.begin(), taps_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

void TapScript::Feed(engine::Input& input, double frameEndTime) {
    // One tap a frame: a press and release in the same frame stand for one touch.
    if (next_ < taps_.size() && taps_[next_].time <= frameEndTime + 1e-9) input.Tap(taps_[next_++].at);
}

}  // namespace app
