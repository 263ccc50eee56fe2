/*
 * Plays the end of a won level. Show takes the profile's red stars as the starting point, draws
 * the ladder from them, opens the panel and starts Animate. That sequence multiplies the reward
 * held in the level state, raises rewardCounted, then adds the stars one by one to a local total
 * that redraws the ladder or its final block. The buttons that lead on stay hidden until the count
 * is over, and both go through Leave.
 */
#include "game/interface/final_panel.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/saturating.h"

namespace game {
namespace {

constexpr float kRewardShownWait = 0.25f;
constexpr float kBannerWait = 1;
constexpr float kMarkWait = 0.05f;
constexpr float kMultipliedWait = 0.35f;
constexpr float kBeforeCountWait = 0.5f;
constexpr float kStarWait = 0.2f;
constexpr float kAfterCountWait = 0.5f;
// Where the content rests at most, and where it shows the final block.
constexpr float kHighestContentY = 270;
constexpr float kFinalBlockContentY = -16750;
constexpr std::int32_t kSuperHardFactor = 3;
constexpr std::int32_t kHardFactor = 2;
constexpr std::int32_t kFirstTryFactor = 2;

std::int32_t ChestsOpened() { return PlayDataSP::instance->data().rankingExtraRewardCollected; }

}  // namespace

void FinalPanel::Show() {
    nextButtonGO->SetActive(false);
    goToRankingButton->SetActive(false);
    goToRankingTouchCatcher->SetActive(false);
    firstTryGO->SetActive(false);
    hardLevelGO->SetActive(false);
    superHardLevelGO->SetActive(false);
    const PlayerData& profile = PlayDataSP::instance->data();
    levelText->text = "Level " + std::to_string(profile.level);

    // localRedStars is a running copy for display: the count raises it and leaves the profile
    // alone. The original values stay fixed as the mark to compare against.
    localRedStars = initialLocalRedStars = profile.redStars;
    originalStep = RewardStep(initialLocalRedStars);
    originalChestCount = chestCount = ChestCount(localRedStars, ChestsOpened());
    // Clean blasts during the level may already have reached a new step or chest.
    const std::int32_t atStart = LevelManager::instance->initialRedStars;
    // The total at the level's start picks the measure: ladder steps below the top, chests from
    // the top on.
    const bool newSince = atStart < kLadderTop ? RewardStep(atStart) < originalStep
                                               : ChestCount(atStart, ChestsOpened()) < originalChestCount;
    newRewardUnlocked->SetActive(newSince);

    DrawLadder();
    ShowFinalBlock(ladder, initialLocalRedStars >= kLadderTop);
    if (initialLocalRedStars >= kLadderTop) DrawFinalBlock(ladder, localRedStars, ChestsOpened());
    // The 500 is added to the fill before the subtraction: with screenYFocus 800, a fill of 100
    // gives 200, while a fill of 0 gives 300, which the next line holds at 270.
    const float focus = initialLocalRedStars >= kLadderTop ? kFinalBlockContentY
                                                           : screenYFocus - (currentFillLength + 500);
    ladder.contentRect->anchoredPosition.y = std::min(kHighestContentY, focus);
    Open();
    StartSequence(Animate());
}

void FinalPanel::DrawLadder() {
    DrawDots(ladder, localRedStars);
    // The gauge comes before the counter, which needs the new fill length; Show reads that length
    // too.
    currentFillLength = DrawGauge(ladder, localRedStars);
    DrawStarCounter(ladder, localRedStars, currentFillLength);
}

engine::Sequence FinalPanel::Animate() {
    LevelManager& level = *LevelManager::instance;
    redStarRewardTxt->text = std::to_string(level.redStarReward);
    co_await engine::Wait(kRewardShownWait);
    levelCompletedAnim->Play("level_completed_bump", 0, 0);
    LocalHapticManager::instance->LevelCompletedBump();
    co_await engine::Wait(kBannerWait);
    // Each Multiply is awaited to its end, so the marks follow one another and the factors stack:
    // a super hard level won at first try turns 5 stars into 15, then 30.
    if (level.difficulty == DifficultyLevel::SuperHard) co_await Multiply(*superHardLevelGO, kSuperHardFactor);
    if (level.difficulty == DifficultyLevel::Hard) co_await Multiply(*hardLevelGO, kHardFactor);
    if (level.firstTry) co_await Multiply(*firstTryGO, kFirstTryFactor);
    rewardCounted.Raise();
    co_await engine::Wait(kBeforeCountWait);

    for (std::int32_t star = 0; star < level.redStarReward; ++star) {
        LocalHapticManager::instance->Collect();
        localRedStars = SaturatingAdd(localRedStars, 1);
        // The branch goes by the total at Show, not the running one. A count that starts two below
        // the top with five stars draws two; the other three only add to the total, with no redraw
        // and no wait.
        if (initialLocalRedStars >= kLadderTop) {
            chestCount = DrawFinalBlock(ladder, localRedStars, ChestsOpened());
            ladder.finalCounterStarAnim->Play("bonusstar_bump", 0, 0);
            if (chestCount > originalChestCount) newRewardUnlocked->SetActive(true);
            co_await engine::Wait(kStarWait);
        } else if (localRedStars <= kLadderTop) {
            if (RewardStep(localRedStars) > originalStep) newRewardUnlocked->SetActive(true);
            DrawLadder();
            ladder.starCounterAnim->Play("bonusstar_bump", 0, 0);
            co_await engine::Wait(kStarWait);
        }
    }
    // The flag may have been set by Show or during the count; either way the ranking is offered.
    if (newRewardUnlocked->activeSelf()) {
        goToRankingButton->SetActive(true);
        goToRankingTouchCatcher->SetActive(true);
    }
    co_await engine::Wait(kAfterCountWait);
    nextButtonGO->SetActive(true);
}

engine::Sequence FinalPanel::Multiply(engine::Node& mark, std::int32_t factor) {
    LevelManager& level = *LevelManager::instance;
    mark.SetActive(true);
    co_await engine::Wait(kMarkWait);
    LocalHapticManager::instance->FinalStamp();
    redStarRewardAnim->Play("bonusstar_bump", 0, 0);
    co_await engine::Wait(kMarkWait);
    // This changes the level state itself, so running it again for the same level would multiply
    // again.
    level.redStarReward *= factor;
    redStarRewardTxt->text = std::to_string(level.redStarReward);
    co_await engine::Wait(kMultipliedWait);
}

void FinalPanel::NextButton() { Leave(*nextButtonGO, ScreenIndex::Home); }

void FinalPanel::GoToRanking() { Leave(*lateralPanelRect, ScreenIndex::Ranks); }

void FinalPanel::Leave(engine::Node& bumped, ScreenIndex destination) {
    if (!AcceptPress(bumped)) return;
    // The destination is captured by value because the action runs after this call has returned.
    ActAfterDelay([this, destination] { nextRequested.Raise(destination); });
}

}  // namespace game
