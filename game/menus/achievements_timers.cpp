#include "game/menus/achievements_timers.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/activity.h"
#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

std::string TwoParts(std::int64_t high, std::int64_t low, const char* highUnit, const char* lowUnit) {
    char text[48];
    std::snprintf(text, sizeof text, "%02lld%s %02lld%s", static_cast<long long>(high), highUnit,
                  static_cast<long long>(low), lowUnit);
    return text;
}

// What each list's countdown counts down: its span from the profile's reference, in the unit it shows.
struct CountdownSpan {
    DateTime PlayerData::*reference;
    std::int64_t length;
    std::int64_t unit;
    std::string (*text)(std::int64_t whole);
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
    const std::int64_t untilChange = left - whole * unit + 1;
    activity.WakeIn(std::min(1.0, static_cast<double>(untilChange) / engine::kTicksPerSecond));
}

}  // namespace

std::string DailyTimerText(std::int64_t minutes) {
    return minutes <= 0 ? "00h 00mn" : TwoParts(minutes / 60, minutes % 60, "h", "mn");
}

std::string WeeklyTimerText(std::int64_t hours) {
    return hours <= 0 ? "00d 00h" : TwoParts(hours / 24, hours % 24, "d", "h");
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
    timerTxt->text = span.text(whole);
}

void AchievementsTimer::ReportActivity(engine::Activity& activity) const {
    WakeForNextUnit(activity, TicksLeft(), SpanOf(list).unit);
}

}  // namespace game
