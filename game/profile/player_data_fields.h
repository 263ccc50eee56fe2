/*
 * Pairs each PlayerData field with its stored name and a member pointer, and lets callers walk the
 * fields without naming them. The pointers keep the types, so a generic visitor is instantiated
 * per field type and can branch on it at compile time. The order belongs to the file format: the
 * encoder numbers arrays by it and the decoder matches values by it, so moving, renaming or
 * dropping an entry makes files already written unreadable.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "game/profile/player_data.h"

namespace game {

// Holds no value, only where to find one: data.*field.member reaches the field in a given record,
// const if that record is const.
template <class T>
struct PlayerDataField {
    using Type = T;
    std::string_view name;
    T PlayerData::*member;
};

// Deduces T from the member pointer, so no entry of the list has to spell out its type.
template <class T>
constexpr PlayerDataField<T> Field(std::string_view name, T PlayerData::*member) {
    return {name, member};
}

// Every field with its name in the file, in member order: the one list that the codec and the JSON form follow.
inline constexpr auto kPlayerDataFields = std::make_tuple(
    Field("level", &PlayerData::level), Field("bonusLevel", &PlayerData::bonusLevel),
    Field("coins", &PlayerData::coins), Field("yellowStars", &PlayerData::yellowStars),
    Field("redStars", &PlayerData::redStars), Field("hapticsOn", &PlayerData::hapticsOn),
    Field("soundOn", &PlayerData::soundOn), Field("hintOn", &PlayerData::hintOn),
    Field("flipIndicatorOn", &PlayerData::flipIndicatorOn), Field("dayRefTime", &PlayerData::dayRefTime),
    Field("weekRefTime", &PlayerData::weekRefTime),
    Field("dailyAchievementState", &PlayerData::dailyAchievementState),
    Field("weeklyAchievementState", &PlayerData::weeklyAchievementState),
    Field("allTimeAchievementState", &PlayerData::allTimeAchievementState),
    Field("dailyAchievementValue", &PlayerData::dailyAchievementValue),
    Field("weeklyAchievementValue", &PlayerData::weeklyAchievementValue),
    Field("allTimeAchievementValue", &PlayerData::allTimeAchievementValue),
    Field("dailyGreenStars", &PlayerData::dailyGreenStars), Field("weeklyGreenStars", &PlayerData::weeklyGreenStars),
    Field("dailyRewardState", &PlayerData::dailyRewardState),
    Field("weeklyRewardState", &PlayerData::weeklyRewardState),
    Field("rankingRewardState", &PlayerData::rankingRewardState),
    Field("rankingExtraRewardCollected", &PlayerData::rankingExtraRewardCollected),
    Field("newYellowStars", &PlayerData::newYellowStars), Field("newLevel", &PlayerData::newLevel),
    Field("lives", &PlayerData::lives), Field("lifeRefTime", &PlayerData::lifeRefTime),
    Field("infiniteLifeOn", &PlayerData::infiniteLifeOn),
    Field("infiniteLifeRefTime", &PlayerData::infiniteLifeRefTime),
    Field("infiniteLifeDuration", &PlayerData::infiniteLifeDuration),
    Field("boostersLocked", &PlayerData::boostersLocked), Field("rankingLocked", &PlayerData::rankingLocked),
    Field("achievementsLocked", &PlayerData::achievementsLocked), Field("boosters", &PlayerData::boosters),
    Field("firstTry", &PlayerData::firstTry), Field("rankIndex", &PlayerData::rankIndex));

// The arrays are the fields a file may hold as null.
template <class T>
inline constexpr bool kIsArrayField = false;
template <class T>
inline constexpr bool kIsArrayField<std::optional<T>> = true;

// Taken from the tuple, so it follows the list, which now has 36 entries.
inline constexpr std::size_t kPlayerDataFieldCount = std::tuple_size_v<decltype(kPlayerDataFields)>;

// Calls visit(field) for each field in member order.
template <class Visit>
constexpr void ForEachPlayerDataField(Visit&& visit) {
    // A comma fold runs left to right, which guarantees the order. The results of visit are
    // dropped, so a visitor that has failed must skip the rest itself.
    std::apply([&](const auto&... field) { (visit(field), ...); }, kPlayerDataFields);
}

}  // namespace game
