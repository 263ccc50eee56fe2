/*
 * Checks how a message becomes text: numbers grouped in each language's way, named values put into
 * a phrase, and a catalogue's translation chosen by context and plural. Where the catalogue has no
 * entry, the English phrase is used.
 */
#include "game/shared/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The result is dereferenced directly, so the code must be one that FindLanguage knows.
const LanguageLook& Look(const char* code) { return *FindLanguage(code); }

TEST(MessageText, NumbersAreWrittenWithEachLanguagesThousands) {
    struct Case {
        const char* code;
        std::int64_t number;
        std::string written;
    };
    // Spanish leaves four digits ungrouped, so 1990 stays whole while 19900 becomes 19.900. The
    // lowest 64-bit number is included because its positive counterpart does not fit the type.
    const std::vector<Case> cases = {
        {"en", 1990, "1,990"},          {"en", 999, "999"},         {"en", 0, "0"},
        {"en", -1, "-1"},               {"en", 1234567, "1,234,567"},
        {"fr", 1990, "1\u202f990"},     {"fr", 250, "250"},         {"de", 1990, "1.990"},
        {"it", 2000000, "2.000.000"},   {"pt", 1990, "1.990"},      {"es", 1990, "1990"},
        {"es", 19900, "19.900"},        {"de", -12500, "-12.500"},
        {"en", INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.number, Look(c.code)), c.written) << c.code << " " << c.number;
}

TEST(MessageText, APhraseIsFilledWithItsValuesAndOnlyThose) {
    Message level(Tr("Level {level} of {all}, {name}"));
    // A number is formatted for the language, but a string goes in as it is, so "07" keeps its
    // zero. {all} gets no value and stays visible.
    level.With("level", 12).With("name", std::string("07"));
    EXPECT_EQ(English(level), "Level 12 of {all}, 07");
    EXPECT_EQ(English(Message::Number(19900)), "19,900");
    EXPECT_EQ(English(Message::Verbatim("{level}")), "{level}") << "a verbatim text is never filled";
    EXPECT_EQ(English(Message()), "");
}

// Without a catalogue, or where it lacks the text, the game's own English shows, its plural by English's rule.
TEST(MessageText, EnglishIsWhatACatalogueLacks) {
    const Phrase lives = TrCount("{count} life", "{count} lives");
    EXPECT_EQ(English(Message(lives).Count(1)), "1 life");
    EXPECT_EQ(English(Message(lives).Count(0)), "0 lives");
    EXPECT_EQ(English(Message(lives).Count(2)), "2 lives");
    // A context is joined to its text by the \x04 character, and a plural entry is found by its
    // English singular.
    const engine::Catalogue french({{"button\x04Play", {"Jouer"}}, {"{count} life", {"{count} vie", "{count} vies"}}},
                                   *engine::PluralForms::Parse("nplurals=2; plural=(n > 1);").forms);
    EXPECT_EQ(RenderMessage(TrIn("button", "Play"), &french, Look("fr")), "Jouer");
    EXPECT_EQ(RenderMessage(Tr("Play"), &french, Look("fr")), "Play") << "another context, another text";
    // The French rule n > 1 is false for 0 and picks the first form, where English says "0 lives".
    EXPECT_EQ(RenderMessage(Message(lives).Count(0), &french, Look("fr")), "0 vie");
    EXPECT_EQ(RenderMessage(Message(lives).Count(2000), &french, Look("fr")), "2\u202f000 vies");
    EXPECT_EQ(RenderMessage(Tr("Missing"), &french, Look("fr")), "Missing");
}

}  // namespace
}  // namespace game
