#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rules/level_data.h"
#include "game/shared/level_types.h"

namespace game {

// A picture name and the tint it is drawn with; a goal of two colours lays the right half of the picture over
// it in the second one. Each colour may carry its face's symbol, shown while the player has symbols on.
struct TintedPicture {
    std::string picture;
    engine::Color color;
    std::string half;  // none when empty
    engine::Color halfColor{};
    std::string symbol;  // none when empty
    engine::Color symbolColor{};
    std::string halfSymbol;
    engine::Color halfSymbolColor{};
};

// A row of goal counters: each slot a goal's picture, what is left of it or a tick once it is done, and the
// smallest group that counts for a group goal. The level screen and the continue panel each hold one.
struct GoalCounterSlots {
    std::array<engine::Node*, kGoalCounterSlots> goalCounterTrans{};
    std::array<engine::Image*, kGoalCounterSlots> goalCounterImg{};
    std::array<engine::Image*, kGoalCounterSlots> goalCounterHalfImg{};
    std::array<engine::Image*, kGoalCounterSlots> goalCounterSymbolImg{};
    std::array<engine::Image*, kGoalCounterSlots> goalCounterHalfSymbolImg{};
    // Where a symbol stands: alone, over the middle of the picture, or with a pair, over its own half.
    float symbolSize = 0;
    float pairSymbolSize = 0;
    float pairSymbolX = 0;
    std::array<engine::Text*, kGoalCounterSlots> goalCounterTxt{};
    std::array<engine::Node*, kGoalCounterSlots> goalCounterTick{};
    std::array<engine::Node*, kGoalCounterSlots> goalCounterSubUnits{};
    std::array<engine::Text*, kGoalCounterSlots> goalCounterSubUnitsTxt{};
    std::array<TintedPicture, 14> goalSprite{};  // by Goal value
    std::array<Goal, kGoalCounterSlots> shownGoals{};
    float slotSpacing = 0;  // the shown slots stand this far apart, centred in their row

    // One slot per goal, the spare slots hidden.
    void Show(const std::vector<Goal>& goals, const std::vector<std::int32_t>& goalSubUnits,
              const std::vector<std::int32_t>& nbByGoal);
    // The count left, or the tick once nothing is.
    void ShowLeft(std::size_t slot, std::int32_t left);
    // The goals' symbols shown or hidden as the player has them.
    void ShowSymbols();
};

}  // namespace game
