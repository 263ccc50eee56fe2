/*
 * Runs KeyOfBrowser over a table of browser key names and modifiers, each row giving the engine
 * key expected, or nullopt where the press is not the game's.
 */
#include "app/browser_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

TEST(BrowserKeys, TheKeysTheGameTakesMapAndTheBrowsersShortcutsStayItsOwn) {
    struct Case {
        const char* key;
        BrowserModifiers modifiers;
        std::optional<engine::Key> expected;
    };
    // Shift turns Tab into ShiftTab but leaves Enter as it is. Names match whole, so " " is the
    // space key while "Spacebar" is refused, and "4" lies just past the digits taken.
    const Case cases[] = {
        {"Escape", {}, engine::Key::Escape},
        {" ", {}, engine::Key::Space},
        {"ArrowLeft", {}, engine::Key::Left},
        {"ArrowRight", {}, engine::Key::Right},
        {"ArrowUp", {}, engine::Key::Up},
        {"ArrowDown", {}, engine::Key::Down},
        {"Tab", {}, engine::Key::Tab},
        {"Tab", {.shift = true}, engine::Key::ShiftTab},
        {"Enter", {}, engine::Key::Enter},
        {"Enter", {.shift = true}, engine::Key::Enter},
        {"1", {}, engine::Key::Digit1},
        {"2", {}, engine::Key::Digit2},
        {"3", {}, engine::Key::Digit3},
        // Control+Tab changes the browser's tab, Alt+Left goes back, Meta+1 picks a tab: never the game's.
        {"Tab", {.control = true}, std::nullopt},
        {"ArrowLeft", {.alt = true}, std::nullopt},
        {"1", {.meta = true}, std::nullopt},
        {"4", {}, std::nullopt},
        {"a", {}, std::nullopt},
        {"Spacebar", {}, std::nullopt},
        {"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The added quotes keep the " " and "" rows readable in a failure's trace.
        SCOPED_TRACE(std::string("\"") + c.key + "\"");
        EXPECT_EQ(KeyOfBrowser(c.key, c.modifiers), c.expected);
    }
}

}  // namespace
}  // namespace app
