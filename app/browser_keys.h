#pragma once

#include <optional>
#include <string_view>

#include "engine/core/input.h"

namespace app {

// The modifiers a browser reports with a key press.
struct BrowserModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

// The engine's key for a browser's key value (KeyboardEvent.key: "ArrowLeft", "Enter", " ", "1", ...); none for a
// key the engine does not name, and none while Control, Alt or Meta is held, so the browser's own shortcuts stay
// the browser's. The page keeps from the browser only the presses this names.
std::optional<engine::Key> KeyOfBrowser(std::string_view key, BrowserModifiers modifiers);

}  // namespace app
