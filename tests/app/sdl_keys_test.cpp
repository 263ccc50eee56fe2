/*
 * Checks KeyOf, which turns an SDL key code and its modifier bits into an engine key, or into
 * nothing when there is no key for that code. One table drives the test, so a new mapping needs
 * only a new row. Several codes may share an engine key, as Escape and the back key do, and the
 * last rows must yield nothing.
 */
#include "app/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

TEST(SdlKeys, LettersAndTheSpecialsMapToTheEngineKeys) {
    struct Case {
        SDL_Keycode code;
        std::optional<engine::Key> key;
        // Left out, it means no modifier is held. The rows that set it show that either shift
        // turns Tab into ShiftTab, while control leaves Tab as it is and shift leaves A alone.
        Uint16 modifiers = KMOD_NONE;
    };
    const Case cases[] = {
        {SDLK_a, engine::Key::A},
        {SDLK_n, engine::Key::N},
        {SDLK_r, engine::Key::R},
        {SDLK_s, engine::Key::S},
        {SDLK_z, engine::Key::Z},
        {SDLK_ESCAPE, engine::Key::Escape},
        {SDLK_AC_BACK, engine::Key::Escape},
        {SDLK_SPACE, engine::Key::Space},
        {SDLK_LEFT, engine::Key::Left},
        {SDLK_RIGHT, engine::Key::Right},
        {SDLK_UP, engine::Key::Up},
        {SDLK_DOWN, engine::Key::Down},
        {SDLK_TAB, engine::Key::Tab},
        {SDLK_TAB, engine::Key::ShiftTab, KMOD_LSHIFT},
        {SDLK_TAB, engine::Key::ShiftTab, KMOD_RSHIFT},
        {SDLK_TAB, engine::Key::Tab, KMOD_LCTRL},
        {SDLK_a, engine::Key::A, KMOD_LSHIFT},
        {SDLK_RETURN, engine::Key::Enter},
        {SDLK_KP_ENTER, engine::Key::Enter},
        {SDLK_1, engine::Key::Digit1},
        {SDLK_2, engine::Key::Digit2},
        {SDLK_3, engine::Key::Digit3},
        {SDLK_KP_1, engine::Key::Digit1},
        {SDLK_KP_3, engine::Key::Digit3},
        {SDLK_0, std::nullopt},
        {SDLK_4, std::nullopt},
        {SDLK_KP_4, std::nullopt},
        {SDLK_F1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SDL_GetKeyName(c.code)) + " with modifiers " + std::to_string(c.modifiers));
        EXPECT_EQ(KeyOf(c.code, c.modifiers), c.key);
    }
}

}  // namespace
}  // namespace app
