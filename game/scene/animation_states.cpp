#include "game/scene/animation_states.h"

#include <initializer_list>
#include <utility>

#include "game/scene/menu_values.h"
#include "game/scene/missions_values.h"

namespace game::scene {
namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::AnimatorState;
using engine::Keyframe;

// A curve through (time, value) points with tangents that follow the neighbours, for wobbles.
AnimationCurve Through(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    const std::vector<std::pair<float, float>> p(points);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& prev = p[i == 0 ? i : i - 1];
        const auto& next = p[i + 1 == p.size() ? i : i + 1];
        const float slope = next.first > prev.first ? (next.second - prev.second) / (next.first - prev.first) : 0;
        keys.push_back({p[i].first, p[i].second, slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PawnStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "pawn";
        // A lit pawn in a spreading group trembles quickly about its vertical axis.
        c->states.push_back(AnimatorState{
            "pawn_shake", 0.24f, true,
            {{AnimatedProperty::RotationZ, Through({{0, 0}, {0.25f, 9}, {0.75f, -9}, {1, 0}})},
             {AnimatedProperty::Scale, Through({{0, 1}, {0.5f, 1.05f}, {1, 1}})}},
            {}});
        // A slow sway while a booster waits for its target; started at a random phase so pawns differ.
        c->states.push_back(AnimatorState{
            "pawn_shakeslow", 1.2f, true,
            {{AnimatedProperty::RotationZ, Through({{0, 0}, {0.25f, 5}, {0.75f, -5}, {1, 0}})}},
            {}});
        // The hint: a short shiver, then a pause, repeated until the player moves.
        c->states.push_back(AnimatorState{
            "pawn_shakehint", 1.5f, true,
            {{AnimatedProperty::RotationZ,
              Through({{0, 0}, {0.06f, 12}, {0.12f, -12}, {0.18f, 9}, {0.24f, -6}, {0.3f, 0}, {1, 0}})},
             {AnimatedProperty::Scale, Through({{0, 1}, {0.15f, 1.1f}, {0.3f, 1}, {1, 1}})}},
            {}});
        // The rest pose every shake stops at: the animator writes only what a state animates, so the state that
        // stops a shake must set each property the shakes move.
        c->states.push_back(AnimatorState{"pawn_idle", 0, false,
                                          {{AnimatedProperty::RotationZ, AnimationCurve::Constant(0)},
                                           {AnimatedProperty::Scale, AnimationCurve::Constant(1)}},
                                          {}});
        return c;
    }();
    return states;
}

std::shared_ptr<const engine::AnimatorController> HaloStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "halo";
        // Pops slightly past its size and settles, as the pawn under it lights up.
        c->states.push_back(AnimatorState{
            "halo_pop", 0.25f, false,
            {{AnimatedProperty::Scale, Through({{0, 0.3f}, {0.6f, 1.15f}, {1, 1}})},
             {AnimatedProperty::Alpha, Through({{0, 0}, {0.4f, 1}, {1, 1}})}},
            {}});
        c->states.push_back(AnimatorState{
            "halo_out", 0.3f, false,
            {{AnimatedProperty::Scale, Through({{0, 1}, {1, 1.35f}})},
             {AnimatedProperty::Alpha, Through({{0, 1}, {1, 0}})}},
            {}});
        // With less motion a lit stone's halo only fades in, and a blasted one's only fades out, at their size.
        c->states.push_back(AnimatorState{
            "halo_pop_faded", 0.25f, false,
            {{AnimatedProperty::Scale, AnimationCurve::Constant(1)},
             {AnimatedProperty::Alpha, Through({{0, 0}, {0.4f, 1}, {1, 1}})}},
            {}});
        c->states.push_back(AnimatorState{
            "halo_out_faded", 0.3f, false,
            {{AnimatedProperty::Scale, AnimationCurve::Constant(1)}, {AnimatedProperty::Alpha, Through({{0, 1}, {1, 0}})}},
            {}});
        // The hint with less motion: the halo of the stone to tap glows and fades, at the pace of the hint's shiver,
        // wider than a lit stone's so that its ring reads round the stone.
        c->states.push_back(AnimatorState{
            "halo_hint", 1.5f, true,
            {{AnimatedProperty::Scale, AnimationCurve::Constant(1.3f)},
             {AnimatedProperty::Alpha, Through({{0, 0}, {0.3f, 0.9f}, {0.6f, 0.9f}, {1, 0}})}},
            {}});
        return c;
    }();
    return states;
}

std::shared_ptr<const engine::AnimatorController> BumpStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "bump";
        // Short enough that a stream of arrivals reads as a pulse, not a blur.
        c->states.push_back(AnimatorState{
            "bonusstar_bump", 0.2f, false, {{AnimatedProperty::Scale, Through({{0, 1}, {0.4f, 1.25f}, {1, 1}})}}, {}});
        // The won level's banner swells once, slower, and settles.
        c->states.push_back(AnimatorState{"level_completed_bump", 0.5f, false,
                                          {{AnimatedProperty::Scale, Through({{0, 1}, {0.35f, 1.18f}, {0.7f, 0.96f}, {1, 1}})}},
                                          {}});
        return c;
    }();
    return states;
}

std::shared_ptr<const engine::AnimatorController> MenuStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "menu";
        c->states.push_back(AnimatorState{
            "mainmenu_bottombuttons_pop", 0.25f, false,
            {{AnimatedProperty::Scale, Through({{0, 1}, {0.6f, kTabPopScale + 0.06f}, {1, kTabPopScale}})},
             {AnimatedProperty::PositionY, Through({{0, 0}, {0.6f, kTabPopLift * 1.2f}, {1, kTabPopLift}})},
             {AnimatedProperty::ColorR, AnimationCurve::Constant(kTabIconSelectedColor.r)},
             {AnimatedProperty::ColorG, AnimationCurve::Constant(kTabIconSelectedColor.g)},
             {AnimatedProperty::ColorB, AnimationCurve::Constant(kTabIconSelectedColor.b)}},
            {}});
        c->states.push_back(AnimatorState{"mainmenu_bottombuttons_idle", 0.15f, false,
                                          {{AnimatedProperty::Scale, Through({{0, 1}, {1, 1}})},
                                           {AnimatedProperty::PositionY, Through({{0, 0}, {1, 0}})},
                                           {AnimatedProperty::ColorR, AnimationCurve::Constant(kTabIconColor.r)},
                                           {AnimatedProperty::ColorG, AnimationCurve::Constant(kTabIconColor.g)},
                                           {AnimatedProperty::ColorB, AnimationCurve::Constant(kTabIconColor.b)}},
                                          {}});
        // Out of nothing with a small overshoot, and back into it.
        c->states.push_back(AnimatorState{
            "yellowstarcounter_comein", kCounterMoveDuration, false,
            {{AnimatedProperty::Scale, Through({{0, 0}, {0.7f, 1.1f}, {1, 1}})}}, {}});
        c->states.push_back(AnimatorState{
            "yellowstarcounter_goout", kCounterMoveDuration, false,
            {{AnimatedProperty::Scale, Through({{0, 1}, {0.3f, 1.1f}, {1, 0}})}}, {}});
        c->states.push_back(AnimatorState{
            "tips_in", kFadeTimeOut, false, {{AnimatedProperty::Scale, Through({{0, 0.9f}, {1, 1}})}}, {}});
        c->states.push_back(AnimatorState{
            "tips_out", kTipsOutDelay + kFadeTimeIn, false,
            {{AnimatedProperty::Scale, Through({{0, 1}, {0.3f, 1.04f}, {1, 0.8f}})}}, {}});
        return c;
    }();
    return states;
}

std::shared_ptr<const engine::AnimatorController> MissionTopButtonStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "missions_topbuttons";
        // The chosen list's button swells a little past its pose and settles there; the others rest at their size.
        c->states.push_back(AnimatorState{
            "achievements_topbuttons_pop", kTopButtonPopDuration, false,
            {{AnimatedProperty::Scale, Through({{0, 1}, {0.6f, kTopButtonPopScale + 0.04f}, {1, kTopButtonPopScale}})}},
            {}});
        c->states.push_back(AnimatorState{"achievements_topbuttons_idle", 0, false,
                                          {{AnimatedProperty::Scale, AnimationCurve::Constant(1)}}, {}});
        return c;
    }();
    return states;
}

std::shared_ptr<const engine::AnimatorController> YellowStarCounterStates() {
    static const auto states = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "yellowstarcounter";
        // Pops in past its size, so the eye finds it as the level opens.
        c->states.push_back(AnimatorState{
            "yellowstarcounter_comein", 0.35f, false,
            {{AnimatedProperty::Scale, Through({{0, 0}, {0.65f, 1.15f}, {1, 1}})}},
            {}});
        c->states.push_back(AnimatorState{
            "yellowstarcounter_goout", 0.3f, false,
            {{AnimatedProperty::Scale, Through({{0, 1}, {0.3f, 1.1f}, {1, 0}})}},
            {}});
        return c;
    }();
    return states;
}

engine::AnimationCurve ButtonBumpCurve() { return Through({{0, 1}, {0.35f, 0.9f}, {0.7f, 1.05f}, {1, 1}}); }

engine::AnimationCurve ElementBumpCurve() { return Through({{0, 1}, {0.4f, 1.25f}, {0.75f, 0.97f}, {1, 1}}); }

engine::AnimationCurve PawnLiftCurve() { return AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}); }

}  // namespace game::scene
