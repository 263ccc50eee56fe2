#include "game/rules/player_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "game/rules/prices.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kPolicyNames = {"random", "greedy", "lookahead"};
// The second move of a look ahead counts for less: its new pawns are only a guess.
constexpr double kSecondMoveWeight = 0.8;
// Among taps that take as much of the goals, a bigger blast stirs the board more; it never outweighs a unit.
constexpr double kSizeWeight = 1e-4;

enum Booster : std::int32_t { kFlip = 0, kBomb = 1, kReverse = 2 };

void TurnOver(PawnState& state) { state.y = (state.y + 1) % 2; }

// Copies the board's cells into a scratch board of the same size, reusing its rows.
void CopyBoard(const BoardRules& from, BoardRules& to) {
    if (to.boardState.size() != from.boardState.size() || to.nbColumns != from.nbColumns ||
        to.nbPawnTypes != from.nbPawnTypes) {
        to.ResizeBoard(from.nbRows, from.nbColumns, from.nbPawnTypes);
    }
    to.thresholds = from.thresholds;
    for (std::size_t row = 0; row < from.boardState.size(); ++row) {
        std::copy(from.boardState[row].begin(), from.boardState[row].end(), to.boardState[row].begin());
    }
}

// What one blast sends a goal: a token per pawn for a colour goal, one for a big enough group.
std::int32_t UnitsSent(Goal goal, std::int32_t subUnits, std::int32_t color, std::int32_t size) {
    if (!GoalAcceptsColor(goal, static_cast<PawnColor>(color))) return 0;
    if (goal < Goal::GroupBlack) return size;
    return size >= subUnits ? 1 : 0;
}

}  // namespace

std::optional<BotPolicy> BotPolicyNamed(std::string_view name) {
    for (std::size_t i = 0; i < kPolicyNames.size(); ++i) {
        if (kPolicyNames[i] == name) return static_cast<BotPolicy>(i);
    }
    return std::nullopt;
}

std::string_view BotPolicyName(BotPolicy policy) { return kPolicyNames[static_cast<std::size_t>(policy)]; }

GoalsLeft GoalsLeft::Of(const LevelData& data) {
    return {data.goals, data.goalSubUnits, data.nbByGoal, data.nbByGoal};
}

bool GoalsLeft::Remaining() const {
    return std::any_of(nbByGoal.begin(), nbByGoal.end(), [](std::int32_t left) { return left > 0; });
}

void GoalsLeft::Collect(std::int32_t color, std::int32_t size) {
    for (std::size_t j = 0; j < goals.size(); ++j) {
        if (nbByGoal[j] <= 0) continue;
        nbByGoal[j] = std::max(0, nbByGoal[j] - UnitsSent(goals[j], goalSubUnits[j], color, size));
    }
}

double GoalsLeft::ShareTaken(std::int32_t color, std::int32_t size) const {
    double share = 0;
    for (std::size_t j = 0; j < goals.size(); ++j) {
        if (nbByGoal[j] <= 0) continue;
        const std::int32_t units = std::min(nbByGoal[j], UnitsSent(goals[j], goalSubUnits[j], color, size));
        share += static_cast<double>(units) / asked[j];
    }
    return share;
}

std::optional<MoveReach> TapChooser::Choose(BotPolicy policy, const BoardRules& labelled, const GoalsLeft& goals,
                                            engine::Random& random) {
    if (policy == BotPolicy::Random) return AnyAccepted(labelled, random);
    // Ties go to the first tap found from a random cell, so equal boards are not always played alike.
    const std::int32_t start = random.Range(0, labelled.nbRows * labelled.nbColumns);
    return Best(labelled, goals, policy == BotPolicy::Lookahead, start).reach;
}

std::optional<MoveReach> TapChooser::AnyAccepted(const BoardRules& board, engine::Random& random) {
    accepted_.clear();
    for (std::int32_t row = 0; row < board.nbRows; ++row) {
        for (std::int32_t column = 0; column < board.nbColumns; ++column) {
            const MoveReach reach = board.ReachOf({row, column});
            if (reach.accepted) accepted_.push_back(reach);
        }
    }
    if (accepted_.empty()) return std::nullopt;
    return accepted_[static_cast<std::size_t>(random.Range(0, static_cast<int>(accepted_.size())))];
}

TapChooser::Pick TapChooser::Best(const BoardRules& board, const GoalsLeft& goals, bool ahead, std::int32_t start) {
    Pick best;
    const std::int32_t cells = board.nbRows * board.nbColumns;
    for (std::int32_t i = 0; i < cells; ++i) {
        const std::int32_t index = (start + i) % cells;
        const CellPos cell{index / board.nbColumns, index % board.nbColumns};
        const MoveReach reach = board.ReachOf(cell);
        if (!reach.accepted) continue;
        double score = goals.ShareTaken(reach.finalColor, reach.size) + kSizeWeight * reach.size;
        if (ahead) {
            goalsAfter_ = goals;
            goalsAfter_.Collect(reach.finalColor, reach.size);
            if (goalsAfter_.Remaining()) {
                CopyBoard(board, after_);
                board.CellsReached(reach, blasted_);
                after_.RefillBlasted(blasted_, guesses_, false);
                after_.LabelGroups();
                score += kSecondMoveWeight * std::max(0.0, Best(after_, goalsAfter_, false, 0).score);
            } else {
                score += 1;  // the level is won: nothing beats it
            }
        }
        if (score > best.score) best = {reach, score};
    }
    return best;
}

PlayerBot::PlayerBot(const MoveThresholds& thresholds) { rules_.thresholds = thresholds; }

void PlayerBot::SetUpBoard(const LevelKindTraits& kind, engine::Random& random) {
    if (kind.boardSource == BoardSource::TutorialLayout) {
        rules_.LoadBoardConfigTuto();
        return;
    }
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
    goals_.goals = data.goals;
    goals_.goalSubUnits = data.goalSubUnits;
    goals_.nbByGoal = data.nbByGoal;
    goals_.asked = data.nbByGoal;
    GameOutcome outcome;
    std::int32_t moves = data.nbMoves;
    std::int32_t boosters[3] = {allowance.boosters, allowance.boosters, allowance.boosters};
    while (true) {
        if (moves == 0) {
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
        if (!goals_.Remaining()) {
            outcome.end = GameEnd::Won;
            break;
        }
    }
    outcome.movesLeft = moves;
    outcome.boostersUsed = 3 * allowance.boosters - boosters[0] - boosters[1] - boosters[2];
    return outcome;
}

// Flip one pawn where that makes a move; else turn the whole board; else bomb a pawn, as many times as it takes.
bool PlayerBot::UseBooster(std::int32_t boosters[3], engine::Random& random) {
    while (boosters[kFlip] + boosters[kReverse] + boosters[kBomb] > 0) {
        if (boosters[kFlip] > 0) {
            for (std::int32_t row = 0; row < rules_.nbRows; ++row) {
                for (std::int32_t column = 0; column < rules_.nbColumns; ++column) {
                    TurnOver(rules_.boardState[row][column]);
                    if (rules_.PossibleMoveFrom(0, 0)) {
                        --boosters[kFlip];
                        return true;
                    }
                    TurnOver(rules_.boardState[row][column]);
                }
            }
        }
        if (boosters[kReverse] > 0) {
            --boosters[kReverse];
            for (auto& row : rules_.boardState) {
                for (PawnState& cell : row) TurnOver(cell);
            }
        } else if (boosters[kBomb] > 0) {
            --boosters[kBomb];
            const CellPos cell{random.Range(0, rules_.nbRows), random.Range(0, rules_.nbColumns)};
            rules_.FastSolve(cell.x, cell.y);
            rules_.RefillBlasted(rules_.group().bulkTiles, random, false);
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
