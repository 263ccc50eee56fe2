#pragma once

#include <array>

namespace game {

// What a player presses a button for, besides the board.
enum class ButtonRole { Play, Bonus, RefillLives, Next, Continue, GiveUp };

// How autoplay finds each button on the screen: the button's node name, and the text of its label when one node
// serves several roles (empty: any label). The screens' builders name these nodes; when a screen is rebuilt, this
// table is the one place to follow it.
struct ButtonFinder {
    ButtonRole role;
    const char* nodeName;
    const char* label;
};

inline constexpr std::array<ButtonFinder, 6> kButtonFinders = {{
    {ButtonRole::Play, "PlayButton", ""},
    {ButtonRole::Bonus, "BonusButton", ""},
    {ButtonRole::RefillLives, "RefillButton", ""},
    {ButtonRole::Next, "Choice0", "Home"},           // a won level, and a bonus level over
    {ButtonRole::Continue, "Choice0", "3 more moves"},
    {ButtonRole::GiveUp, "Choice1", "Exit"},         // out of moves, or no move left on the board
}};

}  // namespace game
