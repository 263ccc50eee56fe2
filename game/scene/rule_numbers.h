#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/board_rules.h"
#include "game/shared/phrase.h"

namespace game::scene {

// The numbers the game's texts state about its rules, each taken from the value the game plays by, so that a
// text never says a number the game does not use.
struct RuleNumbers {
    MoveThresholds moves;
    std::int32_t bonusPrice = 0;
    std::int32_t continueMoves = 0;
    std::int32_t lifeMinutes = 0;
    std::int32_t maxLives = 0;
};
RuleNumbers ShippedRuleNumbers();

// `text` with each of these names in braces replaced by its number:
//   {blast}       the smallest group that blasts
//   {flip}        the smallest group that turns over
//   {largest}     the largest group that blasts without turning over
//   {again}       the fewest stones a turned group must take in to turn again
//   {bonusPrice} {continueMoves} {lifeMinutes} {maxLives}
// Any other name in braces is a fault of the text, and stays as it is for a test to find.
std::string WithNumbers(std::string_view text, const RuleNumbers& numbers = ShippedRuleNumbers());

// The phrase with those numbers as its values, to be shown in the player's language.
Message WithRuleNumbers(Phrase text, const RuleNumbers& numbers = ShippedRuleNumbers());

}  // namespace game::scene
