/*
 * Shows the lives and counts down to the next one, or to the end of infinite lives. Init brings
 * the profile up to date, picks the state and draws it; Update redraws the timer as its seconds
 * change and calls Init again when the period has run out. ReportActivity asks for a frame just
 * when the shown second is due to change.
 */
#include "game/menus/life_counter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/message_manager.h"
#include "game/menus/main_ui.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/shown_text.h"

namespace game {

// Seconds are split by 60: 1745 gives 29 and 5, shown as "29:05".
Message LivesTimerText(std::int64_t seconds) {
    // TRANSLATORS: the wait for the next life, as in "29:05"; {seconds} has two digits.
    Message text(TrIn("lives timer", "{minutes}:{seconds}"));
    if (seconds <= 0) return text.With("minutes", "00").With("seconds", "00");
    return text.With("minutes", std::to_string(seconds / 60)).With("seconds", TwoDigits(seconds % 60));
}

// Lives are refreshed from the clock before the state is chosen. Infinite lives win over full
// ones, and clearing initialized makes the closing Update draw the timer even if its seconds are
// unchanged.
void LifeCounter::Init() {
    initialized = false;
    PlayDataSP::instance->RefreshLives(livesClock);
    const PlayerData& profile = PlayDataSP::instance->data();
    state = profile.infiniteLifeOn ? Infinite : profile.lives >= livesClock.maxLives ? Full : Refilling;
    heartImg->sprite = heartSprite[state == Infinite ? 1 : 0];
    lifeNumberTxt->node().SetActive(state != Infinite);
    SetText(*lifeNumberTxt, Message::Number(state == Full ? livesClock.maxLives : profile.lives));
    if (state == Full) SetText(*timerTxt, fullText);
    Update(0);
}

std::int64_t LifeCounter::TicksLeft() const {
    const PlayerData& profile = PlayDataSP::instance->data();
    const std::int64_t now = scene().clock.Now();
    return state == Infinite ? InfiniteLifeTicksLeft(profile, now) : RefillTicksLeft(profile, now, livesClock);
}

bool LifeCounter::Counting() const { return state != Full && timerTxt->node().activeInHierarchy(); }

// Redrawn whenever the whole seconds change, either way: a clock moved back shows its longer wait at once.
void LifeCounter::Update(float) {
    if (!Counting()) return;
    const std::int64_t s = TicksLeft() / engine::kTicksPerSecond;
    if (initialized && s == refSpanInSeconds) return;
    initialized = true;
    refSpanInSeconds = s;
    SetText(*timerTxt, LivesTimerText(s));
    // The division rounds towards zero, so s turns negative only a whole second past the end;
    // until then the timer rests at "00:00".
    if (s < 0) Init();
}

void LifeCounter::ReportActivity(engine::Activity& activity) const {
    if (!Counting()) return;
    const std::int64_t left = TicksLeft();
    const std::int64_t s = left / engine::kTicksPerSecond;
    // The next whole second down; past zero, the one that ends the period.
    const std::int64_t boundary = (s > 0 ? s : -1) * engine::kTicksPerSecond;
    // With 5.3 seconds left the boundary is 5, so it wakes in 0.3 seconds and one tick, when the
    // count drops to 4. With 0.3 left the boundary is -1 and the wait of 1.3 is capped at 1.
    activity.WakeIn(std::min(1.0, static_cast<double>(left - boundary + 1) / engine::kTicksPerSecond));
}

void LifeCounter::GetInfiniteLife(std::int32_t minutes) {
    PlayDataSP::instance->GetInfiniteLife(minutes);
    Init();
}

// Decides from the profile, with infinite lives first, as the number of lives may be below the
// maximum during such a period.
void LifeCounter::CounterButton() {
    HapticManager::instance->Light();
    const PlayerData& profile = PlayDataSP::instance->data();
    if (profile.infiniteLifeOn) {
        MessageManager::instance->ShowMessage(Tr("Already infinite lives!"), messageHeight);
    } else if (profile.lives != livesClock.maxLives) {
        MainUI::instance->ShowMoreLivesPanel();
    } else {
        MessageManager::instance->ShowMessage(Tr("Already full lives!"), messageHeight);
    }
}

}  // namespace game
