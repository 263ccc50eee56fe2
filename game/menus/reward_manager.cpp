/*
 * Shows a reward unit by unit and, on closing, turns its coin units into flying coins. ShowReward
 * keeps a copy in currentReward and lays out the hidden blocks; Reveal then switches them on, and
 * Close reads the same copy. Nothing here grants anything: the counters are only brought level
 * with a profile that has already changed.
 */
#include "game/menus/reward_manager.h"

#include <string>

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "game/board/ui_world_point.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/item_mover.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/life_counter.h"
#include "game/menus/main_ui.h"
#include "game/shared/shown_text.h"

namespace game {

Message RewardCountText(const RewardUnit& unit) {
    // TRANSLATORS: under a reward's picture: minutes of infinite lives, or how many coins or boosters; about 5
    // characters.
    if (unit.type == RewardType::InfiniteHeart) return Message(TrIn("reward", "{count}'")).Count(unit.count);
    return Message(TrIn("reward", "x{count}")).Count(unit.count);
}

void RewardManager::ShowReward(const Reward& reward, bool bonusLevel) {
    fromBonusLevel = bonusLevel;
    panelGO->SetActive(true);
    currentReward = reward;
    for (std::size_t j = 0; j < kSlots; ++j) {
        // Hidden even when used, because Reveal switches the blocks on one at a time.
        rewardBlock[j]->SetActive(false);
        if (j >= reward.size()) continue;
        // Centres the row on 0: three units 200 apart stand at -200, 0 and 200, two at -100 and
        // 100.
        const float middle = static_cast<float>(reward.size() - 1) * 0.5f;
        rewardBlock[j]->GetComponent<engine::RectTransform>()->anchoredPosition.x =
            slotSpacing * (static_cast<float>(j) - middle);
        const auto type = static_cast<std::size_t>(reward[j].type);
        rewardBlockImg[j]->sprite = rewardSprite[type];
        rewardBlockImg[j]->color = rewardColor[type];
        SetText(*rewardBlockTxt[j], RewardCountText(reward[j]));
    }
    // Ends the reveal of an earlier reward, which would otherwise go on switching on blocks of
    // this one.
    StopAllSequences();
    StartSequence(Reveal());
}

engine::Sequence RewardManager::Reveal() {
    for (std::size_t i = 0; i < currentReward.size() && i < kSlots; ++i) {
        rewardBlock[i]->SetActive(true);
        co_await engine::Wait(revealDelay);
    }
}

// A second tap finds the panel closed and does nothing.
void RewardManager::Close() {
    if (!panelGO->activeSelf()) return;
    LocalHapticManager::instance->PanelClosed();
    StopAllSequences();
    if (fromBonusLevel) bonusExitRequested.Raise();
    // The profile took the reward as it was shown: the counters show it from the true balance and lives on.
    CoinCounterManager& counter = *CoinCounterManager::instance;
    counter.Init();
    LifeCounter::instance->Init();
    // Goes by the reward and not by the blocks on show, so closing before the reveal ends still
    // sends the coins of units not yet seen.
    for (std::size_t j = 0; j < currentReward.size() && j < kSlots; ++j) {
        if (currentReward[j].type == RewardType::Coin) SendCoinsToCounter(j, currentReward[j].count);
    }
    panelGO->SetActive(false);
}

RewardManager::CoinFlight RewardManager::CoinsToCounter(std::int32_t count) {
    // Larger counts fly as coins worth more, which keeps the number of nodes down: 49 fly as 49
    // ones, 50 as 25 twos, 120 as 30 fours and 200 as 20 tens.
    const std::int32_t unit = count >= 200 ? 10 : count >= 100 ? 4 : count >= 50 ? 2 : 1;
    return {count / unit, unit};
}

// The counter shows the coins as they land; the profile holds them all already.
void RewardManager::SendCoinsToCounter(std::size_t slot, std::int32_t count) {
    CoinCounterManager::instance->AwaitCoins(count);
    FlyCoins(rewardBlockImg[slot]->node(), count);
}

void RewardManager::FlyCoins(const engine::Node& from, std::int32_t count) {
    const CoinFlight flight = CoinsToCounter(count);
    CoinCounterManager& counter = *CoinCounterManager::instance;
    const engine::Vec3 start = UiWorldPoint(from, itemZ);
    const engine::Vec3 end = UiWorldPoint(*counter.coinImgTrans, itemZ);
    for (std::int32_t i = 0; i < flight.items; ++i) {
        // Placed under mainBin and not under the reward block, whose panel Close hides right after
        // sending the coins.
        engine::Node& coin = scene().Instantiate(itemCoin, *MainUI::instance->mainBin);
        // The callback refers to the counter itself, not to this function's local name for it, so
        // it stays valid after FlyCoins returns for as long as the counter lives.
        coin.GetComponent<ItemMover>()->Init(start, end, [&counter](int increment) { counter.GainCoins(increment); },
                                             flight.unit);
    }
}

}  // namespace game
