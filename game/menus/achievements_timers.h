#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/profile/missions.h"
#include "game/shared/phrase.h"

namespace game {

// "07h 05mn" from whole minutes left; "00h 00mn" once none is left.
Message DailyTimerText(std::int64_t minutes);
// "06d 23h" from whole hours left; "00d 00h" once none is left.
Message WeeklyTimerText(std::int64_t hours);

// The time left of a mission day or week, in whole minutes or hours, redrawn as they change. The lists themselves
// change at the next day change; the countdown only shows what is left. It wakes the game once a second at most
// while shown.
class AchievementsTimer : public engine::Component {
public:
    engine::Text* timerTxt = nullptr;
    StarList list = StarList::Daily;
    std::int64_t refSpan = 0;  // in the list's unit
    bool initialized = false;

    // Drawn as it shows, so no frame shows it empty or stale.
    void OnEnable() override;
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override;

private:
    std::int64_t TicksLeft() const;
    void Draw();
};

}  // namespace game
