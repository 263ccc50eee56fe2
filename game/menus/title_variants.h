#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "game/menus/title_layout.h"

namespace game {

inline constexpr int kTitleVariants = 18;

// What a variant sets: the wait after each step, and each title pawn's turn and lift.
struct TitleTiming {
    float stepWait;
    float flipDuration;
    float zMax;
};

// One step flips its pawns in the same frame; the next step follows `waitAfter` seconds later.
struct TitleStep {
    std::vector<int> pawns;
    float waitAfter;
};

struct TitleVariant {
    int anim = 0;  // 1 to 18
    TitleTiming timing{};
    std::vector<TitleStep> steps;
};

// The variant `anim` (1 to 18) over the title's groups; random orders are drawn from `random` now.
TitleVariant MakeTitleVariant(int anim, const TitleGroups& groups, const std::array<TitleTiming, kTitleVariants>& timings,
                              float roundPause, engine::Random& random);

// The variant the player's level plays, 1 to 18; a level below 1 plays the first.
int TitleAnimForLevel(std::int32_t level);

// Item orders from both ends: step i pairs item i with item n - 1 - i, inwards then outwards; an odd middle
// item stands alone at two steps in a row.
std::vector<std::vector<int>> FromBothEnds(int n);

}  // namespace game
