/*
 * Plays a level to its end without a scene and gathers many such games into a tally. Each turn
 * labels the board's groups, asks the chooser for a tap, takes that tap's blast off the goals and
 * refills the blasted cells; the labels must be fresh whenever the chooser reads them. Continues
 * are drawn on only when the moves run out, boosters only when no tap is accepted. The board, the
 * goals and the blast list are reused from game to game, so one bot plays one game at a time.
 */
#include "game/rules/player_bot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/rules/prices.h"

namespace game {
PlayerBot::PlayerBot(const MoveThresholds& thresholds) { rules_.thresholds = thresholds; }

void PlayerBot::SetUpBoard(const LevelKindTraits& kind, engine::Random& random) {
    if (kind.boardSource == BoardSource::TutorialLayout) {
        rules_.LoadBoardConfigTuto();
        return;
    }
    // A board already of this shape is kept and only refilled, which spares a resize when the same
    // level is played again.
    if (std::ssize(rules_.boardState) != kind.boardSize || rules_.nbColumns != kind.boardSize ||
        rules_.nbPawnTypes != kind.nbPawnTypes) {
        rules_.ResizeBoard(kind.boardSize, kind.boardSize, kind.nbPawnTypes);
    }
    rules_.SetWorkingRandomBoard(random);
}

GameOutcome PlayerBot::Play(const LevelData& data, const LevelKindTraits& kind, BotPolicy policy,
                            const BotAllowance& allowance, engine::Random& random) {
    SetUpBoard(kind, random);
    rules_.spawnIndex = 0;
    goals_ = GoalsLeft::Of(data);
    GameOutcome outcome;
    std::int32_t moves = data.nbMoves;
    BoosterStock boosters{allowance.boosters, allowance.boosters, allowance.boosters};
    while (true) {
        if (moves == 0) {
            // The continue is bought before the board is looked at, so a game can end stuck with
            // bought moves unspent. With 20 moves and 2 continues, at most 20 + 2 * 3 = 26 taps
            // are played.
            if (outcome.continuesUsed == allowance.continues) {
                outcome.end = GameEnd::OutOfMoves;
                break;
            }
            ++outcome.continuesUsed;
            moves = kContinueMoves;
        }
        // No accepted tap: the board is stuck, unless a booster unsticks it.
        rules_.LabelGroups();
        std::optional<MoveReach> tap = chooser_.Choose(policy, rules_, goals_, random);
        if (!tap && UseBooster(boosters, random)) {
            // The booster changed cells, so the earlier labels no longer describe the board.
            rules_.LabelGroups();
            tap = chooser_.Choose(policy, rules_, goals_, random);
        }
        if (!tap) {
            outcome.end = GameEnd::Stuck;
            break;
        }
        --moves;
        ++outcome.movesPlayed;
        goals_.Collect(tap->finalColor, tap->size);
        rules_.CellsReached(*tap, blasted_);
        rules_.RefillBlasted(blasted_, random, false);
        // Checked before the loop tests the moves again, so goals met by the last move count as a
        // win with 0 moves left.
        if (!goals_.Remaining()) {
            outcome.end = GameEnd::Won;
            break;
        }
    }
    outcome.movesLeft = moves;
    outcome.boostersUsed = 3 * allowance.boosters - boosters.flip - boosters.bomb - boosters.reverse;
    return outcome;
}

// Flip one pawn where that makes a move; else turn the whole board; else bomb a pawn, as many times as it takes.
bool PlayerBot::UseBooster(BoosterStock& boosters, engine::Random& random) {
    while (boosters.flip + boosters.reverse + boosters.bomb > 0) {
        if (boosters.flip > 0) {
            for (std::int32_t row = 0; row < rules_.nbRows; ++row) {
                for (std::int32_t column = 0; column < rules_.nbColumns; ++column) {
                    rules_.FlipCell({row, column});
                    if (rules_.PossibleMoveFrom(0, 0)) {
                        --boosters.flip;
                        return true;
                    }
                    // A second flip puts the pawn back, so a failed trial leaves the board as it
                    // was and spends no booster.
                    rules_.FlipCell({row, column});
                }
            }
        }
        if (boosters.reverse > 0) {
            --boosters.reverse;
            rules_.ReverseBoard();
        } else if (boosters.bomb > 0) {
            --boosters.bomb;
            const CellPos cell{random.Range(0, rules_.nbRows), random.Range(0, rules_.nbColumns)};
            rules_.RefillBlasted(rules_.FastSolve(cell.x, cell.y).bulkTiles, random, false);
        } else {
            return false;  // flips left, but no single flip makes a move
        }
        if (rules_.PossibleMove(random)) return true;
    }
    return false;
}

void BotTally::Add(const GameOutcome& outcome) {
    ++games;
    continuesUsed += outcome.continuesUsed;
    boostersUsed += outcome.boostersUsed;
    switch (outcome.end) {
        case GameEnd::Won:
            ++wins;
            movesLeftAtWin.push_back(outcome.movesLeft);
            break;
        case GameEnd::Stuck: ++stuck; break;
        case GameEnd::OutOfMoves: ++outOfMoves; break;
    }
}

std::int32_t BotTally::MovesLeftQuantile(double share) const {
    if (movesLeftAtWin.empty()) return 0;
    std::vector<std::int32_t> sorted = movesLeftAtWin;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, counted from 1: half of 5 wins gives ceil(2.5) = 3, the third smallest. The
    // clamp makes a share of 0 give the smallest.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

BotTally PlayGames(PlayerBot& bot, const LevelData& data, const LevelKindTraits& kind, BotPolicy policy,
                   const BotAllowance& allowance, std::int32_t games, engine::Random& random) {
    BotTally tally;
    tally.movesLeftAtWin.reserve(static_cast<std::size_t>(games));
    for (std::int32_t game = 0; game < games; ++game) tally.Add(bot.Play(data, kind, policy, allowance, random));
    return tally;
}

}  // namespace game
