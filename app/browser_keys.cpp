/*
 * Translates a browser's key value and held modifiers into at most one engine key, by a linear
 * search of a small fixed table, with Tab handled apart from it.
 */
#include "app/browser_keys.h"

namespace app {
namespace {

struct BrowserKey {
    std::string_view value;
    engine::Key key;
};

// The keypad's Enter and digits report the same values as the main keys.
constexpr BrowserKey kBrowserKeys[] = {
    {"Escape", engine::Key::Escape},    {" ", engine::Key::Space},        {"ArrowLeft", engine::Key::Left},
    {"ArrowRight", engine::Key::Right}, {"ArrowUp", engine::Key::Up},     {"ArrowDown", engine::Key::Down},
    {"Enter", engine::Key::Enter},      {"1", engine::Key::Digit1},       {"2", engine::Key::Digit2},
    {"3", engine::Key::Digit3},
};

}  // namespace

std::optional<engine::Key> KeyOfBrowser(std::string_view key, BrowserModifiers modifiers) {
    if (modifiers.control || modifiers.alt || modifiers.meta) return std::nullopt;
    // Tab stays out of the table because Shift changes its result; for the table's keys Shift is
    // ignored, so Shift+Enter is still Enter.
    if (key == "Tab") return modifiers.shift ? engine::Key::ShiftTab : engine::Key::Tab;
    for (const BrowserKey& named : kBrowserKeys) {
        if (named.value == key) return named.key;
    }
    return std::nullopt;
}

}  // namespace app
