#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/file_bytes.h"
#include "game/profile/new_profile.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"

namespace {

constexpr std::size_t kMaxSaveBytes = 1 << 20;

// When the golden new profile was made: a first start's values on that afternoon.
constexpr std::int64_t kFirstStart = 639334638000000000;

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
    const game::PlayerData data = game::NewProfile(kFirstStart);
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = game::EncodePlayerData(data);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodePlayerData);

void BM_DecodePlayerData(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = game::EncodePlayerData(game::NewProfile(kFirstStart));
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
    const std::vector<std::uint8_t> bytes = game::EncodePlayerData(game::NewProfile(kFirstStart));
    if (const std::string error = game::WriteFileAtomically(path, bytes); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        engine::FileBytes file = engine::ReadFileBytes(path, kMaxSaveBytes);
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
    game::PlayerData data = game::NewProfile(kFirstStart);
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
