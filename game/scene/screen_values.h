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

// Level screen. The top panel holds the level, the moves and the goal counters; it rests at its fixed height
// (InGameUI::kTopPanelFinalY) just above the board's plate.
inline constexpr engine::Vec2 kTopPanelSize{1040, 320};
inline constexpr Color kTopPanelColor = Rgb(0x2a3b4f);
// Low on the screen, over the board: the panel is seen to come up from behind the play.
inline constexpr float kTopPanelInitialY = -1078;
// The bump has begun to stretch the panel when it starts to climb, so the two read as one gesture.
inline constexpr float kTopPanelAnimInitialWait = 0.15f;
// Quick enough not to keep the player from the board, slow enough to follow.
inline constexpr float kTopPanelAnimDuration = 0.45f;
// From level 5 on the player knows the screen: the panel waits a moment, letting the board be seen first.
inline constexpr std::int32_t kTopPanelLateBumpFromLevel = 5;
inline constexpr float kTopPanelLateBumpWait = 1.0f;
inline constexpr float kPanelBumpDuration = 0.4f;
// Inside the top panel, from its centre.
inline constexpr engine::Vec2 kLevelTitlePosition{-320, 95};
inline constexpr engine::Vec2 kMovesCaptionPosition{0, 122};
inline constexpr engine::Vec2 kMovesPosition{0, 58};
inline constexpr float kMovesFontSize = 88;
inline constexpr engine::Vec2 kLevelTitleSize{360, 80};  // "Bonus level" on one line, clear of the moves
inline constexpr engine::Vec2 kMovesCaptionSize{260, 44};
inline constexpr engine::Vec2 kMovesSize{260, 80};
inline constexpr float kGoalCountersY = -78;
// The yellow star counter sits at the top panel's upper right, over it once the panel stands.
inline constexpr engine::Vec2 kYellowStarCounterPosition{330, -85};  // from the top edge
inline constexpr engine::Vec2 kYellowStarCounterSize{260, 100};
inline constexpr engine::Vec2 kYellowStarSymbolSize{80, 80};
inline constexpr float kYellowStarSymbolX = -70;  // from the counter's centre, left of its count
inline constexpr engine::Vec2 kYellowStarCountPosition{40, 0};
inline constexpr engine::Vec2 kYellowStarCountSize{140, 90};
// Below the board, from the bottom edge: the gauge, the comment, the booster bar, the settings button.
inline constexpr float kBoostersY = 280;
inline constexpr float kBoosterSpacing = 230;
// A comfortable thumb target, three in a row with room between them.
inline constexpr engine::Vec2 kBoosterSize{180, 180};
inline constexpr engine::Vec2 kBoosterPictureSize{110, 110};
inline constexpr engine::Vec2 kBoosterBadgeSize{72, 72};
inline constexpr engine::Vec2 kBoosterBadgePosition{66, 66};
inline constexpr float kBoosterBadgeFontSize = 38;
inline constexpr engine::Vec2 kBoosterGlowSize{290, 290};
inline constexpr Color kBoosterColor = Rgb(0x3f6e9e);
inline constexpr Color kBoosterLockedColor = Rgb(0x3a4552);
inline constexpr Color kBoosterLockColor = Rgb(0x8a96a3);
inline constexpr Color kBoosterBadgeColor = Rgb(0xf0a53a);
inline constexpr Color kBoosterGlowColor = Rgb(0xffe27a);
inline constexpr engine::Vec2 kBoosterInstructionSize{1060, 70};
inline constexpr float kControlsY = 95;
inline constexpr Color kPanelColor = Rgb(0x16212e);
// Panels dim the board behind them, so the choice in front is what the eye meets.
inline constexpr Color kPanelDimColor = Color{0, 0, 0, 0.55f};
// The level's panels reach past the board's top and bottom edges (550 over and 395 under the centre) and past its
// plate's sides (944 wide), so no stone and no strip of the plate shows round them; each stands this far over the
// screen's centre.
inline constexpr float kLevelPanelWidth = 1000;
inline constexpr engine::Vec2 kContinuePanelSize{kLevelPanelWidth, 1090};
inline constexpr float kContinuePanelY = 75;
inline constexpr engine::Vec2 kStuckPanelSize{kLevelPanelWidth, 1090};
inline constexpr float kStuckPanelY = 75;
inline constexpr float kPanelTitleY = -110;  // from the panel's top edge
inline constexpr engine::Vec2 kWideButtonSize{860, 150};
inline constexpr engine::Vec2 kPanelButtonSize{540, 150};
inline constexpr engine::Vec2 kPriceCoinSize{64, 64};
// Panels, from the plate's centre unless said. A title and a line of text each fill most of the plate's width.
inline constexpr engine::Vec2 kPanelTitleSize{800, 100};
inline constexpr engine::Vec2 kPanelLineSize{760, 80};
// The continue panel reads down: the goals as they stand, the coins held, then the two choices.
inline constexpr float kContinueGoalsY = 230;
inline constexpr engine::Vec2 kContinueCoinPosition{-70, 90};
inline constexpr engine::Vec2 kContinueCoinsPosition{85, 90};
inline constexpr engine::Vec2 kContinueCoinsSize{200, 80};
inline constexpr float kContinueBuyY = -80;
inline constexpr float kContinueExitY = -280;
// On the buy button, from its centre: what it gives on the left, its price on the right.
inline constexpr float kBuyLabelX = -120;
inline constexpr float kBuyLabelWidth = 560;  // up to the price's coin, so what it gives holds on one line
inline constexpr float kPriceCoinX = 200;
inline constexpr float kPriceX = 310;
inline constexpr engine::Vec2 kPriceSize{120, 80};
// The stuck panel reads down as the continue panel does: stones that cannot start a blast, the line, the choices.
inline constexpr float kStuckStonesY = 230;
inline constexpr float kStuckStoneSpacing = 140;
inline constexpr engine::Vec2 kStuckStoneSize{110, 110};
inline constexpr float kStuckStoneAlpha = 0.55f;
inline constexpr float kStuckTextY = 90;
inline constexpr engine::Vec2 kStuckTextSize{760, 120};  // two lines of a longer language, over the button
inline constexpr float kStuckCheckY = -80;
inline constexpr float kStuckExitY = -280;
// The question before leaving a level that loses its life: the heart that goes, a line, Stay beside Leave. As tall
// and as high as the level's other panels, for it may stand over the board alone.
inline constexpr engine::Vec2 kLeaveConfirmSize{kLevelPanelWidth, 1090};
inline constexpr float kLeaveConfirmY = 75;
inline constexpr float kLeaveHeartY = 150;
inline constexpr engine::Vec2 kLeaveHeartSize{230, 230};
inline constexpr float kLeaveLostRise = 8;
inline constexpr Color kLifeLostColor = Rgb(0xe0443a);
inline constexpr float kLeaveTextY = -50;
inline constexpr float kLeaveButtonsY = -280;
inline constexpr float kLeaveButtonX = 195;
inline constexpr engine::Vec2 kLeaveButtonSize{350, 150};
inline constexpr Color kLeaveButtonColor = Rgb(0xc9544a);
// Long enough for the button's bump to be seen before the panel goes.
inline constexpr float kPanelButtonDelay = 0.15f;
// One at a time, so each star is seen to leave the moves counter; a full budget of moves still turns into
// stars in a few seconds.
inline constexpr float kDelayBetweenYellowStars = 0.12f;

// Goal counters: four slots in a row, each a picture and its count.
inline constexpr float kGoalSlotSpacing = 230;
inline constexpr engine::Vec2 kGoalSlotSize{210, 120};
inline constexpr engine::Vec2 kGoalPictureSize{90, 90};
inline constexpr engine::Vec2 kGoalBackSize{106, 106};
inline constexpr Color kGoalBackColor = Rgb(0x5a6f86);
inline constexpr float kGoalPictureX = -50;  // from the slot's centre; the count sits to its right
inline constexpr float kGoalCountX = 73;  // the count's rect starts just right of the picture
inline constexpr engine::Vec2 kGoalCountSize{130, 80};  // three digits on one line
inline constexpr engine::Vec2 kGoalTickSize{70, 70};
inline constexpr engine::Color kGoalTickColor = Rgb(0x7ed957);
inline constexpr engine::Vec2 kSubUnitsBadgeSize{52, 52};  // on the picture's upper right
inline constexpr engine::Vec2 kSubUnitsBadgePosition{-10, 30};
inline constexpr Color kSubUnitsBadgeColor = Rgb(0xd8453a);
inline constexpr float kBadgeFontSize = 28;

// A goal's picture: a disc in its colour for one colour, a star for a group goal; a pair's picture is half one
// colour, half the other, so black or white never reads as blue or orange. With symbols on, each colour's half
// carries its face's symbol (PawnColor; none for a goal of every colour).
struct GoalLook {
    const char* picture;
    Color color;
    const char* half = "";
    Color halfColor{};
    int symbol = -1;
    int halfSymbol = -1;
};
inline constexpr Color kAnyColor = Rgb(0xf2c94c);
inline constexpr GoalLook kGoalLooks[14] = {
    {"circle", kPawnColors[0], "", {}, 0}, {"circle", kPawnColors[1], "", {}, 1},
    {"circle", kPawnColors[2], "", {}, 2}, {"circle", kPawnColors[3], "", {}, 3},
    {"circle", kPawnColors[0], "circle_right", kPawnColors[1], 0, 1},
    {"circle", kPawnColors[2], "circle_right", kPawnColors[3], 2, 3},
    {"emblem", kAnyColor},
    {"star", kPawnColors[0], "", {}, 0}, {"star", kPawnColors[1], "", {}, 1},
    {"star", kPawnColors[2], "", {}, 2}, {"star", kPawnColors[3], "", {}, 3},
    {"star", kPawnColors[0], "star_right", kPawnColors[1], 0, 1},
    {"star", kPawnColors[2], "star_right", kPawnColors[3], 2, 3},
    {"star", kAnyColor},
};
// A pair's two symbols stand side by side, each over its own half of the picture.
inline constexpr float kGoalSymbolShare = 0.5f;  // of the picture across
inline constexpr float kGoalPairSymbolShare = 0.36f;
inline constexpr float kGoalPairSymbolX = 22;  // from the picture's centre

// Flip gauge: seven dots under the plate, dim until the chain lights them.
inline constexpr float kFlipGaugeY = 538;  // from the bottom edge of the shortest screen, just under the board
inline constexpr float kFlipGaugeDotSpacing = 52;
inline constexpr engine::Vec2 kFlipGaugeDotSize{36, 36};
inline constexpr Color kFlipGaugeDotOff = Color{1, 1, 1, 0.18f};
// The first three dots fill toward the flip; the later four count the next generation.
inline constexpr Color kFlipGaugeDotsOn[7] = {Rgb(0xf2efe6), Rgb(0xf2efe6), Rgb(0xf2efe6), Rgb(0xf2c94c),
                                              Rgb(0xf2c94c), Rgb(0xf2c94c), Rgb(0xf2c94c)};

// Comment bubble: between the gauge and the boosters, with the red star of a clean blast beside it. A selected
// booster's instruction takes its place.
inline constexpr float kCommentY = 445;  // from the bottom edge
inline constexpr float kBoosterInstructionY = kCommentY;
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
