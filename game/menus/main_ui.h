#pragma once

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/ui/text.h"
#include "game/shared/level_types.h"

namespace game {

// The main menu. For now a plain home screen: the next level, the profile's counters, and the buttons
// that start a level, a bonus level or refill the lives. What a button asks for it tells the game flow, which
// has checked nothing: the menu refuses what the player cannot pay.
class MainUI : public engine::SingleInstance<MainUI> {
public:
    // Set in the scene.
    engine::Node* titleGO = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* countersTxt = nullptr;

    ScreenIndex tab = ScreenIndex::Home;

    engine::Event<> playRequested;
    engine::Event<> bonusRequested;
    engine::Event<> livesRefillRequested;

    void Awake() override { RegisterInstance(); }

    void SetMainMenu(ScreenIndex tabIndex);
    void ExitMainMenu();
    void Refresh();

    void PlayButton();
    void BonusButton();
    void RefillLivesButton();

private:
    void CreditNewYellowStars();
};

}  // namespace game
