#include "game/profile/desktop_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The language kept in settings.json: a short string, or nothing (follow the system's) for anything else.
TEST(DesktopSettingsFile, TheLanguageIsReadWhereItIsAShortStringAndOtherwiseLeftToTheSystem) {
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
    for (const Case& c : cases) EXPECT_EQ(DesktopSettings::LanguageIn(c.json), c.language) << c.json;
    EXPECT_FALSE(DesktopSettings::PointerPreviewIn(R"({"language":"fr","pointerPreview":false})"));
}

}  // namespace
}  // namespace game
