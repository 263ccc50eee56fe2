#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/scene/screen_values.h"
#include "game/shared/phrase.h"

// Looks of the level's settings button, its settings panel and the rules page.
namespace game::scene {

// Where the level's exit stood: under the board, out of the way of the boosters, a thumb's size.
inline constexpr engine::Vec2 kLevelGearButtonSize{150, 150};
inline constexpr Color kSettingsButtonColor = Rgb(0x2a3b4f);
// The switches, from the plate's top, the first one highest: rows a thumb's height, close together.
inline constexpr float kSwitchRowsTopY = -210;
inline constexpr float kSwitchRowSpacing = 128;
inline constexpr int kSwitchRows = 7;
inline constexpr float kSwitchesUnderRows = 265;  // from the last row's centre to the plate's bottom: the buttons
// As tall as it is with every switch; a machine without a vibrator, or without a mouse, leaves a row out. With a row
// left out it stands between the level's top panel and its boosters, so neither shows cut round it.
inline constexpr engine::Vec2 kLevelSettingsSize{
    kLevelPanelWidth, -kSwitchRowsTopY + (kSwitchRows - 1) * kSwitchRowSpacing + kSwitchesUnderRows};
inline constexpr float kLevelSettingsY = 15;  // over the screen's centre: halfway from the top panel to the boosters
inline constexpr Color kLevelSettingsDim = Color{0, 0, 0, 0.62f};
inline constexpr Color kLevelSettingsColor = Rgb(0x1f3347);
inline constexpr float kLevelSettingsTitleY = -100;  // from the plate's top edge
inline constexpr engine::Vec2 kLevelSettingsCloseSize{120, 120};
inline constexpr engine::Vec2 kLevelSettingsClosePosition{-80, -80};  // from the plate's upper right
inline constexpr engine::Vec2 kSwitchRowSize{880, 120};  // the plate's width less a margin each side
inline constexpr engine::Vec2 kSwitchLabelSize{620, 100};  // up to near the switch, for the long translations
inline constexpr float kSwitchInset = 30;  // the label and the switch from the row's ends
inline constexpr Color kSwitchRowColor = Color{0, 0, 0, 0.35f};
inline constexpr engine::Vec2 kSwitchSize{150, 80};
inline constexpr engine::Vec2 kSwitchKnobSize{62, 62};
inline constexpr Color kSwitchOnColor = Rgb(0x5fbf5a);
inline constexpr Color kSwitchOffColor = Rgb(0x55606c);
inline constexpr Color kSwitchOffKnobColor = Rgb(0xa9b4c0);
// The rules open from the plate's upper left, across from its close button.
inline constexpr engine::Vec2 kLevelRulesPosition{80, -80};
// Under the switches, from the plate's bottom: the way out of the level beside the way back to it.
inline constexpr float kResumeButtonY = 110;
inline constexpr float kPairButtonX = 205;  // the exit on the left, Resume on the right
inline constexpr engine::Vec2 kPairButtonSize{390, 130};
inline constexpr Color kExitLevelColor = Rgb(0xc9544a);

// The rules page: a plate as big as the panel's, its text in a view that scrolls under the thumb.
inline constexpr engine::Vec2 kRulesSize{kLevelPanelWidth, 1640};
inline constexpr engine::Vec2 kRulesViewSize{880, 1330};
inline constexpr float kRulesViewY = -60;  // from the plate's centre: under the title
inline constexpr float kRuleHeight = 330;  // the head, up to four lines of text, and a gap
inline constexpr float kRuleHeadY = -35;   // from the rule's top
inline constexpr float kRuleHeadHeight = 70;
inline constexpr float kRuleTextY = -190;
inline constexpr float kRuleTextHeight = 240;
inline constexpr float kRuleFontSize = 46;
inline constexpr Color kRuleHeadColor = Rgb(0xf7c948);

// Each rule a player meets, in the order they meet it: its name and a few sentences, their numbers in braces
// (see WithRuleNumbers).
struct Rule {
    Phrase head;
    Phrase text;
};
inline constexpr std::array<Rule, 11> kRules = {{
    // TRANSLATORS: "How to play" in a level's settings: each rule's heading (about 20 characters) and a few lines
    // (about 170 characters); the names in braces are numbers the game plays by.
    {TrIn("rule heading", "Turn a stone"),
     Tr("Black and white are the faces of one stone, blue and orange of another. Tap a stone to "
        "turn it over.")},
    {TrIn("rule heading", "Blast"),
     Tr("A turned stone joins the touching stones of its new face. A group of {blast} to {largest} blasts; a "
        "smaller one turns back, and no move is spent.")},
    {TrIn("rule heading", "Chains"),
     Tr("A group of {flip} or more turns over and takes in the touching stones of its new face. It turns "
        "again each time it takes in {again} or more, then blasts.")},
    {TrIn("rule heading", "Refill"),
     Tr("The stones above a blast fall into the gaps, and new stones drop in from the top.")},
    {TrIn("rule heading", "Goals"),
     Tr("A goal counts the blasted stones of its colours. A goal with a badge counts each blast at least "
        "that big.")},
    {TrIn("rule heading", "Moves"),
     Tr("Meet every goal before the moves run out. Out of moves, {continueMoves} more can be bought with "
        "coins.")},
    {TrIn("rule heading", "Yellow stars"),
     Tr("Every further turn of a chain wins one, and so does each move left when the level is won. "
        "{bonusPrice} buy a bonus level.")},
    {TrIn("rule heading", "Red stars"),
     Tr("Won with each level and with every clean blast; they climb the ranks and unlock the boosters.")},
    {TrIn("rule heading", "Boosters"),
     Tr("Flip turns one stone over, Bomb blasts the group of a stone, Reverse turns every stone. None "
        "costs a move.")},
    {TrIn("rule heading", "Stuck"),
     Tr("When no stone can start a blast, look again or leave the level.")},
    {TrIn("rule heading", "Lives"),
     Tr("Each level takes a life, given back when it is won. One comes back every {lifeMinutes} minutes, up "
        "to {maxLives}. Leaving a level loses it.")},
}};

}  // namespace game::scene
