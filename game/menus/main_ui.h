#pragma once

#include "engine/core/single_instance.h"
#include "engine/ui/text.h"

namespace game {

// The main menu. For now a plain home screen: the next level, the profile's counters, and the buttons
// that start a level, a bonus level or refill the lives.
class MainUI : public engine::SingleInstance<MainUI> {
public:
    // Set in the scene.
    engine::Node* titleGO = nullptr;
    engine::Node* binParent = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* countersTxt = nullptr;

    engine::Node* mainBin = nullptr;
    int tab = -1;

    void Awake() override { RegisterInstance(); }

    void SetMainMenu(int tabIndex);
    void ExitMainMenu();

    void PlayButton();
    void BonusButton();
    void RefillLivesButton();

private:
    void ResetBin();
    void CreditNewYellowStars();
    void Refresh();
};

}  // namespace game
