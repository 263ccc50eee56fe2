#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/shared/date_time.h"

namespace game {

inline constexpr const char* kSaveFileName = "jjvr6wh28QN0.pvs";
inline constexpr const char* kSaveUnreadableMessage = "Saved progress was damaged!";
inline constexpr const char* kSaveFailedMessage = "Progress not saved!";
inline constexpr float kSaveMessageHeight = 0;

// Everything that lasts from one run to the next. Every manager reads and changes the fields directly,
// then calls Save.
class PlayDataSP : public engine::SingleInstance<PlayDataSP> {
public:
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
    std::vector<std::int32_t> dailyAchievementState;
    std::vector<std::int32_t> weeklyAchievementState;
    std::vector<std::int32_t> allTimeAchievementState;
    std::vector<std::int32_t> dailyAchievementValue;
    std::vector<std::int32_t> weeklyAchievementValue;
    std::vector<std::int32_t> allTimeAchievementValue;
    std::int32_t dailyGreenStars = 0;
    std::int32_t weeklyGreenStars = 0;
    std::vector<std::int32_t> dailyRewardState;
    std::vector<std::int32_t> weeklyRewardState;
    std::vector<std::int32_t> rankingRewardState;
    std::int32_t rankingExtraRewardCollected = 0;
    std::int32_t newYellowStars = 0;
    bool newLevel = false;
    std::int32_t lives = 5;
    DateTime lifeRefTime;
    bool infiniteLifeOn = false;
    DateTime infiniteLifeRefTime;
    std::int32_t infiniteLifeDuration = 0;
    std::vector<bool> boostersLocked;
    bool rankingLocked = true;
    bool achievementsLocked = true;
    std::vector<std::int32_t> boosters;
    bool firstTry = true;
    std::int32_t rankIndex = 0;

    std::filesystem::path basePath;
    std::filesystem::path savePath;

    // What went wrong with the save file: told to whoever listens, kept until someone does.
    engine::Event<std::string_view> saveProblem;
    std::string pendingMessage;

    void Awake() override;

    // Rewrites the whole file at once. A failure leaves the previous file in place and tells the player.
    void Save();
    std::int32_t LevelIndex() const { return level - 1; }

private:
    void SetPath();
    void Load();
    bool LoadFromFile();
    void SetInitialValues();
    void KeepDamagedFile();
    void Report(const char* message);

    bool saveRefused_ = false;  // the unreadable file could not be moved aside, so it is never written over
};

}  // namespace game
