#include "game/profile/play_data_sp.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "engine/core/scene.h"
#include "engine/platform/app_files.h"
#include "engine/platform/platform_services.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"

namespace game {
namespace {

// A real profile is about 1.4 kB; anything far larger is not ours and is not read into memory.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

template <class T>
std::vector<T> OrNewProfile(const std::optional<std::vector<T>>& stored, std::vector<T> fresh) {
    return stored ? *stored : fresh;
}

PlayerData ToRecord(const PlayDataSP& p) {
    PlayerData d;
    d.level = p.level;
    d.bonusLevel = p.bonusLevel;
    d.coins = p.coins;
    d.yellowStars = p.yellowStars;
    d.redStars = p.redStars;
    d.hapticsOn = p.hapticsOn;
    d.soundOn = p.soundOn;
    d.hintOn = p.hintOn;
    d.flipIndicatorOn = p.flipIndicatorOn;
    d.dayRefTime = p.dayRefTime;
    d.weekRefTime = p.weekRefTime;
    d.dailyAchievementState = p.dailyAchievementState;
    d.weeklyAchievementState = p.weeklyAchievementState;
    d.allTimeAchievementState = p.allTimeAchievementState;
    d.dailyAchievementValue = p.dailyAchievementValue;
    d.weeklyAchievementValue = p.weeklyAchievementValue;
    d.allTimeAchievementValue = p.allTimeAchievementValue;
    d.dailyGreenStars = p.dailyGreenStars;
    d.weeklyGreenStars = p.weeklyGreenStars;
    d.dailyRewardState = p.dailyRewardState;
    d.weeklyRewardState = p.weeklyRewardState;
    d.rankingRewardState = p.rankingRewardState;
    d.rankingExtraRewardCollected = p.rankingExtraRewardCollected;
    d.newYellowStars = p.newYellowStars;
    d.newLevel = p.newLevel;
    d.lives = p.lives;
    d.lifeRefTime = p.lifeRefTime;
    d.infiniteLifeOn = p.infiniteLifeOn;
    d.infiniteLifeRefTime = p.infiniteLifeRefTime;
    d.infiniteLifeDuration = p.infiniteLifeDuration;
    d.boostersLocked = p.boostersLocked;
    d.rankingLocked = p.rankingLocked;
    d.achievementsLocked = p.achievementsLocked;
    d.boosters = p.boosters;
    d.firstTry = p.firstTry;
    d.rankIndex = p.rankIndex;
    return d;
}

// A null array in a file would leave the game nothing to index, so it is read as a new profile's array.
void CopyFromRecord(const PlayerData& d, PlayDataSP& p) {
    p.level = d.level;
    p.bonusLevel = d.bonusLevel;
    p.coins = d.coins;
    p.yellowStars = d.yellowStars;
    p.redStars = d.redStars;
    p.hapticsOn = d.hapticsOn;
    p.soundOn = d.soundOn;
    p.hintOn = d.hintOn;
    p.flipIndicatorOn = d.flipIndicatorOn;
    p.dayRefTime = d.dayRefTime;
    p.weekRefTime = d.weekRefTime;
    p.dailyAchievementState = OrNewProfile(d.dailyAchievementState, p.dailyAchievementState);
    p.weeklyAchievementState = OrNewProfile(d.weeklyAchievementState, p.weeklyAchievementState);
    p.allTimeAchievementState = OrNewProfile(d.allTimeAchievementState, p.allTimeAchievementState);
    p.dailyAchievementValue = OrNewProfile(d.dailyAchievementValue, p.dailyAchievementValue);
    p.weeklyAchievementValue = OrNewProfile(d.weeklyAchievementValue, p.weeklyAchievementValue);
    p.allTimeAchievementValue = OrNewProfile(d.allTimeAchievementValue, p.allTimeAchievementValue);
    p.dailyGreenStars = d.dailyGreenStars;
    p.weeklyGreenStars = d.weeklyGreenStars;
    p.dailyRewardState = OrNewProfile(d.dailyRewardState, p.dailyRewardState);
    p.weeklyRewardState = OrNewProfile(d.weeklyRewardState, p.weeklyRewardState);
    p.rankingRewardState = OrNewProfile(d.rankingRewardState, p.rankingRewardState);
    p.rankingExtraRewardCollected = d.rankingExtraRewardCollected;
    p.newYellowStars = d.newYellowStars;
    p.newLevel = d.newLevel;
    p.lives = d.lives;
    p.lifeRefTime = d.lifeRefTime;
    p.infiniteLifeOn = d.infiniteLifeOn;
    p.infiniteLifeRefTime = d.infiniteLifeRefTime;
    p.infiniteLifeDuration = d.infiniteLifeDuration;
    p.boostersLocked = OrNewProfile(d.boostersLocked, p.boostersLocked);
    p.rankingLocked = d.rankingLocked;
    p.achievementsLocked = d.achievementsLocked;
    p.boosters = OrNewProfile(d.boosters, p.boosters);
    p.firstTry = d.firstTry;
    p.rankIndex = d.rankIndex;
}

// "2026-12-23-053412": sorts by date, and is safe in a file name on every platform.
std::string FileStamp(std::int64_t ticks) {
    using namespace std::chrono;
    constexpr std::int64_t kDaysFrom0001To1970 = 719'162;
    const std::int64_t day = ticks / engine::kTicksPerDay;
    const std::int64_t second = (ticks % engine::kTicksPerDay) / engine::kTicksPerSecond;
    const year_month_day date{sys_days{days{day - kDaysFrom0001To1970}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u-%02lld%02lld%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(second / 3600), static_cast<long long>(second / 60 % 60),
                  static_cast<long long>(second % 60));
    return text;
}

}  // namespace

void PlayDataSP::Awake() {
    if (!RegisterInstance()) return;
    scene().targetFrameRate = 60;
    SetPath();
    Load();
}

void PlayDataSP::SetPath() {
    const auto& services = scene().GetSystem<engine::PlatformServices>();
    basePath = services.platform ? services.platform->filesDirectory : std::filesystem::path{};
    savePath = basePath / kSaveFileName;
    // Without a files directory (a scene built by a tool) the profile lives in memory only.
    saveRefused_ = basePath.empty();
}

void PlayDataSP::Load() {
    SetInitialValues();
    if (saveRefused_) return;
    std::error_code ec;
    if (!std::filesystem::exists(savePath, ec) && !ec) {
        Save();
        return;
    }
    if (LoadFromFile()) return;
    SetInitialValues();
    KeepDamagedFile();
    Report(kSaveUnreadableMessage);
    Save();
}

bool PlayDataSP::LoadFromFile() {
    const FileBytes file = ReadFileBytes(savePath, kMaxSaveFileBytes);
    if (!file.bytes) return false;
    const PlayerDataResult record = DecodePlayerData(*file.bytes);
    if (!record) return false;
    CopyFromRecord(*record.value, *this);
    return true;
}

void PlayDataSP::SetInitialValues() {
    const std::int64_t now = scene().clock.Now();
    const std::int64_t today = now - now % engine::kTicksPerDay;
    level = 1;
    bonusLevel = 1;
    coins = 1000;
    yellowStars = 0;
    redStars = 0;
    hapticsOn = false;
    soundOn = true;
    hintOn = true;
    flipIndicatorOn = false;
    dayRefTime = LocalDateTime(today);
    weekRefTime = LocalDateTime(today);
    dailyAchievementState.assign(9, 0);
    weeklyAchievementState.assign(6, 0);
    allTimeAchievementState.assign(13, 0);
    dailyAchievementValue = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    weeklyAchievementValue = {1, 0, 0, 0, 0, 0};
    allTimeAchievementValue.assign(13, 0);
    dailyGreenStars = 0;
    weeklyGreenStars = 0;
    dailyRewardState.assign(5, 0);
    weeklyRewardState.assign(5, 0);
    rankingRewardState.assign(28, 0);
    rankingExtraRewardCollected = 0;
    newYellowStars = 0;
    newLevel = false;
    lives = 5;
    lifeRefTime = LocalDateTime(now);
    infiniteLifeOn = false;
    infiniteLifeRefTime = LocalDateTime(now);
    infiniteLifeDuration = 0;
    boostersLocked = {true, true, true};
    rankingLocked = true;
    achievementsLocked = true;
    boosters = {0, 0, 0};
    firstTry = true;
    rankIndex = 0;
}

// An unreadable file may still hold a player's progress that a later version can recover: it is moved aside,
// never written over.
void PlayDataSP::KeepDamagedFile() {
    const std::string stem = savePath.stem().string();
    const std::filesystem::path kept =
        basePath / (stem + ".damaged-" + FileStamp(scene().clock.Now()) + savePath.extension().string());
    std::error_code ec;
    std::filesystem::rename(savePath, kept, ec);
    saveRefused_ = static_cast<bool>(ec);
}

void PlayDataSP::Save() {
    if (saveRefused_) return;
    std::string error;
    if (!engine::EnsureDirectory(basePath, error)) {
        Report(kSaveFailedMessage);
        return;
    }
    const std::vector<std::uint8_t> bytes = EncodePlayerData(ToRecord(*this));
    if (!WriteFileAtomically(savePath, bytes).empty()) Report(kSaveFailedMessage);
}

void PlayDataSP::Report(const char* message) {
    if (saveProblem.HasListeners()) {
        saveProblem.Raise(message);
    } else {
        pendingMessage = message;
    }
}

}  // namespace game
