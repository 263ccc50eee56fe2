/*
 * Plays the title's flips for the profile's level: StartAnim builds a variant and Play walks its
 * steps, flipping the pawns of a step together and then waiting. Init stops it all and puts the
 * pawns back.
 */
#include "game/menus/letters_anim.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/board/pawn.h"
#include "game/profile/play_data_sp.h"

namespace game {

void LettersAnim::Awake() { RegisterInstance(); }

void LettersAnim::Init() {
    StopAllSequences();
    playing_ = 0;
    for (Pawn* pawn : pawns) {
        // A pawn's own flip is stopped first, or it could move the pawn again after the reset.
        pawn->StopAllSequences();
        pawn->ResetPositionRotation();
    }
}

void LettersAnim::StartAnim() {
    if (!node().activeInHierarchy()) return;
    const int anim = TitleAnimForLevel(PlayDataSP::instance->data().level);
    StartSequence(Play(MakeTitleVariant(anim, groups, variantTimings, wFSRound, scene().random)));
}

engine::Sequence LettersAnim::Play(TitleVariant variant) {
    playing_ = variant.anim;
    // The timing is set on all pawns before the first of them flips.
    for (Pawn* pawn : pawns) {
        pawn->flipDuration = variant.timing.flipDuration;
        pawn->zMax = variant.timing.zMax;
    }
    for (const TitleStep& step : variant.steps) {
        for (const int i : step.pawns) pawns[static_cast<std::size_t>(i)]->Flip();
        co_await engine::Wait(step.waitAfter);
    }
    playing_ = 0;
}

}  // namespace game
