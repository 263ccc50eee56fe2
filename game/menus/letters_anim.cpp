/*
 * Plays one flip animation of the title for the player's level, step by step over the pawns. Init
 * puts the title back at rest and StartAnim begins a variant, unless less motion is on.
 */
#include "game/menus/letters_anim.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/board/pawn.h"
#include "game/profile/desktop_settings.h"
#include "game/profile/play_data_sp.h"

namespace game {

void LettersAnim::Awake() { RegisterInstance(); }

// Clears playing_ by hand, since a stopped sequence does not reach the line that clears it. The
// pawns' own sequences are stopped before they are set back, or a running flip could move them
// again.
void LettersAnim::Init() {
    StopAllSequences();
    playing_ = 0;
    for (Pawn* pawn : pawns) {
        pawn->StopAllSequences();
        pawn->ResetPositionRotation();
    }
}

void LettersAnim::Start() {
    if (DesktopSettings::instance == nullptr) return;
    settingChanged_ = DesktopSettings::instance->changed.Subscribe([this](DeviceSetting setting) {
        if (setting == DeviceSetting::LessMotion && LessMotion()) Init();
    });
}

// The variant is drawn with less motion too, so the game's random draws stay as they were.
void LettersAnim::StartAnim() {
    if (!node().activeInHierarchy()) return;
    const int anim = TitleAnimForLevel(PlayDataSP::instance->data().level);
    TitleVariant variant = MakeTitleVariant(anim, groups, variantTimings, wFSRound, scene().random);
    if (!LessMotion()) StartSequence(Play(std::move(variant)));
}

engine::Sequence LettersAnim::Play(TitleVariant variant) {
    playing_ = variant.anim;
    for (Pawn* pawn : pawns) {
        pawn->flipDuration = variant.timing.flipDuration;
        pawn->zMax = variant.timing.zMax;
    }
    for (const TitleStep& step : variant.steps) {
        // Pawns of one step flip together; the wait before the next step may be shorter than a
        // flip.
        for (const int i : step.pawns) pawns[static_cast<std::size_t>(i)]->Flip();
        co_await engine::Wait(step.waitAfter);
    }
    playing_ = 0;
}

}  // namespace game
