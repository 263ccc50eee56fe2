#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/rank_ladder.h"

namespace engine {
class Animator;
}

namespace game {

// The red-star ladder as drawn, in the ranking tab and beside the end-of-level panel: dots, the fill, the counter
// that rides it and the final block past the top. Heights are measured up the content from the fill's foot.
struct LadderView {
    static constexpr float kContentHeight = 18000;
    static constexpr float kContentHeightWithFinalBlock = 19000;
    static constexpr float kFinalGaugeWidth = 460;

    std::array<engine::Image*, kDotCount> dotsImg{};
    std::array<engine::Color, 2> dotsColor{};  // [0] ahead, [1] reached
    engine::RectTransform* fillRect = nullptr;
    engine::Text* starCountTxt = nullptr;
    engine::RectTransform* starCounterRect = nullptr;
    engine::Animator* starCounterAnim = nullptr;
    engine::RectTransform* contentRect = nullptr;
    engine::Node* finalBlock = nullptr;
    engine::Text* chestCountTxt = nullptr;
    engine::Node* chestBrillance = nullptr;
    engine::Text* finalGaugeTxt = nullptr;
    engine::RectTransform* finalGaugeFillRect = nullptr;
    engine::Animator* finalCounterStarAnim = nullptr;
};

void DrawDots(LadderView& view, std::int32_t redStars);
// Returns the fill length drawn.
float DrawGauge(LadderView& view, std::int32_t redStars);
// Hidden at the top; else the count at `height`.
void DrawStarCounter(LadderView& view, std::int32_t redStars, float height);
// The lowest height from `height` up at which a counter standing on the track stays `reach` away from every dot's
// centre, so it never hides a dot or what stands beside one.
float ClearOfDots(float height, float reach);
// Shows or hides the final block and sizes the content for it.
void ShowFinalBlock(LadderView& view, bool shown);
// Returns the chests available.
std::int32_t DrawFinalBlock(LadderView& view, std::int32_t redStars, std::int32_t chestsOpened);

}  // namespace game
