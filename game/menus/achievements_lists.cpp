/*
 * Lays out and draws the mission cards from the profile. SetStarList and SetAllTime each sort
 * their cards by state, move them to their places, then set every card's buttons and gauge. For a
 * star list, the count of green stars on display is first brought level with the profile, and
 * UpdateProgress draws the bar and chests from that count.
 */
#include <algorithm>
#include <string>

#include "engine/core/node.h"
#include "game/menus/achievements_menu.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/rank_ladder.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// Ready cards first, then the open ones, then the rest, each group in index order.
template <class GroupOf>
std::vector<std::size_t> CardOrder(std::size_t count, GroupOf groupOf) {
    // Holds card indices, not cards. The stable sort keeps index order within a group, and
    // `groupOf` must give the same answer for an index throughout the sort.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return groupOf(a) < groupOf(b); });
    return order;
}

// Only the positions change: `cards` stays in objective order, so index i still matches the
// profile's entry i. The first card stands at -90, the third at -170 * 2 - 90 = -430.
void Place(const std::vector<ObjectiveCard>& cards, const std::vector<std::size_t>& order) {
    for (std::size_t k = 0; k < order.size(); ++k) {
        cards[order[k]].cardRect->anchoredPosition.y =
            -AchievementsMenu::kCardSpacing * static_cast<float>(k) - AchievementsMenu::kFirstCardY;
    }
}

// The value is shown up to the target, so a counter far past it reads as a full gauge.
void DrawGauge(const ObjectiveCard& card, std::int64_t value, std::int64_t target) {
    // The clamp needs a target of at least 0. A value of 3 out of 10 fills 0.3 * 550 = 165 units,
    // and a target of 0 leaves the gauge empty instead of dividing by zero.
    const std::int64_t shown = std::clamp<std::int64_t>(value, 0, target);
    // TRANSLATORS: a mission's progress on its gauge, as in "3/10".
    Message progress(TrIn("mission progress", "{done}/{target}"));
    SetText(*card.gaugeTxt, progress.With("done", shown).With("target", target));
    card.gaugeFill->sizeDelta.x =
        target > 0 ? static_cast<float>(shown) / static_cast<float>(target) * AchievementsMenu::kGaugeWidth : 0;
}

// Exactly one of the three is active, and `collected` wins over `reached`.
void ShowButtons(const ObjectiveCard& card, bool collected, bool reached) {
    card.tick->SetActive(collected);
    card.activeGetButton->SetActive(!collected && reached);
    card.inactiveGetButton->SetActive(!collected && !reached);
}

}  // namespace

void AchievementsMenu::SetStarList(StarList list) {
    const PlayerData& profile = PlayDataSP::instance->data();
    const StarListRules& rules = RulesOf(list);
    const std::vector<ObjectiveCard>& cards = CardsOf(list);
    // Must come before UpdateProgress, which reads this count and not the profile's total.
    LocalGreenStars(list) = CollectedGreenStars(profile, list);
    Place(cards, CardOrder(cards.size(), [&](std::size_t i) {
              // Group 0 is ready to collect, 1 still open, 2 already collected.
              return ObjectiveReady(profile, list, i) ? 0 : ObjectiveCollected(profile, list, i) ? 2 : 1;
          }));
    UpdateProgress(list);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::int32_t value = ObjectiveValue(profile, list, i);
        ShowButtons(cards[i], ObjectiveCollected(profile, list, i), value >= rules.targets[i]);
        DrawGauge(cards[i], value, rules.targets[i]);
    }
}

void AchievementsMenu::UpdateProgress(StarList list) {
    const PlayerData& profile = PlayDataSP::instance->data();
    const StarProgress& progress = ProgressOf(list);
    const std::int32_t stars = LocalGreenStars(list);
    SetText(*progress.progressStarTxt, Message::Number(stars));
    // 45 stars give 45 / 100 * 800 = 360 units; beyond 100 the bar stays full, though the text
    // still shows the real number.
    progress.progressGaugeFill->sizeDelta.x =
        static_cast<float>(std::clamp(stars, 0, kProgressFullStars)) / kProgressFullStars * kProgressWidth;
    for (std::size_t i = 0; i < kChestCount; ++i) {
        const bool opened = ChestOpened(profile, list, i);
        // A chest glows once the displayed stars reach its threshold, and stops when the profile
        // has it as opened.
        const bool glowing = !opened && stars >= ChestGreenStars(i);
        progress.chestImg[i]->sprite = chestSprite[opened ? 1 : 0];
        progress.chestHighlight[i]->SetActive(glowing);
        progress.chestWarning[i]->SetActive(glowing);
    }
}

// The ranks objective ends at the top rank: once its every tier is collected it shows the top rank as reached
// instead of a target no rank can meet.
void AchievementsMenu::SetAllTime() {
    const PlayerData& profile = PlayDataSP::instance->data();
    Place(allTimeCards,
          CardOrder(allTimeCards.size(), [&](std::size_t i) { return AllTimeReady(profile, i) ? 0 : 1; }));
    const auto ranks = static_cast<std::size_t>(AllTimeObjectives::RankReached);
    constexpr auto kTopRank = static_cast<std::int64_t>(kRankCount - 1);
    for (std::size_t i = 0; i < allTimeCards.size(); ++i) {
        const std::int64_t value = Entry(profile.allTimeAchievementValue, i);
        const std::int64_t target = AllTimeTarget(profile, i);
        // Never shown as collected, so no tick appears here. The buttons use the real target even
        // when the gauge below is drawn against the top rank.
        ShowButtons(allTimeCards[i], false, value >= target);
        // If the top rank were 9, a value of 9 with a target of 10 would read 9/9 on a full gauge,
        // with the greyed button.
        const bool pastTopRank = i == ranks && value >= kTopRank && target > kTopRank;
        DrawGauge(allTimeCards[i], value, pastTopRank ? kTopRank : target);
    }
}

}  // namespace game
