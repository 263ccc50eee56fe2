/*
 * Lays out the goals in a fixed row of slots and keeps their counts and symbols up to date. Show
 * fills the row and records each slot's goal in shownGoals; ShowSymbols reads that record, so it
 * can redraw the symbols later without the goal list. ShowLeft changes one slot's count alone.
 */
#include "game/interface/goal_counter_slots.h"

#include "engine/ui/rect_transform.h"
#include "game/profile/desktop_settings.h"
#include "game/shared/shown_text.h"

namespace game {

// Both number lists are read at each shown goal's index, so they must be at least as long as the
// shown goals. Goals beyond the last slot are not drawn.
void GoalCounterSlots::Show(const std::vector<Goal>& goals, const std::vector<std::int32_t>& goalSubUnits,
                            const std::vector<std::int32_t>& nbByGoal) {
    for (std::size_t i = 0; i < goalCounterTrans.size(); ++i) {
        goalCounterTrans[i]->SetActive(i < goals.size());
        if (i >= goals.size()) continue;
        // Three goals stand at -1, 0 and 1 times the spacing, two at -0.5 and 0.5. An empty list
        // never gets here, so the unsigned size() - 1 cannot wrap.
        const float centred = static_cast<float>(i) - 0.5f * static_cast<float>(goals.size() - 1);
        goalCounterTrans[i]->GetComponent<engine::RectTransform>()->anchoredPosition.x = slotSpacing * centred;
        const TintedPicture& look = goalSprite[static_cast<std::size_t>(goals[i])];
        goalCounterImg[i]->sprite = look.picture;
        goalCounterImg[i]->color = look.color;
        goalCounterHalfImg[i]->node().SetActive(!look.half.empty());
        goalCounterHalfImg[i]->sprite = look.half;
        goalCounterHalfImg[i]->color = look.halfColor;
        shownGoals[i] = goals[i];
        ShowLeft(i, nbByGoal[i]);
        // Relies on the group goals coming last in Goal, from GroupBlack on.
        const bool group = goals[i] >= Goal::GroupBlack;
        goalCounterSubUnits[i]->SetActive(group);
        if (group) SetText(*goalCounterSubUnitsTxt[i], Message::Number(goalSubUnits[i]));
    }
    ShowSymbols();
}

void GoalCounterSlots::ShowSymbols() {
    const bool on = SymbolsOn();
    for (std::size_t i = 0; i < goalCounterTrans.size(); ++i) {
        const TintedPicture& look = goalSprite[static_cast<std::size_t>(shownGoals[i])];
        const bool pair = !look.halfSymbol.empty();
        const auto place = [&](engine::Image& image, const std::string& picture, engine::Color color, float x) {
            image.node().SetActive(on && !picture.empty());
            image.sprite = picture;
            image.color = color;
            auto& rect = *image.node().GetComponent<engine::RectTransform>();
            rect.anchoredPosition.x = x;
            const float size = pair ? pairSymbolSize : symbolSize;
            rect.sizeDelta = {size, size};
        };
        // Measured from the picture's own x: with pairSymbolX at 20, a pair stands at 20 either
        // side of it, a lone symbol right on it.
        const float centre = goalCounterImg[i]->node().GetComponent<engine::RectTransform>()->anchoredPosition.x;
        place(*goalCounterSymbolImg[i], look.symbol, look.symbolColor, pair ? centre - pairSymbolX : centre);
        place(*goalCounterHalfSymbolImg[i], look.halfSymbol, look.halfSymbolColor, centre + pairSymbolX);
    }
}

void GoalCounterSlots::ShowLeft(std::size_t slot, std::int32_t left) {
    // A count below zero is done too. Number and tick are both set each time, so a slot can go
    // back from tick to number.
    const bool done = left <= 0;
    goalCounterTxt[slot]->node().SetActive(!done);
    goalCounterTick[slot]->SetActive(done);
    if (!done) SetText(*goalCounterTxt[slot], Message::Number(left));
}

}  // namespace game
