#include "game/profile/desktop_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// What a settings file's text gives: each switch it holds as a boolean, and nothing for anything else, so that
// switch follows its default.
TEST(DesktopSettingsTest, AFileGivesEachSwitchItHoldsAsABooleanAndNothingElse) {
    const std::optional<bool> none;
    const struct {
        const char* text;
        DeviceChoices choices;
    } cases[] = {
        {R"({"pointerPreview":false})", {false, none, none}},
        {R"({"symbols":true,"lessMotion":false})", {none, true, false}},
        {R"({"lessMotion":true,"pointerPreview":true,"symbols":false})", {true, false, true}},
        {R"({"symbols":1,"lessMotion":"yes","pointerPreview":null})", {none, none, none}},
        {R"({"symbols":true,"language":"fr"})", {none, true, none}},
        {R"([true, true, true])", {none, none, none}},
        {R"({"symbols":true)", {none, none, none}},
        {"", {none, none, none}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DesktopSettings::Read(c.text).choices, c.choices);
    }
}

// The language kept in settings.json: a short string, or nothing (follow the system's) for anything else.
TEST(DesktopSettingsTest, TheLanguageIsReadWhereItIsAShortStringAndOtherwiseLeftToTheSystem) {
    struct Case {
        std::string json;
        std::string language;
    };
    const std::vector<Case> cases = {
        {R"({"language":"fr","pointerPreview":true})", "fr"},
        {R"({"pointerPreview":false,"language":"de"})", "de"},
        {R"({"pointerPreview":false})", ""},
        {R"({"language":3})", ""},
        {R"({"language":null})", ""},
        {R"({"language":"a-very-long-code"})", ""},
        {R"(["language","fr"])", ""},
        {"{not json", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopSettings::Read(c.json).language, c.language) << c.json;
}

}  // namespace
}  // namespace game
