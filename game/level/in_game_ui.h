#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/level/level_data.h"

namespace game {

// Everything drawn over the board during a level. For now a plain screen: the level, its moves and goals,
// the booster stock, and stand-in controls that end the level the ways the board will.
class InGameUI : public engine::SingleInstance<InGameUI> {
public:
    // Set in the scene.
    engine::Text* levelTxt = nullptr;
    engine::Text* movesTxt = nullptr;
    std::array<engine::Node*, kGoalCounterSlots> goalCounterTrans{};
    std::array<engine::Text*, kGoalCounterSlots> goalCounterTxt{};
    engine::Text* boostersTxt = nullptr;
    engine::Node* outOfMovesButtonGO = nullptr;
    engine::Node* exitButtonGO = nullptr;
    engine::Node* endPanel = nullptr;
    engine::Text* endPanelTxt = nullptr;
    std::array<engine::Button*, 2> endPanelButtons{};
    std::array<engine::Text*, 2> endPanelButtonTxt{};

    void Awake() override { RegisterInstance(); }

    // Prepares the interface for the level the level state has just started.
    void Init();
    void UpdateMovesCounter();
    void UpdateGoalCounter(int index);
    void SetBoosters();
    void WinAnimation();
    void Bonus1ShotFinished();
    void BonusSurvivalStuck();
    void BonusSurvivalWin();

    void FinishButton();
    void OutOfMovesButton();
    void ExitButton();

private:
    struct Choice {
        std::string label;
        std::function<void()> action;
    };
    void SetGoalCounters();
    void ShowEndPanel(const std::string& text, const std::vector<Choice>& choices);
    void ContinueButton();
    void BonusOver();
};

}  // namespace game
