#pragma once

#include <array>
#include <string_view>

namespace game {

// A language the game speaks: its code (the name of its catalogue), its name in its own words, and how it writes
// the thousands of a number: the separator, and from how many digits it groups at all.
struct LanguageLook {
    const char* code;
    const char* ownName;
    const char* thousands;
    int groupFrom;
    bool offered;  // in the settings' chooser; the long test language is not
};

// English first: the game's own words, and what every other language falls back on.
inline constexpr std::array<LanguageLook, 7> kLanguages = {{
    {"en", "English", ",", 4, true},
    {"fr", "Français", "\u202f", 4, true},  // a narrow no-break space: 1 990
    {"de", "Deutsch", ".", 4, true},
    {"es", "Español", ".", 5, true},  // 1990, but 19.900
    {"it", "Italiano", ".", 4, true},
    {"pt", "Português", ".", 4, true},
    // English made longer, every letter accented: shows where a long translation would not fit.
    {"qps", "Pseudo", ",", 4, false},
}};

// The language of that code, or null.
inline const LanguageLook* FindLanguage(std::string_view code) {
    for (const LanguageLook& look : kLanguages) {
        if (code == look.code) return &look;
    }
    return nullptr;
}

}  // namespace game
