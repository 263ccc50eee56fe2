/*
 * Draws the red-star ladder from star and chest totals into the view it is handed, keeping nothing
 * between calls. DrawGauge returns the height where the fill ends, and ClearOfDots moves a height
 * off the dots, which gives a caller the height DrawStarCounter takes.
 */
#include "game/interface/ladder_view.h"
#include "game/shared/shown_text.h"

#include <cmath>
#include <string>

namespace game {

void DrawDots(LadderView& view, std::int32_t redStars) {
    for (std::size_t i = 0; i < view.dotsImg.size(); ++i) {
        view.dotsImg[i]->color = view.dotsColor[redStars >= dotSteps[i] ? 1 : 0];
    }
}

float DrawGauge(LadderView& view, std::int32_t redStars) {
    const float length = FillLength(redStars);
    view.fillRect->sizeDelta.y = length;
    return length;
}

void DrawStarCounter(LadderView& view, std::int32_t redStars, float height) {
    engine::Node& counter = view.starCounterRect->node();
    counter.SetActive(redStars < kLadderTop);
    if (redStars >= kLadderTop) return;
    SetText(*view.starCountTxt, Message::Number(redStars));
    view.starCounterRect->anchoredPosition.y = height;
}

float ClearOfDots(float height, float reach) {
    // The dots climb the track in order, so one pass upward settles it.
    for (std::size_t dot = 0; dot < kDotCount; ++dot) {
        const float at = DotHeight(dot);
        // With dots at 100 and 150 and a reach of 40, a height of 90 moves to 140, is then too
        // near the second dot and ends at 190. Exactly reach away counts as clear.
        if (std::abs(height - at) < reach) height = at + reach;
    }
    return height;
}

void ShowFinalBlock(LadderView& view, bool shown) {
    view.finalBlock->SetActive(shown);
    view.contentRect->sizeDelta.y = shown ? LadderView::kContentHeightWithFinalBlock : LadderView::kContentHeight;
}

std::int32_t DrawFinalBlock(LadderView& view, std::int32_t redStars, std::int32_t chestsOpened) {
    const std::int64_t extra = ExtraRedStars(redStars, chestsOpened);
    const std::int32_t chests = ChestCount(redStars, chestsOpened);
    // Only the part of an unfinished chest fills the gauge: if a chest took 10 stars, 23 extra
    // would read 3/10.
    const auto progress = static_cast<std::int32_t>(extra % kRedStarsPerChest);
    view.chestBrillance->SetActive(extra >= kRedStarsPerChest);
    SetText(*view.chestCountTxt, Message::Number(chests));
    SetText(*view.finalGaugeTxt,
            Message(TrIn("mission progress", "{done}/{target}")).With("done", progress).With("target", kRedStarsPerChest));
    // Both are cast before dividing, as whole numbers would give 0 for an unfinished chest.
    view.finalGaugeFillRect->sizeDelta.x =
        static_cast<float>(progress) / static_cast<float>(kRedStarsPerChest) * LadderView::kFinalGaugeWidth;
    return chests;
}

}  // namespace game
