#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "game/rules/board_rules.h"
#include "game/rules/goals_left.h"

namespace game {

// How the bot picks its tap: any accepted tap, the tap that takes most of the goals now, or the best pair of taps
// with the second judged on a board refilled by guess, as a player who looks one move ahead.
enum class BotPolicy : std::int32_t { Random, Greedy, Lookahead };

std::optional<BotPolicy> BotPolicyNamed(std::string_view name);
std::string_view BotPolicyName(BotPolicy policy);

// Picks taps on a board without changing it. Its scratch boards are sized once, so choosing allocates nothing.
class TapChooser {
public:
    explicit TapChooser(std::uint32_t guessSeed = 1) : guesses_(guessSeed) {}

    // The tap to play on a board whose groups are labelled (its cell is reach.tapped) and what it blasts, or
    // nothing when no tap is accepted. Draws from `random` as the policy needs.
    std::optional<MoveReach> Choose(BotPolicy policy, const BoardRules& labelled, const GoalsLeft& goals,
                                    engine::Random& random);

private:
    struct Pick {
        std::optional<MoveReach> reach;
        double score = -1;
    };
    BoardRules after_;  // after the first move of a look ahead, refilled by guess
    std::vector<MoveReach> accepted_;
    std::vector<CellPos> blasted_;
    GoalsLeft goalsAfter_;
    engine::Random guesses_;  // the new pawns a player imagines, never the game's own draws

    std::optional<MoveReach> AnyAccepted(const BoardRules& board, engine::Random& random);
    // The best tap on a labelled board, with what it takes of the goals (and of the next move's, looking ahead).
    Pick Best(const BoardRules& board, const GoalsLeft& goals, bool ahead, std::int32_t start);
};

}  // namespace game
