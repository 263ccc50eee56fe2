#pragma once

#include "engine/core/math.h"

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

// Home screen, below the title.
inline constexpr float kHomeLevelY = -480;
inline constexpr float kHomeCountersY = -620;
inline constexpr float kHomePlayY = 460;    // from the bottom edge
inline constexpr float kHomeBonusY = 290;
inline constexpr float kHomeRefillY = 120;

// Level screen: the top band above the board, the controls below it.
inline constexpr float kLevelTitleY = -70;
inline constexpr float kMovesY = -150;
inline constexpr float kFirstGoalY = -220;
inline constexpr float kGoalSpacing = 50;  // four goal lines end above the plate
inline constexpr float kBoostersY = 330;    // from the bottom edge
inline constexpr float kControlsY = 150;
inline constexpr float kControlsSpacing = 340;
inline constexpr Color kPanelColor = Color{0.08f, 0.12f, 0.18f, 0.92f};
inline constexpr engine::Vec2 kEndPanelSize{860, 560};

// Message line: a dark band across most of the width, one line of text.
inline constexpr engine::Vec2 kMessageBoxSize{900, 120};
inline constexpr Color kMessageBoxColor = Color{0.0f, 0.0f, 0.0f, 0.78f};
inline constexpr float kMessageFontSize = 54;

}  // namespace game::scene
