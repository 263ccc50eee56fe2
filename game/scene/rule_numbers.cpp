/*
 * Gathers the numbers the game plays by and puts them under the names its texts use in braces.
 * Both text functions go through Valued, so a plain string and a phrase get the same numbers.
 */
#include "game/scene/rule_numbers.h"

#include "game/rules/prices.h"
#include "game/scene/menu_values.h"
#include "game/shared/message_text.h"

namespace game::scene {
namespace {

// The largest group that does not turn over is one under the first flip: 7 - 1 = 6 as shipped.
Message Valued(Message message, const RuleNumbers& n) {
    return message.With("blast", n.moves.nbMinForExplosion)
        .With("flip", n.moves.nbMinFirstFlip)
        .With("largest", n.moves.nbMinFirstFlip - 1)
        .With("again", n.moves.nbMinNextFlip)
        .With("bonusPrice", n.bonusPrice)
        .With("continueMoves", n.continueMoves)
        .With("lifeMinutes", n.lifeMinutes)
        .With("maxLives", n.maxLives);
}

}  // namespace

// The whole-number division drops a part minute.
RuleNumbers ShippedRuleNumbers() {
    return {kMoveThresholds, kBonusLevelPrice, kContinueMoves,
            static_cast<std::int32_t>(kLivesClock.periodTicks / engine::kTicksPerMinute), kLivesClock.maxLives};
}

std::string WithNumbers(std::string_view text, const RuleNumbers& numbers) {
    return FillValues(text, Valued(Message(), numbers).values, kLanguages[0]);
}

Message WithRuleNumbers(Phrase text, const RuleNumbers& numbers) { return Valued(Message(text), numbers); }

}  // namespace game::scene
