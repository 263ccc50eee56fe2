/*
 * Counts down the mission day and the mission week as text. A component's Draw takes the ticks
 * left from the profile's reference time, divides them into whole minutes or hours, and lets
 * Redraw touch the text if that number differs from the last one drawn. ReportActivity works from
 * the same ticks left, so the wake it asks for lines up with the next change Draw would show.
 */
#include "game/menus/achievements_timers.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/activity.h"
#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

// Pads each number to at least two digits: 425 minutes arrive as 7 and 5 and give "07h 05mn".
std::string TwoParts(std::int64_t high, std::int64_t low, const char* highUnit, const char* lowUnit) {
    char text[48];
    std::snprintf(text, sizeof text, "%02lld%s %02lld%s", static_cast<long long>(high), highUnit,
                  static_cast<long long>(low), lowUnit);
    return text;
}

// What is left of a mission span that started at `reference` and lasts `length` ticks.
std::int64_t TicksLeft(const engine::Component& timer, const DateTime& reference, std::int64_t length) {
    return reference.ticks + length - timer.scene().clock.Now();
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

// Redrawn whenever the whole units change, either way: a clock moved back shows its longer wait at once.
template <class TextOf>
void Redraw(engine::Text& text, std::int64_t whole, std::int64_t& refSpan, bool& initialized, TextOf textOf) {
    // The flag forces the first draw even when `whole` happens to equal the number left in
    // `refSpan`, such as its initial 0.
    if (initialized && whole == refSpan) return;
    initialized = true;
    refSpan = whole;
    text.text = textOf(whole);
}

}  // namespace

std::string DailyTimerText(std::int64_t minutes) {
    return minutes <= 0 ? "00h 00mn" : TwoParts(minutes / 60, minutes % 60, "h", "mn");
}

std::string WeeklyTimerText(std::int64_t hours) {
    return hours <= 0 ? "00d 00h" : TwoParts(hours / 24, hours % 24, "d", "h");
}

void AchievementsDailyTimer::OnEnable() {
    // Dropping the flag makes Draw write the text again even if the minute is the same as when it
    // was last shown.
    initialized = false;
    Draw();
}

void AchievementsDailyTimer::Update(float) { Draw(); }

void AchievementsDailyTimer::Draw() {
    const std::int64_t left = TicksLeft(*this, PlayDataSP::instance->data().dayRefTime, engine::kTicksPerDay);
    Redraw(*timerTxt, left / engine::kTicksPerMinute, refSpanInMinutes, initialized, DailyTimerText);
}

void AchievementsDailyTimer::ReportActivity(engine::Activity& activity) const {
    const std::int64_t left = TicksLeft(*this, PlayDataSP::instance->data().dayRefTime, engine::kTicksPerDay);
    WakeForNextUnit(activity, left, engine::kTicksPerMinute);
}

void AchievementsWeeklyTimer::OnEnable() {
    initialized = false;
    Draw();
}

void AchievementsWeeklyTimer::Update(float) { Draw(); }

void AchievementsWeeklyTimer::Draw() {
    const std::int64_t left = TicksLeft(*this, PlayDataSP::instance->data().weekRefTime, 7 * engine::kTicksPerDay);
    Redraw(*timerTxt, left / engine::kTicksPerHour, refSpanInHours, initialized, WeeklyTimerText);
}

void AchievementsWeeklyTimer::ReportActivity(engine::Activity& activity) const {
    const std::int64_t left = TicksLeft(*this, PlayDataSP::instance->data().weekRefTime, 7 * engine::kTicksPerDay);
    WakeForNextUnit(activity, left, engine::kTicksPerHour);
}

}  // namespace game
