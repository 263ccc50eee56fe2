#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/autoplay_buttons.h"
#include "game/rules/tap_chooser.h"

namespace engine {
class Scene;
}

namespace game {

class BoardManager;
class LevelManager;

// Plays the game as a player does, through taps on the screen: a board cell when the board takes one, chosen by a
// bot policy from what the board and the goal counters show; else the button a player would press, found through
// kButtonFinders: the tutorial's panels tapped away and its one cell tapped, play (or a bonus level when the yellow stars buy one, or lives when coins buy them), next after a
// win, three more moves when the coins pay for them, and giving up otherwise.
class Autoplay {
public:
    Autoplay(BotPolicy policy, std::uint32_t seed) : policy_(policy), choices_(seed), chooser_(seed) {}

    // Looks at the screen before a frame and taps once if something calls for it, a pause after its last tap.
    void Feed(engine::Scene& scene);
    std::int32_t taps() const { return taps_; }

private:
    BotPolicy policy_;
    engine::Random choices_;  // the player's own choices, never the game's draws
    TapChooser chooser_;
    BoardRules board_;  // a copy of the board's, labelled for the chooser
    double lastTap_ = -1e9;  // game time
    std::int32_t taps_ = 0;

    std::optional<engine::Vec2> BoardTap(engine::Scene& scene);
    std::optional<CellPos> ChooseCell(const BoardManager& board, const LevelManager& level);
    std::optional<engine::Vec2> ButtonTap(engine::Scene& scene) const;
};

// Where a button of that role shows now, in screen points; nothing when none is on the screen.
std::optional<engine::Vec2> ButtonOnScreen(engine::Scene& scene, ButtonRole role);

}  // namespace game
