/*
 * Checks KeyOf over a table of SDL key codes, where nullopt stands for a code that has no engine
 * key.
 */
#include "app/sdl_keys.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(SdlKeys, LettersAndTheSpecialsMapToTheEngineKeys) {
    struct Case {
        SDL_Keycode code;
        std::optional<engine::Key> key;
    };
    // Escape and SDLK_AC_BACK, the back key of Android devices, share one engine key, so code that
    // handles Escape serves both.
    const Case cases[] = {
        {SDLK_a, engine::Key::A},
        {SDLK_n, engine::Key::N},
        {SDLK_r, engine::Key::R},
        {SDLK_s, engine::Key::S},
        {SDLK_z, engine::Key::Z},
        {SDLK_ESCAPE, engine::Key::Escape},
        {SDLK_AC_BACK, engine::Key::Escape},
        {SDLK_SPACE, engine::Key::Space},
        {SDLK_0, std::nullopt},
        {SDLK_RETURN, std::nullopt},
        {SDLK_F1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.code));
        EXPECT_EQ(KeyOf(c.code), c.key);
    }
}

}  // namespace
}  // namespace app
