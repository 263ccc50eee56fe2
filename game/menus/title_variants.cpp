/*
 * Builds the flip sequences that animate the title. A variant is described as an order of items,
 * where an item is a pawn, column, line or letter; Builder turns each step of that order into the
 * pawns to flip and the wait after them. MakeTitleVariant picks the items and the order for an
 * animation number, and TitleAnimForLevel picks that number from the level. Only the shuffled
 * variants draw from the random generator.
 */
#include "game/menus/title_variants.h"

#include <algorithm>
#include <numeric>

#include "game/rules/math_helper.h"

namespace game {
namespace {

using Items = std::vector<std::vector<int>>;  // item -> its pawns
using Order = std::vector<std::vector<int>>;  // step -> the items it flips

std::vector<int> Rising(int n) {
    std::vector<int> items(static_cast<std::size_t>(n));
    std::iota(items.begin(), items.end(), 0);
    return items;
}

// Makes each item a step of its own, so a plain list can be passed where an order is needed.
Order OneByOne(const std::vector<int>& items) {
    Order order;
    for (const int item : items) order.push_back({item});
    return order;
}

std::vector<int> Where(int n, auto keep) {
    std::vector<int> items;
    for (int i = 0; i < n; ++i) {
        if (keep(i)) items.push_back(i);
    }
    return items;
}

// Five items give 0, 2, 4, 1, 3.
std::vector<int> EvensThenOdds(int n) {
    std::vector<int> items = Where(n, [](int i) { return i % 2 == 0; });
    const std::vector<int> odds = Where(n, [](int i) { return i % 2 == 1; });
    items.insert(items.end(), odds.begin(), odds.end());
    return items;
}

std::vector<int> Reversed(std::vector<int> items) {
    std::reverse(items.begin(), items.end());
    return items;
}

// Every other item from the last down, then every other from the one before it.
std::vector<int> DownFromTheLastInTwos(int n) {
    std::vector<int> items;
    // Five items give 4, 2, 0, 3, 1. With a single item the second start is -1 and adds nothing.
    for (int start : {n - 1, n - 2}) {
        for (int i = start; i >= 0; i -= 2) items.push_back(i);
    }
    return items;
}

// Wraps each pawn as an item of one, so that Builder handles pawns in the same way as columns,
// lines and letters.
Items Singles(int n) {
    Items items;
    for (int i = 0; i < n; ++i) items.push_back({i});
    return items;
}

// Pawns of the even letters, then of the odd ones, each in rising index order.
std::vector<int> EvenLettersFirst(const TitleGroups& groups) {
    std::vector<int> ordered;
    // Three letters holding pawns 0-1, 2-3 and 4-5 give 0, 1, 4, 5, 2, 3.
    for (const int letterParity : {0, 1}) {
        std::vector<int> part;
        for (std::size_t l = 0; l < groups.letters.size(); ++l) {
            if (static_cast<int>(l) % 2 != letterParity) continue;
            part.insert(part.end(), groups.letters[l].begin(), groups.letters[l].end());
        }
        std::sort(part.begin(), part.end());
        ordered.insert(ordered.end(), part.begin(), part.end());
    }
    return ordered;
}

// Appends steps to a variant, looking up each item's pawns in one table. It holds references to
// both, so they must outlive it, and several builders can add to the same variant. The variant's
// timing must be set before Steps is called, because the step wait is copied from it into each
// step.
class Builder {
public:
    Builder(const Items& items, TitleVariant& variant) : items_(items), variant_(variant) {}

    void Steps(const Order& order) {
        for (const auto& step : order) {
            TitleStep flip{{}, variant_.timing.stepWait};
            for (const int item : step) {
                const auto& pawns = items_[static_cast<std::size_t>(item)];
                // Pawns of all the items in a step are joined into one flip, so a pair of columns
                // turns together.
                flip.pawns.insert(flip.pawns.end(), pawns.begin(), pawns.end());
            }
            variant_.steps.push_back(std::move(flip));
        }
    }
    void Steps(const std::vector<int>& items) { Steps(OneByOne(items)); }
    // Added to the last step's wait.
    void Pause(float seconds) { variant_.steps.back().waitAfter += seconds; }

private:
    const Items& items_;
    TitleVariant& variant_;
};

// Two rounds of the same order, each ended by the round pause.
void TwoRounds(Builder& build, const std::vector<int>& order, float roundPause) {
    for (int round = 0; round < 2; ++round) {
        build.Steps(order);
        build.Pause(roundPause);
    }
}

// Two rounds of a random order, shuffled again before the second.
void TwoShuffledRounds(Builder& build, int n, float roundPause, engine::Random& random) {
    std::vector<int> order = Rising(n);
    for (int round = 0; round < 2; ++round) {
        // The list is shuffled in place, so the second round starts from the first round's order
        // and draws from the generator again.
        MathHelper::Shuffle(order, random);
        build.Steps(order);
        build.Pause(roundPause);
    }
}

constexpr float kPawnTurnaround = 0.45f;  // the extra pause between the two ways of the pawn wave
constexpr float kLineTurnaround = 0.4f;   // the same for the line wave

}  // namespace

// Goes from the ends to the middle and back out, so each item appears twice. Four items give
// {0,3}, {1,2}, {2,1}, {3,0}; five give {0,4}, {1,3}, {2}, {2}, {3,1}, {4,0}.
std::vector<std::vector<int>> FromBothEnds(int n) {
    std::vector<std::vector<int>> order;
    const int half = n / 2;
    for (int i = 0; i < half; ++i) order.push_back({i, n - 1 - i});
    if (n % 2 == 1) {
        // The middle item of an odd count has no partner, so it gets two steps of its own to be
        // flipped twice like the others.
        order.push_back({half});
        order.push_back({half});
    }
    for (int i = n - half; i < n; ++i) order.push_back({i, n - 1 - i});
    return order;
}

TitleVariant MakeTitleVariant(int anim, const TitleGroups& groups, const std::array<TitleTiming, kTitleVariants>& timings,
                              float roundPause, engine::Random& random) {
    TitleVariant variant;
    variant.anim = anim;
    // The table is indexed before the switch is reached, so anim must already be between 1 and
    // kTitleVariants; the default case does not guard this.
    variant.timing = timings[static_cast<std::size_t>(anim - 1)];
    const int nbPawns = groups.nbPawns;
    // Kept as a local because byPawn refers to it until the variant is finished.
    const Items pawns = Singles(nbPawns);
    const auto nbColumns = static_cast<int>(groups.columns.size());
    const auto nbLines = static_cast<int>(groups.lines.size());
    const auto nbLetters = static_cast<int>(groups.letters.size());
    Builder byPawn(pawns, variant);
    Builder byColumn(groups.columns, variant);
    Builder byLine(groups.lines, variant);
    Builder byLetter(groups.letters, variant);
    switch (anim) {
        case 1: TwoRounds(byPawn, Rising(nbPawns), roundPause); break;
        case 2:
            byPawn.Steps(Rising(nbPawns));
            byPawn.Pause(kPawnTurnaround);
            // The last pawn ends the first way and starts the second, so it flips twice in a row
            // with the turnaround pause between.
            byPawn.Steps(Reversed(Rising(nbPawns)));
            byPawn.Pause(kPawnTurnaround);
            break;
        case 3: TwoRounds(byPawn, EvensThenOdds(nbPawns), roundPause); break;
        case 4: {
            std::vector<int> order;
            // Takes every third pawn, starting at 0, 1 and then 2: seven pawns give 0, 3, 6, 1, 4,
            // 2, 5.
            for (int rest = 0; rest < 3; ++rest) {
                const std::vector<int> part = Where(nbPawns, [rest](int i) { return i % 3 == rest; });
                order.insert(order.end(), part.begin(), part.end());
            }
            TwoRounds(byPawn, order, roundPause);
            break;
        }
        case 5: TwoShuffledRounds(byPawn, nbPawns, roundPause, random); break;
        case 6:
            // Already covers each pawn twice, so it is not repeated through TwoRounds.
            byPawn.Steps(FromBothEnds(nbPawns));
            byPawn.Pause(roundPause);
            break;
        case 7: TwoRounds(byPawn, EvenLettersFirst(groups), roundPause); break;
        case 8: TwoRounds(byColumn, Rising(nbColumns), roundPause); break;
        case 9: TwoShuffledRounds(byColumn, nbColumns, roundPause, random); break;
        case 10: TwoRounds(byColumn, EvensThenOdds(nbColumns), roundPause); break;
        case 11:
            byLine.Steps(Rising(nbLines));
            byLine.Pause(kLineTurnaround);
            // No pause follows the way back, so this variant ends on the ordinary step wait, as 17
            // and 18 do.
            byLine.Steps(Reversed(Rising(nbLines)));
            break;
        case 12: TwoShuffledRounds(byLine, nbLines, roundPause, random); break;
        case 13: TwoRounds(byLine, DownFromTheLastInTwos(nbLines), roundPause); break;
        case 14: TwoRounds(byLetter, Rising(nbLetters), roundPause); break;
        case 15: TwoRounds(byLetter, EvensThenOdds(nbLetters), roundPause); break;
        case 16: {
            std::vector<int> order = Rising(nbLetters);
            // Shuffled once, so both rounds use the same order, unlike the variants built by
            // TwoShuffledRounds.
            MathHelper::Shuffle(order, random);
            TwoRounds(byLetter, order, roundPause);
            break;
        }
        case 17: byColumn.Steps(FromBothEnds(nbColumns)); break;
        case 18: byLine.Steps(FromBothEnds(nbLines)); break;
        default: break;
    }
    return variant;
}

int TitleAnimForLevel(std::int32_t level) {
    // Each of the 18 variants appears once, so 18 levels in a row show them all before any
    // repeats.
    static constexpr int kAnimByRemainder[kTitleVariants] = {1, 2, 3, 5, 6, 8, 14, 11, 15, 9, 4, 18, 10, 16, 7, 12, 17, 13};
    // Level 1 gives remainder 0 and animation 1, level 4 gives 3 and animation 5, and level 19
    // starts over at animation 1. Widening first keeps the subtraction from overflowing at the
    // lowest 32-bit level.
    const std::int64_t v = (static_cast<std::int64_t>(level) - 1) % kTitleVariants;
    // In C++ the remainder takes the sign of the dividend, so level 0 gives -1, which cannot index
    // the table. Levels below 1 all come out as animation 1.
    return v < 0 ? 1 : kAnimByRemainder[v];
}

}  // namespace game
