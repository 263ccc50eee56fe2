#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/platform/analytics.h"
#include "game/shared/level_types.h"

namespace game {


// Moves the game between the main menu and a level, and settles a level's economy: lives, coins,
// yellow and red stars. Every operation asks the profile for one change, with what the play statistics count
// for it (one save), then starts or ends the level and switches the screen; the screens ask for these through
// their events. The board's blasts reach the statistics from here.
class Master : public engine::SingleInstance<Master> {
public:
    void Awake() override;
    void Start() override;

    void PlayStandard();
    void PlayBonus();
    void NextButton(ScreenIndex destination);
    void BuyLives();
    void ContinueCoins();
    void ExitLevel();
    void ExitBonusLevel();
    // Closing the window in the middle of a level leaves it as its exit does, asking first where that loses its life.
    // True when the game may close at once (left already, if it was in a level); otherwise closeConfirmed is set once
    // the player has chosen to leave, and left.
    bool MayClose();
    bool closeConfirmed = false;

private:
    std::vector<engine::Subscription> subscriptions_;

    void Listen();
    // The win as it stands, with the yellow stars it has come to.
    static void KeepWin(std::int32_t newYellowStars);
    void SendAnalytics(const engine::AnalyticsEvent& event);
};

}  // namespace game
