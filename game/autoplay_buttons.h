#pragma once

#include <array>

namespace game {

// What a player presses a button for, besides the board.
enum class ButtonRole { DismissTip, ReadPanel, Play, Bonus, RefillLives, Next, Continue, GiveUp, CloseReward, CloseNewRank };

// How autoplay finds each button on the screen: by the button's node name, never its label, so that it plays in
// every language. The screens' builders name these nodes; when a screen is rebuilt, this table is the one place to
// follow it.
struct ButtonFinder {
    ButtonRole role;
    const char* nodeName;
};

inline constexpr std::array<ButtonFinder, 11> kButtonFinders = {{
    {ButtonRole::DismissTip, "Overlay"},  // the fade's overlay: a tap takes a tip away
    {ButtonRole::ReadPanel, "TutoCatchTouch"},  // the lesson's panels and the information screens
    {ButtonRole::Play, "PlayButton"},
    {ButtonRole::Bonus, "BonusButton"},
    {ButtonRole::RefillLives, "BuyButton"},
    {ButtonRole::Next, "NextButton"},  // a won level's way home, once its stars are counted
    {ButtonRole::Continue, "ContinueCoins"},
    {ButtonRole::GiveUp, "LeaveLevel"},  // the question before a way out that loses a life, over the panel
    {ButtonRole::GiveUp, "ExitLevel"},   // out of moves, or no move left on the board
    {ButtonRole::CloseReward, "RewardClose"},  // a bonus level's coins, a ladder step's or a chest's reward
    {ButtonRole::CloseNewRank, "CloseNewRank"},
}};

}  // namespace game
