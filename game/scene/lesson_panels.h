#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/rules/board_rules.h"
#include "game/shared/phrase.h"

// What the lesson's and the information screens' panels say and show.
namespace game::scene {

// One shape of a panel's picture: a picture name, its tint, where it stands from the picture's centre and how big
// it is, in stones.
struct Mark {
    const char* picture;
    engine::Color color;
    engine::Vec2 at;
    float size = 1;
};

// A tap shown on a row of stones (PawnColor values): the row, an arrow, and the row as the rules leave it, its
// blasted stones glowing, or a cross when the tap is refused.
struct TapPicture {
    std::vector<std::int32_t> stones;
    std::int32_t tapped = 0;
};

struct LessonPanel {
    Phrase title;
    Phrase body;  // its numbers in braces, see WithRuleNumbers
    std::vector<Mark> picture;
    std::optional<TapPicture> tap;  // drawn after `picture`
};

// The ten panels, in the order the tutorial counts them: the lesson's first seven, then the three levels'
// information screens.
const std::vector<LessonPanel>& LessonPanels();
// The second panel's picture, its own node shown with it.
const TapPicture& FlippingStones();

// The tap played on a board of one row, by the rules the game plays with.
MoveResult PlayTapPicture(const TapPicture& tap, const MoveThresholds& thresholds);
// The picture's shapes, centred on its middle.
std::vector<Mark> TapMarks(const TapPicture& tap, const MoveThresholds& thresholds, float size);

}  // namespace game::scene
