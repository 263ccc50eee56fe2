#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/profile/lives_clock.h"
#include "game/shared/phrase.h"

namespace game {

// "29:05": whole minutes, unpadded and past 59 if need be, then two-digit seconds; "00:00" once nothing is left.
Message LivesTimerText(std::int64_t seconds);

// The lives counter of the main menu: the heart with the number of lives, and the time to the next life or left
// of infinite lives. It brings lives back from the clock and ends infinite-lives periods as it is shown, and
// wakes the game once a second while its timer counts.
class LifeCounter : public engine::SingleInstance<LifeCounter> {
public:
    enum State { Full = 0, Refilling = 1, Infinite = 2 };

    engine::Text* timerTxt = nullptr;
    engine::Text* lifeNumberTxt = nullptr;
    engine::Image* heartImg = nullptr;
    std::array<std::string, 2> heartSprite{};  // normal, infinite lives
    LivesClock livesClock;
    Phrase fullText;
    float messageHeight = 0;

    State state = Full;
    std::int64_t refSpanInSeconds = 0;
    bool initialized = false;

    void Awake() override { RegisterInstance(); }
    void Update(float dt) override;
    void ReportActivity(engine::Activity& activity) const override;

    void Init();
    void GetInfiniteLife(std::int32_t minutes);
    void CounterButton();

private:
    std::int64_t TicksLeft() const;
    bool Counting() const;
};

}  // namespace game
