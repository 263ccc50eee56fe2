/*
 * Keeps the player's profile in memory and rewrites the whole save file after a change. Awake
 * settles the path, then loads, and from then on an operation changes data_ first and calls Save
 * last. Most operations ignore Save's result: a failed write is reported and the change stays in
 * memory for the next save to carry. Two members steer what Save does: saveRefused_ stops it from
 * writing, and keptWin_ is added to the written copy but not to data_.
 */
#include "game/profile/play_data_sp.h"

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/app_files.h"
#include "engine/platform/file_bytes.h"
#include "engine/platform/platform_services.h"
#include "game/profile/mission_counts.h"
#include "game/profile/int_array.h"
#include "game/profile/new_profile.h"
#include "game/profile/player_data.h"
#include "game/profile/reward_grant.h"
#include "game/profile/save_file.h"
#include "game/profile/unlocks.h"
#include "game/shared/saturating.h"

namespace game {
namespace {

// A real profile is about 1.4 kB; anything far larger is not ours and is not read into memory.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

// "2026-12-23-053412": sorts by date, and is safe in a file name on every platform.
std::string FileStamp(std::int64_t ticks) {
    using namespace std::chrono;
    // Tick day 0 is 1 January of year 1, while sys_days counts from 1970, so day 719,162 becomes
    // 1970-01-01.
    constexpr std::int64_t kDaysFrom0001To1970 = 719'162;
    const std::int64_t day = ticks / engine::kTicksPerDay;
    const std::int64_t second = (ticks % engine::kTicksPerDay) / engine::kTicksPerSecond;
    const year_month_day date{sys_days{days{day - kDaysFrom0001To1970}}};
    char text[32];
    // Second 20,052 of the day prints as 053412: 20,052 / 3600 is 5, 334 whole minutes leave 34
    // past the hour, and 12 seconds remain.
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
    // Load relies on the path, the store and the saveRefused_ value set here.
    SetPath();
    Load();
}

void PlayDataSP::SetPath() {
    const auto& services = scene().GetSystem<engine::PlatformServices>();
    basePath_ = services.platform ? services.platform->filesDirectory : std::filesystem::path{};
    savePath_ = basePath_ / kSaveFileName;
    // Without a files directory (a scene built by a tool) the profile lives in memory only.
    saveRefused_ = basePath_.empty();
    store_ = services.platform ? services.platform->filesStore : nullptr;
    if (store_ != nullptr) storeLost_ = store_->lost.Subscribe([this] { Report(kSaveUnopenableMessage); });
}

void PlayDataSP::Load() {
    // Set before anything can fail, so whichever way Load returns there is a complete profile to
    // play on.
    data_ = NewProfile(scene().clock.Now());
    if (saveRefused_) return;
    // A browser that keeps nothing (a private window) still plays, on a profile it does not save.
    if (store_ != nullptr && store_->Refused()) {
        saveRefused_ = true;
        Report(kSaveUnopenableMessage);
        return;
    }
    // One game runs on a save folder at a time, so a temporary found now was left by a game killed mid-save.
    RemoveStaleTemporaries(savePath_);
    const engine::FileBytes file = engine::ReadFileBytes(savePath_, kMaxSaveFileBytes);
    switch (file.problem) {
        case engine::ReadProblem::None:
            if (PlayerDataResult record = DecodePlayerData(*file.bytes)) {
                // Filling the arrays here is what lets UseBooster dereference the booster stock
                // without a null check.
                data_ = InPlayableRange(WithEveryArray(std::move(*record.value)));
                return;
            }
            // A file that was read but does not decode takes the same way as one too large: moved
            // aside, reported, replaced.
            break;
        case engine::ReadProblem::Missing: Save(); return;
        // Not damage: whatever is there is left alone, and the game is played on a profile that is not saved.
        case engine::ReadProblem::Refused:
            saveRefused_ = true;
            Report(kSaveUnopenableMessage);
            return;
        case engine::ReadProblem::TooLarge: break;
    }
    // The order matters: when the move fails this sets saveRefused_, and the Save below then
    // returns without touching the damaged file.
    KeepDamagedFile();
    Report(kSaveUnreadableMessage);
    Save();
}

// An unreadable file may still hold a player's progress that a later version can recover: it is moved aside,
// never written over, and never over another copy.
void PlayDataSP::KeepDamagedFile() {
    const std::string stem = savePath_.stem().string() + ".damaged-" + FileStamp(scene().clock.Now());
    saveRefused_ = !MoveAside(savePath_, stem, savePath_.extension().string());
}

bool PlayDataSP::Save() {
    // Returns without a message, so a profile that lives in memory only does not raise one at each
    // change.
    if (saveRefused_) return false;
    std::string error;
    if (!engine::EnsureDirectory(basePath_, error)) {
        Report(kSaveFailedMessage);
        return false;
    }
    // WithWin works on a copy: with level 7 in memory and a win kept, the file says 8 and data_
    // still says 7.
    const std::vector<std::uint8_t> bytes = EncodePlayerData(keptWin_ ? WithWin(data_, *keptWin_) : data_);
    if (!WriteFileAtomically(savePath_, bytes).empty()) {
        Report(kSaveFailedMessage);
        return false;
    }
    if (store_ != nullptr) store_->Persist();
    return true;
}

bool PlayDataSP::ReplaceWith(std::span<const std::uint8_t> saveFile) {
    // The size is checked before decoding, and an oversized file ends in the same empty result as
    // one that does not decode.
    PlayerDataResult record = saveFile.size() <= kMaxSaveFileBytes ? DecodePlayerData(saveFile) : PlayerDataResult{};
    if (!record) {
        Report(kNotASaveFileMessage);
        return false;
    }
    if (saveRefused_) {
        Report(kSaveUnopenableMessage);
        return false;
    }
    PlayerData previous = std::exchange(data_, InPlayableRange(WithEveryArray(std::move(*record.value))));
    // The kept win belongs to the old profile; left in place, Save would add it to the new one.
    // Both are put back if the save fails.
    std::optional<Win> previousWin = std::exchange(keptWin_, std::nullopt);
    if (Save()) return true;
    data_ = std::move(previous);
    keptWin_ = previousWin;
    return false;
}

void PlayDataSP::Report(Phrase message) {
    if (saveProblem.HasListeners()) {
        saveProblem.Raise(message);
    } else {
        // Only the latest unheard message is held; a second one replaces the first.
        unheardProblem_ = message;
    }
}

Phrase PlayDataSP::TakeUnheardProblem() { return std::exchange(unheardProblem_, {}); }

void PlayDataSP::ApplyUnlocks() { ApplyRedStarUnlocks(data_, unlocks); }

void PlayDataSP::SpendLife(const MissionCounts& counts) {
    // Tested before the life is taken: below a full stock a refill period is already running and
    // must not start over. At 0 lives nothing is taken, but the counts are still added.
    if (data_.lives == kMaxLives) data_.lifeRefTime = LocalDateTime(scene().clock.Now());
    if (data_.lives > 0) --data_.lives;
    AddMissionCounts(data_, counts);
    Save();
}

void PlayDataSP::BuyBonusLevel(std::int32_t price, const MissionCounts& counts) {
    data_.yellowStars = SaturatingAdd(data_.yellowStars, -price);
    AddMissionCounts(data_, counts);
    Save();
}

// Shared by Save and WinLevel, so the file written early and the profile settled later come out of
// the same steps. The red stars go in before the unlocks are applied, so those this win earns
// count at once.
PlayerData PlayDataSP::WithWin(PlayerData data, const Win& win) const {
    if (data.lives < kMaxLives) data.lives = SaturatingAdd(data.lives, 1);
    data.firstTry = true;
    data.level = SaturatingAdd(data.level, 1);
    data.newYellowStars = SaturatingAdd(data.newYellowStars, win.newYellowStars);
    data.redStars = SaturatingAdd(data.redStars, win.redStarReward);
    AddMissionCounts(data, win.counts);
    ApplyRedStarUnlocks(data, unlocks);
    return data;
}

void PlayDataSP::WinLevel(std::int32_t newYellowStars, std::int32_t redStarReward,
                          const MissionCounts& counts) {
    // Cleared before saving, or Save would add the win a second time: level 7 would become 8 in
    // memory and 9 in the file.
    keptWin_.reset();
    data_ = WithWin(std::move(data_), {newYellowStars, redStarReward, counts});
    Save();
}

void PlayDataSP::KeepWin(std::int32_t newYellowStars, std::int32_t redStarReward,
                         const MissionCounts& counts) {
    // Replaces any win kept earlier; the two do not add up.
    keptWin_ = Win{newYellowStars, redStarReward, counts};
    Save();
}

void PlayDataSP::BuyLives(std::int32_t price, const MissionCounts& counts) {
    data_.coins = SaturatingAdd(data_.coins, -price);
    data_.lives = kMaxLives;
    AddMissionCounts(data_, counts);
    Save();
}

void PlayDataSP::BuyMoreMoves(std::int32_t price, const MissionCounts& counts) {
    data_.coins = SaturatingAdd(data_.coins, -price);
    AddMissionCounts(data_, counts);
    Save();
}

void PlayDataSP::LeaveLevel(bool lifeTaken, const MissionCounts& counts) {
    if (lifeTaken && data_.infiniteLifeOn && data_.lives < kMaxLives) data_.lives = SaturatingAdd(data_.lives, 1);
    AddMissionCounts(data_, counts);
    // BankCleanBlastStar adds its star without applying unlocks, so a star banked in a level left
    // unwon is taken into account here.
    ApplyRedStarUnlocks(data_, unlocks);
    Save();
}

void PlayDataSP::FinishBonusLevel(const Reward& reward, const MissionCounts& counts) {
    data_.bonusLevel = SaturatingAdd(data_.bonusLevel, 1);
    AddMissionCounts(data_, counts);
    ApplyRedStarUnlocks(data_, unlocks);
    GrantReward(data_, reward, scene().clock.Now());
    Save();
}

bool PlayDataSP::CollectRankReward(std::size_t step, const Reward& reward) {
    // An entry the array lacks is created as 0 and so counts as not collected. Mark and reward
    // then go into one save.
    std::int32_t& state = EntryToWrite(data_.rankingRewardState, step);
    if (state == 1) return false;
    state = 1;
    GrantReward(data_, reward, scene().clock.Now());
    Save();
    return true;
}

void PlayDataSP::OpenFinalChest(const Reward& reward) {
    data_.rankingExtraRewardCollected = SaturatingAdd(data_.rankingExtraRewardCollected, 1);
    GrantReward(data_, reward, scene().clock.Now());
    Save();
}

void PlayDataSP::SeeRank(std::int32_t rank) {
    if (data_.rankIndex == rank) return;
    data_.rankIndex = rank;
    Save();
}

// With 100 banked and 5 waiting, the balance becomes 105 and the waiting count 0 in the same save,
// so a repeat call finds nothing to credit.
void PlayDataSP::CreditNewYellowStars() {
    if (data_.newYellowStars <= 0) return;
    data_.yellowStars = SaturatingAdd(data_.yellowStars, data_.newYellowStars);
    data_.newYellowStars = 0;
    data_.newLevel = false;
    Save();
}

// WithWin sets the flag again for the next level.
bool PlayDataSP::TakeFirstTry() {
    if (!data_.firstTry) return false;
    data_.firstTry = false;
    Save();
    return true;
}

void PlayDataSP::BankCleanBlastStar() {
    data_.redStars = SaturatingAdd(data_.redStars, 1);
    Save();
}

void PlayDataSP::ToggleSetting(Setting setting) {
    switch (setting) {
        case Setting::Haptics: data_.hapticsOn = !data_.hapticsOn; break;
        case Setting::Hint: data_.hintOn = !data_.hintOn; break;
        case Setting::FlipIndicator: data_.flipIndicatorOn = !data_.flipIndicatorOn; break;
        case Setting::Sound: data_.soundOn = !data_.soundOn; break;
    }
    Save();
}

void PlayDataSP::RefreshLives(const LivesClock& clock) {
    const std::int64_t now = scene().clock.Now();
    const bool ended = EndInfiniteLifeIfOver(data_, now);
    // The period is ended first, so its flag is already off when the refill is considered. The two
    // results stay separate because a combined "ended || refill" would skip the refill whenever a
    // period had just ended.
    const bool refilled = !data_.infiniteLifeOn && RefillFromClock(data_, now, clock);
    if (ended || refilled) Save();
}

void PlayDataSP::GetInfiniteLife(std::int32_t minutes) {
    if (GrantInfiniteLife(data_, minutes, scene().clock.Now())) Save();
}

// A file may hold a shorter stock array: a booster it lacks has none to spend.
void PlayDataSP::UseBooster(BoosterIndex booster, const MissionCounts& counts) {
    std::vector<std::int32_t>& stock = *data_.boosters;
    const auto i = static_cast<std::size_t>(booster);
    // Leaves before the mission counts too: a booster not spent is not counted as used.
    if (i >= stock.size() || stock[i] <= 0) return;
    --stock[i];
    AddMissionCounts(data_, counts);
    Save();
}

}  // namespace game
