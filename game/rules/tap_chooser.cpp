#include "game/rules/tap_chooser.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kPolicyNames = {"random", "greedy", "lookahead"};
// The second move of a look ahead counts for less: its new pawns are only a guess.
constexpr double kSecondMoveWeight = 0.8;
// Among taps that take as much of the goals, a bigger blast stirs the board more; it never outweighs a unit.
constexpr double kSizeWeight = 1e-4;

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

}  // namespace

std::optional<BotPolicy> BotPolicyNamed(std::string_view name) {
    for (std::size_t i = 0; i < kPolicyNames.size(); ++i) {
        if (kPolicyNames[i] == name) return static_cast<BotPolicy>(i);
    }
    return std::nullopt;
}

std::string_view BotPolicyName(BotPolicy policy) { return kPolicyNames[static_cast<std::size_t>(policy)]; }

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

}  // namespace game
