#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/scene/menu_values.h"
#include "game/scene/scene_values.h"

// Looks, places and timings of the red-star ladder (the ranking tab and the end-of-level panel's side ladder),
// the new-rank panel, the reward panel and the bonus levels' progress dots.
namespace game::scene {

// The ladder: the screen height the focus is brought to and the lowest scroll position, so the last steps still
// sit well inside the view.
inline constexpr float kScreenYFocus = 1188;
inline constexpr float kYContentMin = -15623;
inline constexpr float kRankingStarCounterAbove = 500;  // the tab's counter floats over the fill it rides
inline constexpr float kRankingMessageHeight = 500;
// The tab's view starts over the tab bar and ends a little under the top bar, so the track scrolls out of sight
// before it reaches the counters rather than behind them.
inline constexpr float kLadderViewBottom = 220;
inline constexpr float kLadderViewTop = kTopBarFoot + 20;  // from the top edge
inline constexpr float kLadderTrackX = -250;
inline constexpr float kLadderTrackWidth = 56;
inline constexpr engine::Vec2 kLadderDotSize{84, 84};
inline constexpr engine::Vec2 kRankEmblemSize{190, 190};
inline constexpr float kRankEmblemX = -170;  // from the track
inline constexpr float kRankNumeralFontSize = 60;
// The counter rides the fill beside the track, never over a dot, wide enough for "2,000" on one line.
inline constexpr engine::Vec2 kStarCounterSize{230, 96};
inline constexpr float kStarCounterStarSize = 56;
inline constexpr float kStarCounterStarX = -78;
inline constexpr float kStarCounterCountX = 28;
inline constexpr engine::Vec2 kStarCounterCountSize{168, 80};
inline constexpr float kStarCounterFontSize = 44;
// Beside the end panel's track; on the ranks tab it stands on the track, between the dots and their emblems.
inline constexpr float kStarCounterBesideGap = 8;  // from a dot's edge to the counter's
inline constexpr float kStarCounterGap = 10;
inline constexpr Color kLadderTrackColor = Color{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr Color kLadderFillColor = Rgb(0xe0443a);
inline constexpr std::array<Color, 2> kLadderDotsColor{Rgb(0x4a3a58), Rgb(0xffd166)};
// Gold, silver and red read as tiers at a glance.
inline constexpr std::array<Color, 5> kRankEmblemColors{Rgb(0xb07a4a), Rgb(0xc9ced6), Rgb(0xf2c94c), Rgb(0x62c6e8),
                                                       Rgb(0xe0443a)};
inline constexpr Color kRankNumeralColor = Rgb(0x1d2b3a);
// A step's card beside its dot: its units, then its collect button or the tick of a step collected.
inline constexpr float kStepCardX = 180;
inline constexpr engine::Vec2 kStepCardSize{620, 170};
inline constexpr engine::Vec2 kStepUnitSize{86, 86};
inline constexpr float kStepUnitSpacing = 118;
inline constexpr float kStepFirstUnitX = -250;
inline constexpr engine::Vec2 kGetButtonSize{220, 130};
inline constexpr float kGetButtonX = 180;
inline constexpr Color kStepCardColor = Color{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr Color kTickColor = Rgb(0x5fbf5a);
// The final block crowns the ladder: a chest with its count and the gauge to the next one.
inline constexpr float kFinalBlockY = 17700;
inline constexpr engine::Vec2 kFinalBlockSize{900, 900};
inline constexpr engine::Vec2 kFinalChestSize{360, 360};
inline constexpr engine::Vec2 kFinalChestGlowSize{620, 620};
inline constexpr float kFinalGaugeY = -250;
inline constexpr engine::Vec2 kFinalGaugeSize{460, 60};
inline constexpr Color kChestColor = Rgb(0xc98a3a);
inline constexpr Color kChestGlowColor = Rgb(0xffe27a);

// The end-of-level panel: the card on the left, the side ladder on the right, one frame around both. The card
// reads down from its top: the level, "Complete!", the star, up to three marks, then the two buttons, each clear of
// the next.
inline constexpr engine::Vec2 kFinalCardSize{620, 1180};
inline constexpr float kFinalCardX = -200;
inline constexpr engine::Vec2 kSideLadderSize{340, 1180};  // as tall as the card
inline constexpr float kSideLadderX = 345;
inline constexpr float kSideLadderScale = 0.6f;
// The count the player watches climb stays larger than the rest of the side ladder, to be read on a small phone.
inline constexpr float kSideCounterScale = 0.8f;
inline constexpr float kSideLadderTrackX = -60;  // the counter rides on its right
inline constexpr float kFinalCardY = -60;
inline constexpr float kFinalFrameMargin = 35;  // round the card and the ladder, over the board's top edge too
inline constexpr Color kFinalFrameColor = Rgb(0x0c131b);
inline constexpr float kFinalStarY = 210;  // from the card's centre, as the marks
inline constexpr engine::Vec2 kFinalStarSize{230, 230};
inline constexpr std::array<float, 3> kFinalMarksY{38, -58, -154};
inline constexpr float kFinalRanksY = 299;  // from the card's bottom edge, as the next button
inline constexpr float kFinalNextY = 133;
inline constexpr engine::Vec2 kMarkSize{520, 84};  // room for the longer translations of a mark
inline constexpr engine::Vec2 kFinalButtonSize{460, 150};
inline constexpr Color kFirstTryColor = Rgb(0x2f9e6b);
inline constexpr Color kNewRewardColor = Rgb(0xf0a53a);

// The reward panel: up to four units in a row, revealed one by one.
inline constexpr engine::Vec2 kRewardCardSize{960, 760};
inline constexpr float kRewardSlotSpacing = 220;
inline constexpr engine::Vec2 kRewardSlotSize{200, 260};
inline constexpr engine::Vec2 kRewardPictureSize{140, 140};
inline constexpr float kRewardRevealDelay = 0.15f;

// The new-rank panel.
inline constexpr engine::Vec2 kNewRankCardSize{820, 900};
inline constexpr engine::Vec2 kNewRankEmblemSize{340, 340};

// Bonus levels: one dot per stone a one-move chain can reach, one per survival move.
inline constexpr std::size_t kOneMoveDots = 16;
inline constexpr std::size_t kSurvivalDots = 10;
inline constexpr float kBonusDotSpacing = 54;
inline constexpr engine::Vec2 kBonusDotSize{40, 40};
// The dots low in the top panel, each step's star just over its dot and under the header's line, clear of it.
inline constexpr float kBonusDotsBelow = 44;  // under the goal counters' line
inline constexpr engine::Vec2 kBonusMarkSize{56, 56};
inline constexpr float kBonusMarkY = 40;  // over its dot's centre
inline constexpr std::array<Color, 2> kBonusDotsColor{Rgb(0x3a4552), Rgb(0xffd166)};

}  // namespace game::scene
