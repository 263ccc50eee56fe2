#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

// "07h 05mn" from whole minutes left; "00h 00mn" once none is left.
std::string DailyTimerText(std::int64_t minutes);
// "06d 23h" from whole hours left; "00d 00h" once none is left.
std::string WeeklyTimerText(std::int64_t hours);

// The time left of the mission day, in whole minutes, redrawn as they change. The lists themselves change at the
// next day change; the countdown only shows what is left. It wakes the game once a second at most while shown.
class AchievementsDailyTimer : public engine::Component {
public:
    engine::Text* timerTxt = nullptr;  // set in the scene
    std::int64_t refSpanInMinutes = 0;
    bool initialized = false;

    // Drawn as it shows, so no frame shows it empty or stale.
    void OnEnable() override;
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override;

private:
    void Draw();
};

// The time left of the mission week, in whole hours.
class AchievementsWeeklyTimer : public engine::Component {
public:
    engine::Text* timerTxt = nullptr;  // set in the scene
    std::int64_t refSpanInHours = 0;
    bool initialized = false;

    void OnEnable() override;
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override;

private:
    void Draw();
};

}  // namespace game
