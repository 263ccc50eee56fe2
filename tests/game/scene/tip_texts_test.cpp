/*
 * Checks that the tips take their numbers from named values, and that the first tip opens with the
 * flip threshold it is given, here 7.
 */
#include <gtest/gtest.h>

#include "game/scene/menu_values.h"
#include "tests/support/rule_texts.h"

namespace game::scene {
namespace {

TEST(TipTexts, NoTipWritesANumberOfItsOwn) {
    for (const TipContent& tip : kTips) {
        testing_support::ExpectOnlyNamedNumbers(tip.heading.text);
        testing_support::ExpectOnlyNamedNumbers(tip.body.text);
    }
}

TEST(TipTexts, TheChainsTipSaysFromHowManyStonesAGroupTurnsOver) {
    EXPECT_EQ(WithNumbers(kTips[0].body.text, {{3, 7, 4}}).rfind("A group of 7 or more turns over", 0), 0u);
}

}  // namespace
}  // namespace game::scene
