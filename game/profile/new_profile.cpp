/*
 * Makes the profile a first start plays on, and repairs a decoded record in two passes:
 * WithEveryArray supplies what is absent, InPlayableRange then clamps what is present. Both passes
 * take the record by value and return it, so they chain.
 */
#include "game/profile/new_profile.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/clock.h"
#include "game/profile/player_data_fields.h"
#include "game/shared/final_chest.h"

namespace game {
namespace {

// Both arrays must be non-null, as neither is checked. Entries already there stay: two loaded
// against four fresh gain only the fresh third and fourth, and a longer array is left as it is.
template <class T>
void GrowTo(std::optional<std::vector<T>>& array, const std::vector<T>& fresh) {
    for (std::size_t i = array->size(); i < fresh.size(); ++i) array->push_back(fresh[i]);
}

}  // namespace

PlayerData NewProfile(std::int64_t nowTicks) {
    const std::int64_t today = nowTicks - nowTicks % engine::kTicksPerDay;
    PlayerData fresh;
    fresh.dayRefTime = LocalDateTime(today);
    fresh.weekRefTime = LocalDateTime(today);
    fresh.lifeRefTime = LocalDateTime(nowTicks);
    fresh.infiniteLifeRefTime = LocalDateTime(nowTicks);
    return fresh;
}

PlayerData WithEveryArray(PlayerData loaded) {
    const PlayerData fresh;  // a new profile's arrays are the record's defaults
    ForEachPlayerDataField([&](const auto& field) {
        auto& value = loaded.*field.member;
        if constexpr (kIsArrayField<std::remove_cvref_t<decltype(value)>>) {
            if (!value) value = fresh.*field.member;
        }
    });
    // Has to follow the loop above, which has made these two arrays non-null.
    GrowTo(loaded.boostersLocked, *fresh.boostersLocked);
    GrowTo(loaded.boosters, *fresh.boosters);
    return loaded;
}

PlayerData InPlayableRange(PlayerData loaded) {
    ForEachPlayerDataField([&](const auto& field) {
        auto& value = loaded.*field.member;
        using Type = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Type, std::int32_t>) {
            value = std::max(value, 0);
        } else if constexpr (std::is_same_v<Type, IntArray>) {
            if (value) {
                for (std::int32_t& element : *value) element = std::max(element, 0);
            }
        }
    });
    loaded.level = std::max(loaded.level, 1);
    loaded.bonusLevel = std::max(loaded.bonusLevel, 1);
    loaded.lives = std::min(loaded.lives, kMaxLives);
    // The loop has already raised red stars to at least 0, so the cap is worked out from a
    // repaired count.
    loaded.rankingExtraRewardCollected =
        std::min(loaded.rankingExtraRewardCollected, ChestsPaidFor(loaded.redStars));
    return loaded;
}

}  // namespace game
