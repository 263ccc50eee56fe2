#include "game/profile/mission_day.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/profile/missions.h"
#include "game/shared/saturating.h"

namespace game {
namespace {

std::int64_t WholeDaysSince(const DateTime& reference, std::int64_t now) {
    // Rounds towards zero, so a clock set back gives 0 or less and no new day.
    return (now - reference.ticks) / engine::kTicksPerDay;
}

void Clear(IntArray& array) {
    if (array) std::fill(array->begin(), array->end(), 0);
}

void StartAgain(PlayerData& data, StarList list) {
    const StarListRules& rules = RulesOf(list);
    // Clear leaves a null array null; EntryToWrite below then creates the one for values.
    Clear(data.*rules.values);
    EntryToWrite(data.*rules.values, 0) = 1;  // the login of the start that runs the change
    Clear(data.*rules.states);
    Clear(data.*rules.chestStates);
    data.*rules.collectedGreenStars = 0;
}

// A reference that a clock once set far ahead left in the future would hold every change back until that date
// comes round again: it starts again from today, the lists as they are.
bool BroughtBackToToday(DateTime& reference, std::int64_t now) {
    if (reference.ticks - now <= engine::kTicksPerDay) return false;
    reference.ticks = now - now % engine::kTicksPerDay;
    return true;
}

}  // namespace

bool IsNewMissionDay(const PlayerData& data, std::int64_t now) { return WholeDaysSince(data.dayRefTime, now) >= 1; }

bool RunMissionDayChange(PlayerData& data, std::int64_t now) {
    const bool dayBack = BroughtBackToToday(data.dayRefTime, now);
    const bool weekBack = BroughtBackToToday(data.weekRefTime, now);
    if (!IsNewMissionDay(data, now)) return dayBack || weekBack;
    const std::int64_t weekDays = WholeDaysSince(data.weekRefTime, now);
    if (weekDays >= 7) {
        StartAgain(data, StarList::Weekly);
        data.weekRefTime.ticks += 7 * (weekDays / 7) * engine::kTicksPerDay;
    } else {
        std::int32_t& logins = EntryToWrite(data.weeklyAchievementValue, 0);
        logins = SaturatingAdd(logins, 1);
    }
    StartAgain(data, StarList::Daily);
    data.dayRefTime.ticks += WholeDaysSince(data.dayRefTime, now) * engine::kTicksPerDay;
    return true;
}

}  // namespace game
