#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/player_data.h"
#include "game/profile/save_file.h"

namespace {

constexpr std::size_t kMaxSaveBytes = 1 << 20;

// The values a first start writes.
game::PlayerData NewProfile() {
    const game::DateTime midnight{639334080000000000, game::kDateTimeLocal};
    const game::DateTime now{639334638000000000, game::kDateTimeLocal};
    game::PlayerData d;
    d.level = 1;
    d.bonusLevel = 1;
    d.coins = 1000;
    d.soundOn = true;
    d.hintOn = true;
    d.dayRefTime = midnight;
    d.weekRefTime = midnight;
    d.dailyAchievementState = std::vector<std::int32_t>(9, 0);
    d.weeklyAchievementState = std::vector<std::int32_t>(6, 0);
    d.allTimeAchievementState = std::vector<std::int32_t>(13, 0);
    d.dailyAchievementValue = std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0};
    d.weeklyAchievementValue = std::vector<std::int32_t>{1, 0, 0, 0, 0, 0};
    d.allTimeAchievementValue = std::vector<std::int32_t>(13, 0);
    d.dailyRewardState = std::vector<std::int32_t>(5, 0);
    d.weeklyRewardState = std::vector<std::int32_t>(5, 0);
    d.rankingRewardState = std::vector<std::int32_t>(28, 0);
    d.lives = 5;
    d.lifeRefTime = now;
    d.infiniteLifeRefTime = now;
    d.boostersLocked = std::vector<bool>{true, true, true};
    d.rankingLocked = true;
    d.achievementsLocked = true;
    d.boosters = std::vector<std::int32_t>{0, 0, 0};
    d.firstTry = true;
    return d;
}

// A folder of the benchmark's own on the temporary file system, removed afterwards.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("turnstone-save-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_EncodePlayerData(benchmark::State& state) {
    const game::PlayerData data = NewProfile();
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = game::EncodePlayerData(data);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodePlayerData);

void BM_DecodePlayerData(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = game::EncodePlayerData(NewProfile());
    for (auto _ : state) {
        game::PlayerDataResult result = game::DecodePlayerData(bytes);
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.value);
    }
}
BENCHMARK(BM_DecodePlayerData);

// As at start-up: the whole file read from disk (its pages cached by then), then decoded.
void BM_ReadAndDecodeSaveFile(benchmark::State& state) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.path / "save.pvs";
    if (const std::string error = game::WriteFileAtomically(path, game::EncodePlayerData(NewProfile()));
        !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        game::FileBytes file = game::ReadFileBytes(path, kMaxSaveBytes);
        if (!file.bytes) {
            state.SkipWithError(file.error.c_str());
            break;
        }
        game::PlayerDataResult result = game::DecodePlayerData(*file.bytes);
        benchmark::DoNotOptimize(result.value);
    }
}
BENCHMARK(BM_ReadAndDecodeSaveFile);

// The whole save the game does after a change: encode, write beside, flush, rename, flush the folder.
void BM_EncodeAndWriteAtomically(benchmark::State& state) {
    const BenchFolder folder;
    const std::filesystem::path path = folder.path / "save.pvs";
    game::PlayerData data = NewProfile();
    for (auto _ : state) {
        ++data.coins;
        const std::string error = game::WriteFileAtomically(path, game::EncodePlayerData(data));
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_EncodeAndWriteAtomically)->Unit(benchmark::kMicrosecond);

}  // namespace
