#pragma once

#include <array>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/interface/goal_counter_slots.h"
#include "game/rules/bonus_reward.h"
#include "game/rules/level_data.h"
#include "game/shared/level_types.h"
#include "game/shared/phrase.h"
#include "game/shared/reward_types.h"

namespace engine {
class Animator;
}

namespace game {

class ContinuePanel;
class FinalPanel;
class LeaveConfirmPanel;
class StuckPanel;
class SettingsInGamePanel;

// Everything drawn over the board during a level: the top panel with the moves and the goal counters, the flip
// gauge, comments, the yellow stars won, the booster bar, and the panels at the level's end. It shows what the
// board and the level state tell it; where the player goes next it asks of the game flow through its events.
class InGameUI : public engine::SingleInstance<InGameUI> {
public:
    static constexpr std::size_t kFlipGaugeDots = 7;
    static constexpr std::size_t kBoosters = 3;
    // Where the top panel comes to rest.
    static constexpr float kTopPanelFinalY = -180;

    engine::Text* levelTxt = nullptr;
    engine::Text* movesTxt = nullptr;
    engine::RectTransform* topPanelRect = nullptr;
    float topPanelInitialY = 0;
    float topPanelAnimInitialWait = 0;
    float topPanelAnimDuration = 0;
    engine::AnimationCurve topPanelYAnimCurve;
    engine::AnimationCurve topPanelBumpAnimCurve;
    float panelBumpDuration = 0;
    std::int32_t topPanelLateBumpFromLevel = 0;  // from this level on the bump waits...
    float topPanelLateBumpWait = 0;              // ...this long
    GoalCounterSlots goalCounters;
    std::array<engine::Animator*, kGoalCounterSlots> goalCounterAnim{};
    engine::Node* flipGaugeGO = nullptr;
    std::array<engine::Image*, kFlipGaugeDots> flipGaugeDotImg{};
    std::array<engine::Color, kFlipGaugeDots> flipGaugeDotsColorOff{};
    std::array<engine::Color, kFlipGaugeDots> flipGaugeDotsColorOn{};
    engine::Node* commentGO = nullptr;
    engine::Text* commentTxt = nullptr;
    engine::Node* plusOneRedStarGO = nullptr;
    engine::Node* yellowStarCounterGO = nullptr;
    engine::Text* yellowStarCounterTxt = nullptr;
    engine::Node* yellowStarCounterStarRect = nullptr;
    engine::Animator* yellowStarCounterAnim = nullptr;
    engine::Animator* yellowStarSymbolAnim = nullptr;
    engine::Template itemYellowStar;
    float itemZ = 0;  // the depth yellow stars fly at
    float delayBetweenYellowStars = 0;
    engine::Node* winParticles = nullptr;
    engine::Node* winSkipCatcher = nullptr;  // over the level from the win to the end panel
    engine::Node* boostersGO = nullptr;
    std::array<engine::Node*, kBoosters> boostersLocked{};
    std::array<engine::Node*, kBoosters> boostersUnlocked{};
    std::array<engine::Text*, kBoosters> boostersCounterTxt{};
    std::array<engine::Node*, kBoosters> boostersBrillance{};
    std::array<engine::Node*, kBoosters> boostersInstruction{};
    // The bonus top panel: a header and a row of dots for each kind, with the marks of its three reward steps.
    std::array<engine::Node*, 2> bonusTopPanelContent{};
    std::array<engine::Node*, 2> bonusDots{};
    std::vector<engine::Image*> bonus1ShotDots;
    std::vector<engine::Image*> bonusSurvivalDots;
    std::array<engine::Node*, kBonusSteps> bonus1ShotRewardRect{};
    std::array<engine::Node*, kBonusSteps> bonusSurvivalRewardRect{};
    std::array<engine::Color, 2> bonusDotsColor{};  // [0] ahead, [1] reached
    engine::Node* stuckGO = nullptr;
    // The marks already bumped: each shows the level's score passing its step, once.
    std::array<bool, kBonusSteps> bonus1ShotRewardBumped{};
    std::array<bool, kBonusSteps> bonusSurvivalRewardBumped{};
    engine::Node* settingsButtonGO = nullptr;
    SettingsInGamePanel* settingsPanel = nullptr;
    ContinuePanel* continuePanel = nullptr;
    StuckPanel* stuckPanel = nullptr;
    FinalPanel* finalPanel = nullptr;
    LeaveConfirmPanel* leaveConfirmPanel = nullptr;
    std::array<Phrase, 14> goalInfo{};
    std::array<std::int32_t, 4> commentsStep{};
    std::array<Phrase, 4> comments{};
    float commentDuration = 0;

    engine::Event<> winCounted;  // the win sequence is over: every star of the level has landed
    engine::Event<const Reward&> bonusRewardEarned;  // a bonus level is over: its reward, by the steps reached

    void Awake() override;

    // Prepares the interface for the level the level state has just started.
    void Init();
    void UpdateMovesCounter();
    void UpdateGoalCounter(int index);
    void GoalInfo(int index);
    void SetBoosters();
    void BoosterButton(int index);
    void BoosterLockedButton();
    void UpdateFlipGauge(int generation, int nbInGeneration);
    void SpawnYellowStar();
    void YellowStarAcquired(int increment);
    void ShowComment(bool clean, int nbPawns);
    void ShowCommentBomb();
    void UpdateDots1Shot(int nbPawns);
    void UpdateDotsSurvival();

    void ShowContinuePanel();
    void ShowStuckPanel();
    void WinAnimation();
    // A tap after the win: every star lands at once and the end panel opens with its count done.
    void SkipWin();
    void ShowFinalPanel();
    void Bonus1ShotFinished();
    void BonusSurvivalStuck();
    void BonusSurvivalWin();
    // The tutorial's levels bring the top panel in themselves: shown low under a panel, then raised.
    void ShowTopPanelFixed();
    void TopPanelUp();

    // The settings button: the level pauses under its settings panel, but only while the board waits for a tap.
    void ShowInGameSettings();
    void FlipIndicatorStatusChange();

private:
    std::vector<engine::Subscription> subscriptions_;
    engine::SequenceId winSequence_{};
    bool winCelebrated_ = false;

    void Listen();
    void UpdateYellowStarCounter();
    void SendYellowStar(engine::Vec3 from);
    engine::Sequence AnimateLevelStart();
    engine::Sequence AnimateBonusLevelStart(std::size_t kind);
    engine::Sequence PanelBump();
    engine::Sequence RiseTopPanel();
    engine::Sequence AnimatePanelUp();
    engine::Sequence OpenLevel();
    engine::Sequence WaitAndAnimateWin();
    void CelebrateWin();
    void BurstWinParticles();
    void EndWin();
    engine::Sequence TurnOffComment();
    engine::Sequence AnimateBonusEnd(bool particles, float wait);
    engine::Sequence AnimateBonusStuck();
    void BonusReward();
};

}  // namespace game
