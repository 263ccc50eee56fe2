#pragma once

#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator_state.h"

namespace game::scene {

// "pawn_shake", "pawn_shakeslow", "pawn_shakehint", "pawn_idle".
std::shared_ptr<const engine::AnimatorController> PawnStates();
// "halo_pop", "halo_out", each also "_faded" for less motion, and "halo_hint".
std::shared_ptr<const engine::AnimatorController> HaloStates();
// "bonusstar_bump": a counter swelling once as something lands on it; "level_completed_bump": a won level's banner.
std::shared_ptr<const engine::AnimatorController> BumpStates();
// The main menu's: "mainmenu_bottombuttons_pop" and "_idle" (a tab icon risen or at rest),
// "yellowstarcounter_comein" and "_goout", "tips_in" and "tips_out".
std::shared_ptr<const engine::AnimatorController> MenuStates();
// The missions tab's top buttons: "achievements_topbuttons_pop" (the chosen list's, risen) and "_idle".
std::shared_ptr<const engine::AnimatorController> MissionTopButtonStates();
// "yellowstarcounter_comein", "yellowstarcounter_goout".
std::shared_ptr<const engine::AnimatorController> YellowStarCounterStates();
// The bumps' scale over normalised time: a pressed button's, and an element's that asks to be seen.
engine::AnimationCurve ButtonBumpCurve();
engine::AnimationCurve ElementBumpCurve();
// The lift of a half-turn over [0, 1]: none at either end, all of kPawnZMax halfway.
engine::AnimationCurve PawnLiftCurve();

}  // namespace game::scene
