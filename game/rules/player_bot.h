#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "game/rules/board_rules.h"
#include "game/rules/goals_left.h"
#include "game/rules/level_data.h"
#include "game/rules/level_kind.h"
#include "game/rules/tap_chooser.h"

namespace game {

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

    struct BoosterStock {
        std::int32_t flip;
        std::int32_t bomb;
        std::int32_t reverse;
    };

    void SetUpBoard(const LevelKindTraits& kind, engine::Random& random);
    // Spends boosters to unstick the board; false when none is left or none helps.
    bool UseBooster(BoosterStock& boosters, engine::Random& random);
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
