#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/profile/lives_clock.h"
#include "game/profile/mission_counts.h"
#include "game/profile/missions.h"
#include "game/profile/player_data.h"
#include "game/profile/unlocks.h"
#include "game/shared/level_types.h"
#include "game/shared/phrase.h"
#include "game/shared/reward_types.h"

namespace engine {
class FilesStore;
}

namespace game {

enum class Setting { Haptics, Hint, FlipIndicator, Sound };

inline constexpr const char* kSaveFileName = "jjvr6wh28QN0.pvs";
// TRANSLATORS: one-line messages about the saved game; about 30 characters.
inline constexpr Phrase kSaveUnreadableMessage = Tr("Saved progress was damaged!");
inline constexpr Phrase kSaveFailedMessage = Tr("Progress not saved!");
inline constexpr Phrase kSaveUnopenableMessage = Tr("Progress cannot be saved!");
inline constexpr Phrase kNotASaveFileMessage = Tr("That file holds no saved game!");

// Everything that lasts from one run to the next. Others read it through data() and change it only through the
// operations below, each saving once what it changed; every array is always present.
class PlayDataSP : public engine::SingleInstance<PlayDataSP> {
public:
    RedStarUnlocks unlocks;

    // The text to show when a save failed or a damaged file was moved aside.
    engine::Event<Phrase> saveProblem;

    void Awake() override;

    const PlayerData& data() const { return data_; }
    const std::filesystem::path& savePath() const { return savePath_; }

    // A problem raised while nobody listened: the profile loads before the message line exists. Empty once taken.
    Phrase TakeUnheardProblem();

    // Not saved on its own: the next save carries it.
    void ApplyUnlocks();
    // The refill clock starts when the first life is spent from a full stock.
    void SpendLife(const MissionCounts& counts);
    void BuyBonusLevel(std::int32_t price, const MissionCounts& counts);
    // The life comes back, the next level is a first try, and its stars wait for the home tab with any not yet
    // banked, so a way round the home tab loses none.
    void WinLevel(std::int32_t newYellowStars, std::int32_t redStarReward,
                  const MissionCounts& counts);
    // The win as it stands is saved at once, and with every save until WinLevel settles it, so that a game closed
    // before the way on is tapped starts next time as if it had been; the profile in memory waits for WinLevel.
    // The level's mission counts go with the win, so they too are kept, and counted once.
    void KeepWin(std::int32_t newYellowStars, std::int32_t redStarReward,
                 const MissionCounts& counts);
    void BuyLives(std::int32_t price, const MissionCounts& counts);
    void BuyMoreMoves(std::int32_t price, const MissionCounts& counts);
    // Infinite lives give the spent life back.
    // A level left unwon; on infinite lives the life its start took comes back.
    void LeaveLevel(bool lifeTaken, const MissionCounts& counts);
    // The bonus level's reward is paid as it is shown, with the level counted, so closing the game on the reward
    // panel loses nothing.
    void FinishBonusLevel(const Reward& reward, const MissionCounts& counts);
    // A ladder step's reward, granted once: a step already collected grants nothing again. True when granted.
    bool CollectRankReward(std::size_t step, const Reward& reward);
    // One chest past the ladder's top opened and its reward granted; the caller has counted one available.
    void OpenFinalChest(const Reward& reward);
    // The rank the player has been shown.
    void SeeRank(std::int32_t rank);
    void CreditNewYellowStars();
    // Whether this start is the level's first; only the first one saves.
    bool TakeFirstTry();
    // A clean blast's star is banked at once, whatever becomes of the level.
    void BankCleanBlastStar();
    void ToggleSetting(Setting setting);
    // Ends an infinite-lives period that is over, then, unless one runs, brings lives back from the clock, the
    // periods of the infinite lives included. Saves only a change.
    void RefreshLives(const LivesClock& clock);
    void GetInfiniteLife(std::int32_t minutes);
    // One of the booster's stock spent; the interface selects only a booster in stock.
    void UseBooster(BoosterIndex booster, const MissionCounts& counts);
    // A save file brought from elsewhere becomes the profile, read as the game's own file is at start. False, with
    // the profile as it was, when the reader refuses it or there is nowhere to save it.
    bool ReplaceWith(std::span<const std::uint8_t> saveFile);

    // Missions. The day change saves only when a new day has begun.
    void RunMissionDayChange();
    // An objective collected once: the green stars it pays, or 0 when it is not ready or already collected.
    std::int32_t CollectObjective(StarList list, std::size_t index);
    // The all-time objective's next tier: the coins it pays, or 0 when the tier is not reached.
    std::int32_t CollectAllTimeTier(std::size_t index);
    // A ready chest opened and its reward granted; false when it is opened already or not ready.
    bool OpenChest(StarList list, std::size_t chest);

private:
    struct Win {
        std::int32_t newYellowStars;
        std::int32_t redStarReward;
        MissionCounts counts;
    };

    void SetPath();
    void Load();
    void KeepDamagedFile();
    PlayerData WithWin(PlayerData data, const Win& win) const;
    // Rewrites the whole file at once. A failure leaves the previous file in place and raises saveProblem.
    bool Save();
    void Report(Phrase message);

    PlayerData data_;
    std::filesystem::path basePath_;
    std::filesystem::path savePath_;
    Phrase unheardProblem_;
    std::optional<Win> keptWin_;
    engine::FilesStore* store_ = nullptr;
    engine::Subscription storeLost_;
    // The file is not ours to write: there is no files directory, or the file there could not be opened (it is left
    // as it is), or it was damaged and could not be moved aside (it is never written over).
    bool saveRefused_ = false;
};

}  // namespace game
