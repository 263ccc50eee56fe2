/*
 * Checks how a gettext Plural-Forms header becomes a rule that picks a form number for a count.
 * PluralForms::Parse gives either the rule or an error, and FormOf then applies the rule to a
 * count. The tests cover real languages' rules, headers that must be refused, and rules that parse
 * but yield no usable form, where English's rule takes over.
 */
#include "engine/i18n/plural_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace engine {
namespace {

// A failed parse is reported with its header and then replaced by the default rule, so the caller
// goes on without reading an empty optional. EXPECT is needed because ASSERT cannot be used in a
// function that returns a value.
PluralForms Parsed(const std::string& header) {
    PluralForms::Parsed parsed = PluralForms::Parse(header);
    EXPECT_TRUE(parsed.forms.has_value()) << header << ": " << parsed.error;
    return parsed.forms.value_or(PluralForms());
}

TEST(PluralFormsTest, EachLanguagesRulePicksItsFormForTheCountsThatTellThemApart) {
    struct Case {
        const char* language;
        std::string header;
        std::array<std::size_t, 5> forms;  // for n = 0, 1, 2, 5, 21
    };
    // In Russian 21 takes form 0, since 21%10 is 1 and 21%100 is not 11, while 5 fails both tests
    // and takes form 2. In Irish 0 misses every range and falls through to form 4.
    const std::vector<Case> cases = {
        {"fr", "nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1}},
        {"de", "nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1}},
        {"pt", "nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1}},
        {"pt_BR", "nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1}},
        {"es", "nplurals=2; plural=n != 1;", {1, 0, 1, 1, 1}},
        {"ru", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {2, 0, 1, 2, 0}},
        {"ga", "nplurals=5; plural=n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 :(n>6 && n<11) ? 3 : 4;", {4, 0, 1, 2, 4}},
        {"ja", "nplurals=1; plural=0;", {0, 0, 0, 0, 0}},
    };
    // The order must match the columns of Case::forms, which are compared by index.
    const std::array<std::uint64_t, 5> counts{0, 1, 2, 5, 21};
    for (const Case& c : cases) {
        const PluralForms forms = Parsed(c.header);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(forms.FormOf(counts[i]), c.forms[i]) << c.language << " n=" << counts[i];
        }
    }
}

TEST(PluralFormsTest, ABrokenOrHostileRuleIsRefusedWithItsReason) {
    struct Case {
        std::string header;
        std::string reason;
    };
    // Leaving out either half of the header gives the same reason. The 200 nested parentheses
    // balance, yet must fail as unparsable and not as too long, so the length limit has to let
    // that header through and stop the 600 '!' one.
    const std::vector<Case> cases = {
        {"plural=(n != 1);", "no nplurals"},
        {"nplurals=2;", "no nplurals"},
        {"nplurals=0; plural=0;", "nplurals is not a count"},
        {"nplurals=1000; plural=n;", "nplurals is not a count"},
        {"nplurals=two; plural=n;", "nplurals is not a count"},
        {"nplurals=2; plural=(n != 1;", "does not parse"},
        {"nplurals=2; plural=n ? 1;", "does not parse"},
        {"nplurals=2; plural=n != 1 + ;", "does not parse"},
        {"nplurals=2; plural=m != 1;", "does not parse"},
        {"nplurals=2; plural=;", "does not parse"},
        {"nplurals=2; plural=n = 1;", "does not parse"},
        {"nplurals=2; plural=" + std::string(200, '(') + "n" + std::string(200, ')') + ";", "does not parse"},
        {"nplurals=2; plural=" + std::string(600, '!') + "n;", "too long"},
    };
    for (const Case& c : cases) {
        const PluralForms::Parsed parsed = PluralForms::Parse(c.header);
        EXPECT_FALSE(parsed.forms.has_value()) << c.header;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.header << ": " << parsed.error;
    }
}

// A rule that parses but cannot give a form (a division by zero, a form past the count) gives English's.
TEST(PluralFormsTest, ARuleThatGivesNoUsableFormFallsBackToEnglishs) {
    const PluralForms divides = Parsed("nplurals=2; plural=n / (n - 1);");
    // 1 / (1 - 1) divides by zero, so English's singular, form 0, is given.
    EXPECT_EQ(divides.FormOf(1), 0u);
    // 2 / (2 - 1) is 2, which is past the last form, 1, so this too is English's answer.
    EXPECT_EQ(divides.FormOf(2), 1u);
    const PluralForms pastTheCount = Parsed("nplurals=2; plural=n;");
    // Form 0 is within the count, so the rule's own answer stands; English would give 1.
    EXPECT_EQ(pastTheCount.FormOf(0), 0u);
    EXPECT_EQ(pastTheCount.FormOf(5), 1u);
    // A default-constructed PluralForms is the English rule the fallbacks above use.
    const PluralForms english;
    EXPECT_EQ(english.count(), 2u);
    EXPECT_EQ(english.FormOf(1), 0u);
    EXPECT_EQ(english.FormOf(0), 1u);
    EXPECT_EQ(english.FormOf(21), 1u);
}

}  // namespace
}  // namespace engine
