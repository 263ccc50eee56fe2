/*
 * Draws the ladder from the profile's red stars and hands out what they have earned. Init copies
 * the star count, draws the fill and the buttons from that copy, then scrolls by what the drawing
 * left in currentFillLength and firstActiveGetButtonY, so the drawing has to come first. The two
 * collecting methods change the profile, open the reward panel and redraw only their own part of
 * the ladder. The emblem and the warning check read the profile directly and need no Init before
 * them.
 */
#include "game/menus/ranking_menu.h"

#include <algorithm>

#include "game/haptics/local_haptic_manager.h"
#include "game/interface/message_manager.h"
#include "game/menus/reward_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

constexpr Phrase kNoChestMessage = Tr("Collect more red stars!");
// Past the top the ladder rests this far below its lowest scroll position, on the final block.
constexpr float kFinalBlockBelowMin = 1000;

// A step past the end of the saved list counts as not collected, so a list shorter than the ladder
// still works. rankingRewardState must be set before this is called.
bool Collected(const PlayerData& profile, std::size_t step) {
    const std::vector<std::int32_t>& state = *profile.rankingRewardState;
    return step < state.size() && state[step] == 1;
}

// The height of a node up the ladder's content: its own position and its parents' up to the content.
float HeightInContent(const engine::Node& node, const engine::Node& content) {
    float height = 0;
    for (const engine::Node* n = &node; n != nullptr && n != &content; n = n->parent()) {
        if (const auto* rect = n->GetComponent<engine::RectTransform>()) height += rect->anchoredPosition.y;
    }
    return height;
}

}  // namespace

int RankingMenu::GetRankIndex() const { return RankIndex(PlayDataSP::instance->data().redStars); }

void RankingMenu::ShowRank(engine::Image& img, engine::Text& txt, int rank) const {
    const auto r = static_cast<std::size_t>(rank);
    img.sprite = rankSprite[static_cast<std::size_t>(rankImgIndex[r])];
    SetText(txt, Message::Verbatim(rankNumber[static_cast<std::size_t>(rankNumberIndex[r])]));
}

void RankingMenu::SetMainMenuEmblem() {
    const int rank = GetRankIndex();
    ShowRank(*mainMenuRankImg, *mainMenuRankTxt, rank);
    // The panel opens only for a rank above the one the profile holds; the main menu emblem has
    // been redrawn by then in either case.
    if (PlayDataSP::instance->data().rankIndex >= rank) return;
    // The whole emblem of the rank reached: the tab's icon takes the tab's colours, the panel the rank's own.
    ShowRank(*newRankUnlockedRankImg, *newRankUnlockedRankTxt, rank);
    newRankUnlockedRankImg->color = rankColor[static_cast<std::size_t>(rankImgIndex[static_cast<std::size_t>(rank)])];
    newRankUnlockedPanel->SetActive(true);
    PlayDataSP::instance->SeeRank(rank);
}

void RankingMenu::CloseNewRankUnlockedPanel() { newRankUnlockedPanel->SetActive(false); }

void RankingMenu::Init() {
    const PlayerData& profile = PlayDataSP::instance->data();
    localRedStars = profile.redStars;
    DrawDots(ladder, localRedStars);
    currentFillLength = DrawGauge(ladder, localRedStars);
    DrawStarCounter(ladder, localRedStars, ClearOfDots(currentFillLength + starCounterAbove, starCounterReach));
    DrawGetButtons();
    const bool top = localRedStars >= kLadderTop;
    ShowFinalBlock(ladder, top);
    if (top) chestCount = DrawFinalBlock(ladder, localRedStars, profile.rankingExtraRewardCollected);

    float& contentY = ladder.contentRect->anchoredPosition.y;
    // Past the top with no step left to collect, the view goes to the final block. A step still
    // waiting wins over it and is focused below.
    if (firstActiveGetButtonY <= 0 && top) {
        contentY = yContentMin - kFinalBlockBelowMin;
        return;
    }
    const float focus = firstActiveGetButtonY > 0 ? firstActiveGetButtonY : currentFillLength + starCounterAbove;
    // Moves the content so that the chosen height meets screenYFocus: with screenYFocus 500 and a
    // button at 1200 it goes to -700. A button at 300 would give 200 and is held at 0. yContentMin
    // must not be above 0, or the clamp has no valid range.
    contentY = std::clamp(screenYFocus - focus, yContentMin, 0.0f);
}

void RankingMenu::DrawGetButtons() {
    const PlayerData& profile = PlayDataSP::instance->data();
    // Negative means no button is ready. The first ready one replaces it and later ones leave it
    // alone, so Init focuses on the earliest step to collect.
    firstActiveGetButtonY = -1;
    for (std::size_t i = 0; i < getButtons.size(); ++i) {
        const bool collected = Collected(profile, i);
        const bool ready = localRedStars >= rewardSteps[i] && !collected;
        getButtons[i]->SetActive(ready);
        collectedTicks[i]->SetActive(collected);
        if (ready && firstActiveGetButtonY < 0) {
            firstActiveGetButtonY = HeightInContent(*getButtons[i], ladder.contentRect->node());
        }
    }
}

// Granted and saved before the panel opens: a second tap finds the step collected and its button gone.
void RankingMenu::GetButton(int index) {
    const auto step = static_cast<std::size_t>(index);
    // A negative index turns into a huge unsigned value, so this one test turns away both ends.
    if (step >= kRewardStepCount) return;
    LocalHapticManager::instance->ButtonPressed();
    const Reward& reward = LadderRewards()[step];
    if (!PlayDataSP::instance->CollectRankReward(step, reward)) return;
    RewardManager::instance->ShowReward(reward, false);
    DrawGetButtons();
}

void RankingMenu::FinalChestButton() {
    LocalHapticManager::instance->ButtonPressed();
    const PlayerData& profile = PlayDataSP::instance->data();
    // Counted again from the profile, so the tap does not depend on the number last drawn.
    chestCount = ChestCount(profile.redStars, profile.rankingExtraRewardCollected);
    if (chestCount <= 0) {
        MessageManager::instance->ShowMessage(kNoChestMessage, messageHeight);
        return;
    }
    PlayDataSP::instance->OpenFinalChest(FinalReward());
    RewardManager::instance->ShowReward(FinalReward(), false);
    chestCount = DrawFinalBlock(ladder, localRedStars, PlayDataSP::instance->data().rankingExtraRewardCollected);
}

bool RankingMenu::CheckMenuWarning() {
    const PlayerData& profile = PlayDataSP::instance->data();
    for (std::size_t i = 0; i < rewardSteps.size(); ++i) {
        // Stopping here relies on rewardSteps rising: once one step is out of reach, so are those
        // after it.
        if (profile.redStars < rewardSteps[i]) break;
        if (!Collected(profile, i)) return true;
    }
    // Reached only when no step waits to be collected; an early return above leaves localRedStars
    // and chestCount as they were.
    localRedStars = profile.redStars;
    if (profile.redStars < kLadderTop) return false;
    chestCount = ChestCount(profile.redStars, profile.rankingExtraRewardCollected);
    return ExtraRedStars(profile.redStars, profile.rankingExtraRewardCollected) >= kRedStarsPerChest;
}

}  // namespace game
