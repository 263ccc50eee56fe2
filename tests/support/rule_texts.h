#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/scene/rule_numbers.h"

namespace testing_support {

// A text of the game that states its rules writes no number out, only names in braces that WithNumbers knows.
inline void ExpectOnlyNamedNumbers(std::string_view text) {
    bool inBraces = false;
    for (const char ch : text) {
        inBraces = ch == '{' || (inBraces && ch != '}');
        EXPECT_FALSE(!inBraces && std::isdigit(static_cast<unsigned char>(ch))) << "a number written out: " << text;
    }
    EXPECT_EQ(game::scene::WithNumbers(text).find('{'), std::string::npos) << "a name WithNumbers lacks: " << text;
}

}  // namespace testing_support
