#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rules/level_data.h"
#include "game/shared/level_types.h"

namespace engine {
class Animator;
}

namespace game {

// A picture name and the tint it is drawn with.
struct TintedPicture {
    std::string picture;
    engine::Color color;
};

// Everything drawn over the board during a level: the level and its moves, the goal counters, the flip
// gauge, comments, the yellow stars won, the booster stock, and plain end-of-level choices. It shows what the
// board and the level state tell it; where the player goes next it asks of the game flow through its events.
class InGameUI : public engine::SingleInstance<InGameUI> {
public:
    static constexpr std::size_t kFlipGaugeDots = 7;

    // Set in the scene.
    engine::Text* levelTxt = nullptr;
    engine::Text* movesTxt = nullptr;
    std::array<engine::Node*, kGoalCounterSlots> goalCounterTrans{};
    std::array<engine::Image*, kGoalCounterSlots> goalCounterImg{};
    std::array<engine::Text*, kGoalCounterSlots> goalCounterTxt{};
    std::array<engine::Node*, kGoalCounterSlots> goalCounterTick{};
    std::array<engine::Node*, kGoalCounterSlots> goalCounterSubUnits{};
    std::array<engine::Text*, kGoalCounterSlots> goalCounterSubUnitsTxt{};
    std::array<engine::Animator*, kGoalCounterSlots> goalCounterAnim{};
    std::array<TintedPicture, 14> goalSprite{};
    engine::Node* flipGaugeGO = nullptr;
    std::array<engine::Image*, kFlipGaugeDots> flipGaugeDotImg{};
    std::array<engine::Color, kFlipGaugeDots> flipGaugeDotsColorOff{};
    std::array<engine::Color, kFlipGaugeDots> flipGaugeDotsColorOn{};
    engine::Node* commentGO = nullptr;
    engine::Text* commentTxt = nullptr;
    engine::Node* plusOneRedStarGO = nullptr;
    engine::Text* yellowStarCounterTxt = nullptr;
    engine::Text* bonusDotsTxt = nullptr;
    engine::Text* boostersTxt = nullptr;
    engine::Node* exitButtonGO = nullptr;
    engine::Node* endPanel = nullptr;
    engine::Text* endPanelTxt = nullptr;
    std::array<engine::Button*, 2> endPanelButtons{};
    std::array<engine::Text*, 2> endPanelButtonTxt{};

    // Set in the scene.
    std::array<const char*, 14> goalInfo{};
    std::array<std::int32_t, 4> commentsStep{};
    std::array<const char*, 4> comments{};
    float commentDuration = 0;

    engine::Event<> exitRequested;
    engine::Event<> continueRequested;
    engine::Event<ScreenIndex> nextRequested;  // the won level's way on
    engine::Event<> bonusExitRequested;

    void Awake() override;

    // Prepares the interface for the level the level state has just started.
    void Init();
    void UpdateMovesCounter();
    void UpdateGoalCounter(int index);
    void GoalInfo(int index);
    void SetBoosters();
    void UpdateFlipGauge(int generation, int nbInGeneration);
    void SpawnYellowStar();
    void YellowStarAcquired(int increment);
    void ShowComment(bool clean, int nbPawns);
    void UpdateDots1Shot(int nbPawns);
    void UpdateDotsSurvival();

    void ShowContinuePanel();
    void ShowStuckPanel();
    void WinAnimation();
    void Bonus1ShotFinished();
    void BonusSurvivalStuck();
    void BonusSurvivalWin();
    void HideEndPanel();

    // Stands in for the exit of the in-game settings panel.
    void ExitButton();

private:
    struct Choice {
        std::string label;
        std::function<void()> action;
    };
    std::vector<engine::Subscription> subscriptions_;

    void Listen();
    void SetGoalCounters();
    void UpdateYellowStarCounter();
    engine::Sequence TurnOffComment();
    void ShowEndPanel(const std::string& text, const std::vector<Choice>& choices);
    void ContinueButton();
    void LetMeCheckButton();
    void BonusOver();
};

}  // namespace game
