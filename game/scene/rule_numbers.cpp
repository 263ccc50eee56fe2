#include "game/scene/rule_numbers.h"

#include <optional>

#include "game/rules/prices.h"
#include "game/scene/menu_values.h"

namespace game::scene {
namespace {

std::optional<std::int32_t> NumberNamed(std::string_view name, const RuleNumbers& n) {
    if (name == "blast") return n.moves.nbMinForExplosion;
    if (name == "flip") return n.moves.nbMinFirstFlip;
    if (name == "largest") return n.moves.nbMinFirstFlip - 1;
    if (name == "again") return n.moves.nbMinNextFlip;
    if (name == "bonusPrice") return n.bonusPrice;
    if (name == "continueMoves") return n.continueMoves;
    if (name == "lifeMinutes") return n.lifeMinutes;
    if (name == "maxLives") return n.maxLives;
    return std::nullopt;
}

}  // namespace

RuleNumbers ShippedRuleNumbers() {
    return {kMoveThresholds, kBonusLevelPrice, kContinueMoves,
            static_cast<std::int32_t>(kLivesClock.periodTicks / engine::kTicksPerMinute), kLivesClock.maxLives};
}

std::string WithNumbers(std::string_view text, const RuleNumbers& numbers) {
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find('{', from);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        out += text.substr(from, open - from);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (const std::optional<std::int32_t> number = NumberNamed(name, numbers)) {
            out += std::to_string(*number);
        } else {
            out += text.substr(open, close - open + 1);
        }
        from = close + 1;
    }
    out += text.substr(from);
    return out;
}

}  // namespace game::scene
