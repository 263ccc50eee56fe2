#pragma once

namespace game {

// The pauses with which a move is shown, in seconds.
struct MoveTimings {
    float refusalWait = 0;          // a refused tap's flip and back, before input reopens
    float firstRankDelay = 0;       // between the first two ranks of a generation lighting up
    float rankDelayFactor = 0;      // each further rank comes this much sooner
    float beforeGenerationFlip = 0;
    float afterGenerationFlip = 0;
    float beforeBlastAfterUndoneFlip = 0;
    float beforeBlast = 0;
    float afterBlast = 0;
    float afterTokens = 0;
    float haloOutFade = 0;
    float afterBoosterTurn = 0;     // from a flip or reverse booster to input reopening
    float hintDelay = 0;            // from input opening to the hint's shake
};

}  // namespace game
