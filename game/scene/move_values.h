#pragma once

#include <array>
#include <cstdint>

#include "game/board/move_timings.h"
#include "game/shared/phrase.h"

// How a move is shown and commented, with the reason for each number.
namespace game::scene {

inline constexpr MoveTimings kMoveTimings{
    // A refused tap turns over and back in two half-turns; input reopens just after.
    .refusalWait = 0.6f,
    // The first ranks light a tenth of a second apart, the later ones each 10 % sooner, so a group seems to
    // spread faster as it grows.
    .firstRankDelay = 0.1f,
    .rankDelayFactor = 0.9f,
    // Long enough to take in the lit group before it turns over.
    .beforeGenerationFlip = 0.75f,
    // With the wait after a flip, makes the next generation start as the half-turn ends.
    .afterGenerationFlip = 0.05f,
    // An undone flip turns the group back: as long a pause as before a flip, so both turns read.
    .beforeBlastAfterUndoneFlip = 0.75f,
    .beforeBlast = 0.5f,
    .afterBlast = 0.05f,
    // The tokens leave before the survivors fall, so they start from where the stones were.
    .afterTokens = 0.25f,
    .haloOutFade = 0.1f,
    // A booster's turn is one half-turn: input reopens as it ends.
    .afterBoosterTurn = 0.25f,
    // Long enough that a player thinking is not interrupted.
    .hintDelay = 10,
};

// A blast of at least kCommentsStep[i] pawns earns kComments[i]; the steps grow with how rarely play reaches them.
inline constexpr std::array<std::int32_t, 4> kCommentsStep = {7, 10, 15, 20};
// TRANSLATORS: a cheer in a bubble under the board after a big blast; about 10 characters.
inline constexpr std::array<Phrase, 4> kComments = {TrIn("cheer", "Nice!"), TrIn("cheer", "Wow!"), TrIn("cheer", "Great!"),
                                                    TrIn("cheer", "Superb!")};
// Read at a glance while the tokens fly; gone before the next move's blast.
inline constexpr float kCommentDuration = 1.5f;

}  // namespace game::scene
