#pragma once

#include "engine/core/math.h"
#include "game/scene/scene_values.h"

// Looks of the plain menu and level screens and of the message line.
namespace game::scene {

using engine::Color;
using engine::Rgb;

// Text sizes a thumb's length away stays readable at: body, then buttons, then headings.
inline constexpr float kScreenFontSize = 52;
inline constexpr float kButtonFontSize = 56;
inline constexpr float kSmallFontSize = 40;  // goal lines, the booster stock, the level controls
inline constexpr float kHeadingFontSize = 72;
inline constexpr Color kScreenTextColor = Rgb(0xf2efe6);
inline constexpr Color kButtonColor = Rgb(0xf0a53a);
inline constexpr Color kButtonTextColor = Rgb(0x1d2b3a);
// Wide enough for "3 more moves" at the button size, tall enough for a thumb.
inline constexpr engine::Vec2 kButtonSize{440, 150};
inline constexpr engine::Vec2 kSmallButtonSize{300, 120};

// Level screen: the top band above the board, the controls below it.
inline constexpr float kLevelTitleY = -60;
inline constexpr float kMovesY = -135;
inline constexpr engine::Vec2 kYellowStarCounterPosition{390, -60};
inline constexpr float kBoostersY = 290;  // from the bottom edge
inline constexpr float kControlsY = 150;
inline constexpr Color kPanelColor = Color{0.08f, 0.12f, 0.18f, 0.92f};
inline constexpr engine::Vec2 kEndPanelSize{860, 560};

// Goal counters: four slots in a row between the moves and the plate, each a picture and its count.
inline constexpr float kGoalCountersY = -265;
inline constexpr float kGoalSlotSpacing = 230;
inline constexpr engine::Vec2 kGoalSlotSize{210, 120};
inline constexpr engine::Vec2 kGoalPictureSize{90, 90};
inline constexpr float kGoalPictureX = -50;  // from the slot's centre; the count sits to its right
inline constexpr float kGoalCountX = 55;
inline constexpr engine::Vec2 kGoalTickSize{70, 70};
inline constexpr engine::Color kGoalTickColor = Rgb(0x7ed957);
inline constexpr engine::Vec2 kSubUnitsBadgeSize{52, 52};  // on the picture's upper right
inline constexpr engine::Vec2 kSubUnitsBadgePosition{-10, 30};
inline constexpr Color kSubUnitsBadgeColor = Rgb(0xd8453a);
inline constexpr float kBadgeFontSize = 28;

// A goal's picture: a disc in its colour for one colour, a ring for a pair, a star for a group goal.
struct GoalLook {
    const char* picture;
    Color color;
};
inline constexpr Color kPairBlackWhiteColor = Rgb(0xb7b4ad);
inline constexpr Color kPairBlueOrangeColor = Rgb(0x9a86b0);
inline constexpr Color kAnyColor = Rgb(0xf2c94c);
inline constexpr GoalLook kGoalLooks[14] = {
    {"circle", kPawnColors[0]}, {"circle", kPawnColors[1]}, {"circle", kPawnColors[2]}, {"circle", kPawnColors[3]},
    {"ring", kPairBlackWhiteColor}, {"ring", kPairBlueOrangeColor}, {"emblem", kAnyColor},
    {"star", kPawnColors[0]}, {"star", kPawnColors[1]}, {"star", kPawnColors[2]}, {"star", kPawnColors[3]},
    {"star", kPairBlackWhiteColor}, {"star", kPairBlueOrangeColor}, {"star", kAnyColor},
};

// Flip gauge: seven dots under the plate, dim until the chain lights them.
inline constexpr float kFlipGaugeY = 470;  // from the bottom edge
inline constexpr float kFlipGaugeDotSpacing = 52;
inline constexpr engine::Vec2 kFlipGaugeDotSize{36, 36};
inline constexpr Color kFlipGaugeDotOff = Color{1, 1, 1, 0.18f};
// The first three dots fill toward the flip; the later four count the next generation.
inline constexpr Color kFlipGaugeDotsOn[7] = {Rgb(0xf2efe6), Rgb(0xf2efe6), Rgb(0xf2efe6), Rgb(0xf2c94c),
                                              Rgb(0xf2c94c), Rgb(0xf2c94c), Rgb(0xf2c94c)};

// Comment bubble: between the gauge and the boosters, with the red star of a clean blast beside it.
inline constexpr float kCommentY = 385;  // from the bottom edge
inline constexpr engine::Vec2 kCommentSize{440, 84};
inline constexpr Color kCommentColor = Color{1, 1, 1, 0.14f};
inline constexpr engine::Vec2 kPlusOneRedStarPosition{270, 0};
inline constexpr engine::Vec2 kPlusOneRedStarSize{70, 70};
inline constexpr Color kRedStarColor = Rgb(0xe0443a);

// Message line: a dark band across most of the width, one line of text.
inline constexpr engine::Vec2 kMessageBoxSize{900, 120};
inline constexpr Color kMessageBoxColor = Color{0.0f, 0.0f, 0.0f, 0.78f};
inline constexpr float kMessageFontSize = 54;
// Long enough to read a short line once, short enough not to stand over the next action.
inline constexpr float kMessageDuration = 1.0f;

}  // namespace game::scene
