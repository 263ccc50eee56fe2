#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "game/rules/board_rules.h"
#include "game/rules/level_data.h"
#include "game/rules/level_kind.h"

namespace game {

// How the bot picks its tap: any accepted tap, the tap that takes most of the goals now, or the best pair of taps
// with the second judged on a board refilled by guess, as a player who looks one move ahead.
enum class BotPolicy : std::int32_t { Random, Greedy, Lookahead };

std::optional<BotPolicy> BotPolicyNamed(std::string_view name);
std::string_view BotPolicyName(BotPolicy policy);

// What the bot may buy or spend besides its moves, as a player would: more moves when they run out, and the
// boosters when the board is stuck (flip first, then reverse, then bomb).
struct BotAllowance {
    std::int32_t continues = 0;
    std::int32_t boosters = 0;  // of each kind
};

enum class GameEnd : std::int32_t { Won, Stuck, OutOfMoves };

struct GameOutcome {
    GameEnd end = GameEnd::OutOfMoves;
    std::int32_t movesLeft = 0;  // at the end, counting bought moves
    std::int32_t movesPlayed = 0;
    std::int32_t continuesUsed = 0;
    std::int32_t boostersUsed = 0;
};

// The goals still to collect, as the level state counts them down.
struct GoalsLeft {
    std::vector<Goal> goals;
    std::vector<std::int32_t> goalSubUnits;
    std::vector<std::int32_t> nbByGoal;   // still to collect
    std::vector<std::int32_t> asked;      // the record's counts

    static GoalsLeft Of(const LevelData& data);
    bool Remaining() const;
    // The units a blast of `size` pawns of `color` takes from each goal, as the tokens count them.
    void Collect(std::int32_t color, std::int32_t size);
    // The share of the goals that blast would take, each goal weighed by what it asks.
    double ShareTaken(std::int32_t color, std::int32_t size) const;
};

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

// Plays level records to their end on the game's own rules and refill, with no scene. The first level starts on the
// lesson's board as the game's does today, and refills at random as after the lesson. Each tap's outcome is the
// labels' (BoardRules::ReachOf, which foresees exactly what Solve decides), so a move costs no search.
class PlayerBot {
public:
    explicit PlayerBot(const MoveThresholds& thresholds);

    GameOutcome Play(const LevelData& data, const LevelKindTraits& kind, BotPolicy policy,
                     const BotAllowance& allowance, engine::Random& random);

private:
    BoardRules rules_;
    TapChooser chooser_;
    GoalsLeft goals_;
    std::vector<CellPos> blasted_;

    void SetUpBoard(const LevelKindTraits& kind, engine::Random& random);
    // Spends boosters to unstick the board; false when none is left or none helps.
    bool UseBooster(std::int32_t boosters[3], engine::Random& random);
};

// What many games of one level came to.
struct BotTally {
    std::int32_t games = 0;
    std::int32_t wins = 0;
    std::int32_t stuck = 0;
    std::int32_t outOfMoves = 0;
    std::int64_t continuesUsed = 0;
    std::int64_t boostersUsed = 0;
    std::vector<std::int32_t> movesLeftAtWin;

    void Add(const GameOutcome& outcome);
    double WinRate() const { return games == 0 ? 0 : static_cast<double>(wins) / games; }
    // The moves left at a win below which `share` of the wins lie (nearest rank); 0 without a win.
    std::int32_t MovesLeftQuantile(double share) const;
};

BotTally PlayGames(PlayerBot& bot, const LevelData& data, const LevelKindTraits& kind, BotPolicy policy,
                   const BotAllowance& allowance, std::int32_t games, engine::Random& random);

}  // namespace game
