/*
 * Counts the red stars of a won level up from the number in the profile. Show resets the panel,
 * remembers the stars, step and chests it opens with, and starts Animate, which multiplies the
 * reward and then adds it star by star through DrawCount. SkipCount stops that sequence and jumps
 * to the same end. Both paths finish with ShowRanksWay and then ShowNextWay.
 */
#include "game/interface/final_panel.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/animation_manager.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/saturating.h"
#include "game/shared/level_title.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// Without a skip the fixed waits come to 2.25, plus 0.45 for each factor and 0.2 for each star
// drawn: two factors and ten drawn stars make 5.15.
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

std::int32_t ChestsOpened() { return PlayDataSP::instance->data().rankingExtraRewardCollected; }

}  // namespace

void FinalPanel::Show() {
    // An earlier showing may have left these on. SkipCount takes an active next button as the sign
    // that the count is over, so it has to be off before the count starts.
    nextButtonGO->SetActive(false);
    goToRankingButton->SetActive(false);
    goToRankingTouchCatcher->SetActive(false);
    firstTryGO->SetActive(false);
    hardLevelGO->SetActive(false);
    superHardLevelGO->SetActive(false);
    skipCatcher->SetActive(true);
    const PlayerData& profile = PlayDataSP::instance->data();
    SetText(*levelText, LevelTitle(profile.level));

    localRedStars = initialLocalRedStars = profile.redStars;
    originalStep = RewardStep(initialLocalRedStars);
    originalChestCount = chestCount = ChestCount(localRedStars, ChestsOpened());
    // Clean blasts during the level may already have reached a new step or chest.
    const std::int32_t atStart = LevelManager::instance->initialRedStars;
    // Below the ladder's top progress is measured in steps, from the top on in chests; the count
    // at the level's start picks which.
    const bool newSince = atStart < kLadderTop ? RewardStep(atStart) < originalStep
                                               : ChestCount(atStart, ChestsOpened()) < originalChestCount;
    newRewardUnlocked->SetActive(newSince);

    DrawLadder(localRedStars);
    ShowFinalBlock(ladder, initialLocalRedStars >= kLadderTop);
    if (initialLocalRedStars >= kLadderTop) DrawFinalBlock(ladder, localRedStars, ChestsOpened());
    // The longer the fill, the lower the content is set. With screenYFocus at 1000, a fill of 100
    // gives 400, cut to 270, and a fill of 900 gives -400. DrawLadder has to run first, as it sets
    // currentFillLength.
    const float focus = initialLocalRedStars >= kLadderTop ? kFinalBlockContentY
                                                           : screenYFocus - (currentFillLength + 500);
    ladder.contentRect->anchoredPosition.y = std::min(kHighestContentY, focus);
    Open();
    StartSequence(Animate());
}

void FinalPanel::DrawLadder(std::int32_t count) {
    DrawDots(ladder, count);
    currentFillLength = DrawGauge(ladder, count);
    DrawStarCounter(ladder, count, currentFillLength);
}

engine::Sequence FinalPanel::Animate() {
    const RedStarReward& reward = LevelManager::instance->redStarReward;
    std::int32_t shown = reward.base;
    SetText(*redStarRewardTxt, Message::Number(shown));
    co_await engine::Wait(kRewardShownWait);
    PlayBump(*levelCompletedAnim, "level_completed_bump");
    LocalHapticManager::instance->LevelCompletedBump();
    co_await engine::Wait(kBannerWait);
    // A base of 5 with factors 2 and 3 reads 5, then 10, then 30. The star count below runs to
    // reward.total, not to this product.
    for (const RedStarFactor& factor : reward.factors) {
        shown *= factor.factor;
        co_await Multiply(MarkOf(factor.mark), shown);
    }
    co_await engine::Wait(kBeforeCountWait);

    for (std::int32_t star = 0; star < reward.total; ++star) {
        LocalHapticManager::instance->Collect();
        localRedStars = SaturatingAdd(localRedStars, 1);
        // Stars past the ladder's top take no wait. Opened two below the top with five to add, the
        // panel draws two stars and runs through the other three at once.
        if (DrawCount(localRedStars)) co_await engine::Wait(kStarWait);
    }
    ShowRanksWay();
    co_await engine::Wait(kAfterCountWait);
    ShowNextWay();
}

engine::Sequence FinalPanel::Multiply(engine::Node& mark, std::int32_t shown) {
    mark.SetActive(true);
    co_await engine::Wait(kMarkWait);
    LocalHapticManager::instance->FinalStamp();
    PlayBump(*redStarRewardAnim, "bonusstar_bump");
    co_await engine::Wait(kMarkWait);
    SetText(*redStarRewardTxt, Message::Number(shown));
    co_await engine::Wait(kMultipliedWait);
}

engine::Node& FinalPanel::MarkOf(RedStarMark mark) const {
    switch (mark) {
        case RedStarMark::SuperHard: return *superHardLevelGO;
        case RedStarMark::Hard: return *hardLevelGO;
        case RedStarMark::FirstTry: break;
    }
    // FirstTry leaves the switch to end here, so a value without a case of its own still returns a
    // node.
    return *firstTryGO;
}

// The ladder or the final block at `count`, with the new-reward mark once a step or a chest has come within reach.
// A count that passes the ladder's top during this level is not drawn: false.
bool FinalPanel::DrawCount(std::int32_t count) {
    // The count the panel opened with picks the view, so a level that reaches the top stays on the
    // ladder to the end.
    if (initialLocalRedStars >= kLadderTop) {
        chestCount = DrawFinalBlock(ladder, count, ChestsOpened());
        PlayBump(*ladder.finalCounterStarAnim, "bonusstar_bump");
        if (chestCount > originalChestCount) newRewardUnlocked->SetActive(true);
        return true;
    }
    if (count > kLadderTop) return false;
    if (RewardStep(count) > originalStep) newRewardUnlocked->SetActive(true);
    DrawLadder(count);
    PlayBump(*ladder.starCounterAnim, "bonusstar_bump");
    return true;
}

void FinalPanel::SkipCount() {
    if (nextButtonGO->activeSelf()) return;
    // Stopped before anything is set, or Animate would go on to write its own numbers over the
    // final ones.
    StopAllSequences();
    const RedStarReward& reward = LevelManager::instance->redStarReward;
    for (const RedStarFactor& factor : reward.factors) MarkOf(factor.mark).SetActive(true);
    SetText(*redStarRewardTxt, Message::Number(reward.total));
    LocalHapticManager::instance->Collect();
    // Added to the opening count because Animate may have landed some stars already: from 40 with
    // 6 to add, a skip after the fourth still ends at 46.
    localRedStars = SaturatingAdd(initialLocalRedStars, reward.total);
    // DrawCount draws nothing above the top, so a ladder count is cut to it; otherwise the gauge
    // would stay where the skip found it.
    DrawCount(initialLocalRedStars >= kLadderTop ? localRedStars : std::min(localRedStars, kLadderTop));
    ShowRanksWay();
    ShowNextWay();
}

// The count is over: taps go to the ways on.
void FinalPanel::ShowNextWay() {
    skipCatcher->SetActive(false);
    nextButtonGO->SetActive(true);
}

// Only with something new to collect there.
void FinalPanel::ShowRanksWay() {
    // The mark itself is the flag, so this has to follow the last DrawCount, which may turn it on.
    if (!newRewardUnlocked->activeSelf()) return;
    goToRankingButton->SetActive(true);
    goToRankingTouchCatcher->SetActive(true);
}

void FinalPanel::NextButton() { Leave(*nextButtonGO, ScreenIndex::Home); }

void FinalPanel::GoToRanking() { Leave(*lateralPanelRect, ScreenIndex::Ranks); }

void FinalPanel::Leave(engine::Node& bumped, ScreenIndex destination) {
    if (!AcceptPress(bumped)) return;
    ActAfterDelay([this, destination] { nextRequested.Raise(destination); });
}

}  // namespace game
