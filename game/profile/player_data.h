#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/date_time.h"

namespace game {

inline constexpr std::string_view kPlayerDataLibrary =
    "TurnstoneCore, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::int32_t kMaxLives = 5;

using IntArray = std::optional<std::vector<std::int32_t>>;  // nullopt = a null array in the file
using BoolArray = std::optional<std::vector<bool>>;

// The save file's record: the profile's 36 lasting fields, in the file's member order. The defaults are a new
// profile's values; only its date-times need the clock (NewProfile).
struct PlayerData {
    std::int32_t level = 1;
    std::int32_t bonusLevel = 1;
    std::int32_t coins = 1000;
    std::int32_t yellowStars = 0;
    std::int32_t redStars = 0;
    bool hapticsOn = false;
    bool soundOn = true;
    bool hintOn = true;
    bool flipIndicatorOn = false;
    DateTime dayRefTime;
    DateTime weekRefTime;
    IntArray dailyAchievementState = std::vector<std::int32_t>(9, 0);
    IntArray weeklyAchievementState = std::vector<std::int32_t>(6, 0);
    IntArray allTimeAchievementState = std::vector<std::int32_t>(13, 0);
    IntArray dailyAchievementValue = std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0};  // logins: this start is one
    IntArray weeklyAchievementValue = std::vector<std::int32_t>{1, 0, 0, 0, 0, 0};
    IntArray allTimeAchievementValue = std::vector<std::int32_t>(13, 0);
    std::int32_t dailyGreenStars = 0;
    std::int32_t weeklyGreenStars = 0;
    IntArray dailyRewardState = std::vector<std::int32_t>(5, 0);
    IntArray weeklyRewardState = std::vector<std::int32_t>(5, 0);
    IntArray rankingRewardState = std::vector<std::int32_t>(28, 0);
    std::int32_t rankingExtraRewardCollected = 0;
    std::int32_t newYellowStars = 0;
    bool newLevel = false;
    std::int32_t lives = 5;
    DateTime lifeRefTime;
    bool infiniteLifeOn = false;
    DateTime infiniteLifeRefTime;
    std::int32_t infiniteLifeDuration = 0;
    BoolArray boostersLocked = std::vector<bool>{true, true, true};
    bool rankingLocked = true;
    bool achievementsLocked = true;
    IntArray boosters = std::vector<std::int32_t>{0, 0, 0};
    bool firstTry = true;
    std::int32_t rankIndex = 0;
    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

// One binary-serialisation stream holding the record: the object is id 1, the library id 2, and the non-null
// arrays take ids 3, 4, ... in member order. Date-time ticks are expected within 0..kMaxDateTimeTicks.
std::vector<std::uint8_t> EncodePlayerData(const PlayerData& data, std::string_view libraryName = kPlayerDataLibrary);

struct PlayerDataResult {
    std::optional<PlayerData> value;
    std::string error;  // empty when decoded
    explicit operator bool() const { return value.has_value(); }
};

// Accepts any library name and any array lengths; refuses a class other than PlayerData with exactly these
// members, names, order and types, and date-time ticks past kMaxDateTimeTicks.
PlayerDataResult DecodePlayerData(std::span<const std::uint8_t> bytes);

}  // namespace game
