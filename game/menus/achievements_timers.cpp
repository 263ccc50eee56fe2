#include "game/menus/achievements_timers.h"

#include <algorithm>

#include "engine/core/activity.h"
#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {


// What each list's countdown counts down: its span from the profile's reference, in the unit it shows.
struct CountdownSpan {
    DateTime PlayerData::*reference;
    std::int64_t length;
    std::int64_t unit;
    Message (*text)(std::int64_t whole);
};

const CountdownSpan& SpanOf(StarList list) {
    static const CountdownSpan spans[] = {
        {&PlayerData::dayRefTime, engine::kTicksPerDay, engine::kTicksPerMinute, DailyTimerText},
        {&PlayerData::weekRefTime, 7 * engine::kTicksPerDay, engine::kTicksPerHour, WeeklyTimerText},
    };
    return spans[static_cast<std::size_t>(list)];
}

// The next change of the whole units shown, waited for a second at a time; none once nothing is left.
void WakeForNextUnit(engine::Activity& activity, std::int64_t left, std::int64_t unit) {
    const std::int64_t whole = left / unit;
    if (whole <= 0) return;
    // The extra tick steps past the boundary, because an exact multiple still shows the old
    // number. With 125 seconds left and a unit of a minute, the change is 5 seconds and a tick
    // away, and the wait is capped at one second.
    const std::int64_t untilChange = left - whole * unit + 1;
    activity.WakeIn(std::min(1.0, static_cast<double>(untilChange) / engine::kTicksPerSecond));
}

}  // namespace

Message DailyTimerText(std::int64_t minutes) {
    const std::int64_t left = std::max<std::int64_t>(minutes, 0);
    // TRANSLATORS: the time left of the day's missions, as in "07h 05mn"; both numbers have two digits.
    return Message(TrIn("countdown", "{hours}h {minutes}mn"))
        .With("hours", TwoDigits(left / 60))
        .With("minutes", TwoDigits(left % 60));
}

Message WeeklyTimerText(std::int64_t hours) {
    const std::int64_t left = std::max<std::int64_t>(hours, 0);
    // TRANSLATORS: the time left of the week's missions, as in "06d 23h"; both numbers have two digits.
    return Message(TrIn("countdown", "{days}d {hours}h"))
        .With("days", TwoDigits(left / 24))
        .With("hours", TwoDigits(left % 24));
}

void AchievementsTimer::OnEnable() {
    initialized = false;
    Draw();
}

void AchievementsTimer::Update(float) { Draw(); }

std::int64_t AchievementsTimer::TicksLeft() const {
    const CountdownSpan& span = SpanOf(list);
    return (PlayDataSP::instance->data().*span.reference).ticks + span.length - scene().clock.Now();
}

// Redrawn whenever the whole units change, either way: a clock moved back shows its longer wait at once.
void AchievementsTimer::Draw() {
    const CountdownSpan& span = SpanOf(list);
    const std::int64_t whole = TicksLeft() / span.unit;
    if (initialized && whole == refSpan) return;
    initialized = true;
    refSpan = whole;
    SetText(*timerTxt, span.text(whole));
}

void AchievementsTimer::ReportActivity(engine::Activity& activity) const {
    WakeForNextUnit(activity, TicksLeft(), SpanOf(list).unit);
}

}  // namespace game
