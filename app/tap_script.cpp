#include "app/tap_script.h"

#include <algorithm>

namespace app {
namespace {

constexpr double kDueSlack = 1e-9;

template <class T>
void SortByTime(std::vector<T>& events) {
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace

TapScript::TapScript(std::vector<ScriptedTap> taps, std::vector<ScriptedKey> keys, std::vector<ScriptedTap> points)
    : taps_(std::move(taps)), keys_(std::move(keys)), points_(std::move(points)) {
    SortByTime(taps_);
    SortByTime(keys_);
    SortByTime(points_);
}

void TapScript::Feed(engine::Input& input, double frameEndTime) {
    const auto due = [frameEndTime](const auto& events, std::size_t next) {
        return next < events.size() && events[next].time <= frameEndTime + kDueSlack;
    };
    // One tap a frame: a press and release in the same frame stand for one touch. One key a frame, likewise.
    if (due(taps_, nextTap_)) input.Tap(taps_[nextTap_++].at);
    if (due(keys_, nextKey_)) input.PressKey(keys_[nextKey_++].key);
    // The mouse rests where it was moved to last.
    while (due(points_, nextPoint_)) input.Hover(points_[nextPoint_++].at);
}

}  // namespace app
