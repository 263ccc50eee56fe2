/*
 * Runs the overlay as sequences that drive one canvas alpha. FadeInOut goes out, stays and comes
 * back by itself; ShowTips goes out and stops there, until ClickOnPanel raises the event and
 * starts the way back. The canvas node is switched on before a fade out and off after a fade in.
 */
#include "game/menus/fade_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/profile/play_data_sp.h"

namespace game {

bool FadeManager::HasTip(std::int32_t level) const {
    return std::find(tipLevels.begin(), tipLevels.end(), level) != tipLevels.end();
}

void FadeManager::FadeInOut() {
    tipsOn = false;
    tipsParent->SetActive(false);
    canvasGO->SetActive(true);
    Restart(FadeOutStayIn());
}

void FadeManager::ShowTips() {
    tipsOn = true;
    tipsParent->SetActive(true);
    const auto chosen = std::find(tipLevels.begin(), tipLevels.end(), PlayDataSP::instance->data().level);
    // A level without a tip leaves `tipIndex` at its previous value.
    if (chosen != tipLevels.end()) tipIndex = static_cast<std::size_t>(chosen - tipLevels.begin());
    for (std::size_t i = 0; i < kTipCount; ++i) tipsGO[i]->SetActive(i == tipIndex);
    canvasGO->SetActive(true);
    tipsAnim[tipIndex]->Play("tips_in");
    Restart(FadeToTip());
}

// Once: the flag drops with the first tap, so a second tap while the tip leaves starts nothing.
void FadeManager::ClickOnPanel() {
    if (!tipsOn) return;
    tipsOn = false;
    // Raised before the delay and the fade in, so the listener can leave the menu while the
    // overlay still covers it.
    tipsDismissed.Raise();
    tipsAnim[tipIndex]->Play("tips_out");
    Restart(HideTip());
}

void FadeManager::Restart(engine::Sequence sequence) {
    // Two fades at once would both write the alpha, so the running one ends first.
    StopAllSequences();
    StartSequence(std::move(sequence));
}

engine::Sequence FadeManager::FadeAlpha(float from, float to, float duration) {
    canvasGroup->alpha = from;
    for (float t = 0; t < duration; t += scene().clock.deltaTime) {
        canvasGroup->alpha = from + (to - from) * std::clamp(t / duration, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
    // The loop ends without drawing the final value, so it is set here; a duration of zero jumps
    // straight to it.
    canvasGroup->alpha = to;
}

engine::Sequence FadeManager::FadeOutStayIn() {
    co_await FadeAlpha(0, 1, timeOut);
    co_await engine::Wait(timeStay);
    co_await FadeAlpha(1, 0, timeIn);
    canvasGO->SetActive(false);
}

engine::Sequence FadeManager::FadeToTip() { co_await FadeAlpha(0, 1, timeOut); }

engine::Sequence FadeManager::HideTip() {
    co_await engine::Wait(tipsOutDelay);
    co_await FadeAlpha(1, 0, timeIn);
    canvasGO->SetActive(false);
}

}  // namespace game
