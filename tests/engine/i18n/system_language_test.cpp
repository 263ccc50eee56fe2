/*
 * Checks how a two-letter language code is drawn from POSIX locale variables and from a browser's
 * language tag. SystemLanguage asks a callback for each variable, so the tests feed it a map and
 * leave the real environment alone.
 */
#include "engine/i18n/system_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SystemLanguageTest, TheFirstOfLcAllLcMessagesAndLangThatIsSetNamesTheLanguage) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string language;
    };
    // An empty LC_ALL counts as unset and the search goes on to LANG, but "C" is a set value: it
    // ends the search and names no language. An unknown but well-formed code such as zz is passed
    // through, while a path is not.
    const std::vector<Case> cases = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE"}}, "de"},
        {{{"LANG", "pt_BR.utf8@variant"}}, "pt"},
        {{{"LANG", "es"}}, "es"},
        {{{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "it"},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "zz_ZZ"}}, "zz"},
        {{{"LANG", "../../etc"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Answers as getenv does, with null for an unset name; the pointer stays valid because the
        // case outlives the call.
        const std::string language = SystemLanguage([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(language, c.language) << (c.environment.empty() ? "nothing set" : c.environment.begin()->second);
    }
}

TEST(SystemLanguageTest, ABrowsersLanguageTagGivesItsLanguage) {
    EXPECT_EQ(LanguageOfTag("fr-CA"), "fr");
    EXPECT_EQ(LanguageOfTag("DE"), "de");
    EXPECT_EQ(LanguageOfTag("pt-BR"), "pt");
    EXPECT_EQ(LanguageOfTag(""), "");
}

}  // namespace
}  // namespace engine
