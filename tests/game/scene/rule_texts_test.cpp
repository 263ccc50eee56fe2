/*
 * Keeps the texts that explain the rules in step with the values the game plays by. WithNumbers
 * fills the names in braces, the rules page and the lesson are checked for numbers written by
 * hand, and the lesson's tap pictures are played with the shipped thresholds to see that the
 * drawing agrees with the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/scene/lesson_panels.h"
#include "game/scene/rule_numbers.h"
#include "game/scene/settings_in_game_values.h"
#include "tests/support/rule_texts.h"

namespace game::scene {
namespace {

TEST(RuleNumbers, EachNameInBracesBecomesTheNumberItNames) {
    const RuleNumbers shipped = ShippedRuleNumbers();
    // Differs from the shipped numbers in each value, so a number fixed in the code would show.
    // The largest blast is derived: one less than the first flip, 5 - 1 = 4 here and 7 - 1 = 6 as
    // shipped.
    const RuleNumbers other{{2, 5, 1}, 40, 5, 20, 4};
    struct Case {
        std::string_view text;
        // A reference, so the numbers named in a case must outlive the table.
        const RuleNumbers& numbers;
        std::string filled;
    };
    const Case cases[] = {
        {"A group of {blast} to {largest} blasts", shipped, "A group of 3 to 6 blasts"},
        {"A group of {blast} to {largest} blasts", other, "A group of 2 to 4 blasts"},
        {"From {flip}, again at {again}", shipped, "From 7, again at 4"},
        {"From {flip}, again at {again}", other, "From 5, again at 1"},
        {"{bonusPrice} {continueMoves} {lifeMinutes} {maxLives}", shipped, "50 3 30 5"},
        {"{bonusPrice} {continueMoves} {lifeMinutes} {maxLives}", other, "40 5 20 4"},
        {"{blast}{blast}", shipped, "33"},
        {"no number", shipped, "no number"},
        {"", shipped, ""},
        // Faults of a text stay in sight.
        {"a {nothing} here", shipped, "a {nothing} here"},
        {"left open {blast", shipped, "left open {blast"},
        {"{} and }{", shipped, "{} and }{"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithNumbers(c.text, c.numbers), c.filled) << c.text;
}

// Every text that states a rule takes its numbers from the values the game plays by (the tips' in their own test).
TEST(RuleNumbers, NoTextOfTheRulesPageOrTheLessonWritesANumberOfItsOwn) {
    // The raw texts are checked, before WithNumbers puts any digits into them.
    for (const Rule& rule : kRules) {
        testing_support::ExpectOnlyNamedNumbers(rule.head.text);
        testing_support::ExpectOnlyNamedNumbers(rule.text.text);
    }
    for (const LessonPanel& panel : LessonPanels()) {
        testing_support::ExpectOnlyNamedNumbers(panel.title.text);
        testing_support::ExpectOnlyNamedNumbers(panel.body.text);
    }
}

// The rules page states the thresholds the board plays with.
TEST(RuleNumbers, TheRulesPageSaysWhenAGroupBlastsAndWhenItTurnsOver) {
    // Rules are picked by their place in kRules, so moving a rule on the page means changing the
    // index here.
    const std::string blast = WithNumbers(kRules[1].text.text, {{3, 7, 4}});
    EXPECT_NE(blast.find("A group of 3 to 6 blasts; a smaller one turns back"), std::string::npos) << blast;
    const std::string chains = WithNumbers(kRules[2].text.text, {{3, 7, 4}});
    // Searching backwards from position 0 can match only at the start, so the text has to open
    // with these words.
    EXPECT_EQ(chains.rfind("A group of 7 or more turns over", 0), 0u) << chains;
    EXPECT_NE(chains.find("each time it takes in 4 or more"), std::string::npos) << chains;
}

// A tap picture is played by the rules: what it draws after the arrow is what the board does with that row.
TEST(LessonPictures, EachTapPictureShowsWhatItsPanelSays) {
    const MoveThresholds& t = kMoveThresholds;
    struct Case {
        const char* panel;
        const TapPicture& tap;
        bool accepted;
        std::int32_t finalColor;  // when accepted
    };
    const auto& panels = LessonPanels();
    // The panels are picked by index, and each one picked must have a tap picture, since it is
    // dereferenced here.
    const Case cases[] = {
        {"Blast a group", FlippingStones(), true, 1},
        {panels[2].title.text, *panels[2].tap, false, 0},
        {panels[3].title.text, *panels[3].tap, true, 1},
        {panels[4].title.text, *panels[4].tap, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const MoveResult move = PlayTapPicture(c.tap, t);
        // Stops the test on a mismatch, because the checks below depend on which way the tap went.
        ASSERT_EQ(move.accepted, c.accepted);
        const std::vector<Mark> marks = TapMarks(c.tap, t, 1);
        auto count = [&marks](std::string_view picture) {
            return std::count_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.picture == picture; });
        };
        // Holds for a refused tap too: its row is drawn again after the arrow, so three stones
        // make six circles.
        EXPECT_EQ(count("circle"), static_cast<long>(2 * c.tap.stones.size())) << "the row, and the row after";
        if (!c.accepted) {
            EXPECT_LT(move.group.Size(), t.nbMinForExplosion) << "a refused group is smaller than a blast";
            EXPECT_EQ(count("cross"), 1);
            EXPECT_EQ(count("halo"), 0);
            // A refused tap has no final colour to check, so the 0 in its case is never compared.
            continue;
        }
        EXPECT_EQ(move.finalColor, c.finalColor);
        EXPECT_EQ(move.NbGenerations(), 1) << "drawn as one step: the group blasts as it is";
        EXPECT_GE(move.group.Size(), t.nbMinForExplosion);
        // At the first flip's threshold the group would turn over and chain, which a picture of a
        // single step cannot show. With 3 and 7 as thresholds, 3 to 6 stones fit.
        EXPECT_LT(move.group.Size(), t.nbMinFirstFlip);
        EXPECT_EQ(count("halo"), move.group.Size()) << "every blasted stone glows";
        EXPECT_EQ(count("cross"), 0);
    }
}

}  // namespace
}  // namespace game::scene
