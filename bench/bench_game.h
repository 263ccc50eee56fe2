#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "game/game.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"

namespace bench {

// A game on the shipped content, started from a save folder of its own under the temporary directory: holding
// `profile`, or empty for a new player. The folder goes with the game.
struct BenchGame {
    std::filesystem::path folder;
    engine::NullAnalytics analytics;
    engine::Platform platform;
    std::unique_ptr<game::Game> game;

    BenchGame(const char* name, const std::optional<game::PlayerData>& profile, unsigned seed,
              std::optional<std::int64_t> now)
        : folder(Clear(std::filesystem::temp_directory_path() / name)),
          platform(engine::DesktopPlatform(folder, analytics)) {
        if (profile) game::WriteFileAtomically(folder / game::kSaveFileName, game::EncodePlayerData(*profile));
        game = std::make_unique<game::Game>(game::GameConfig{
            .seed = seed, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = &platform, .clockNow = now,
            .localeFolder = {}, .systemLanguages = {}, .language = {}});
    }
    ~BenchGame() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

private:
    static std::filesystem::path Clear(const std::filesystem::path& folder) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
        return folder;
    }
};

}  // namespace bench
