#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/offscreen_frame.h"
#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "game/game.h"
#include "game/menus/fade_manager.h"
#include "game/profile/new_profile.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/save_file.h"
#include "game/shared/app_identity.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local

// The home tab at its busiest: a long delivery of yellow stars under way, the lives timer counting, and the fade
// running, started again whenever it ends.
struct BusyHome {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "turnstone-home-bench";
    engine::NullAnalytics analytics;
    engine::Platform platform = engine::DesktopPlatform(folder, analytics);
    std::unique_ptr<game::Game> game;

    BusyHome() {
        std::filesystem::create_directories(folder);
        game::PlayerData profile = game::NewProfile(kNow);
        profile.level = 12;
        profile.lives = 3;
        profile.yellowStars = 20;
        profile.newYellowStars = 100000;  // 0.12 s each: hours of delivery
        game::WriteFileAtomically(folder / game::kSaveFileName, game::EncodePlayerData(profile));
        game = std::make_unique<game::Game>(
            game::GameConfig{.seed = 3, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = &platform,
                             .clockNow = kNow});
        for (int i = 0; i < 120; ++i) Step();  // the counter in, stars in flight
    }
    ~BusyHome() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Step() {
        game::FadeManager& fade = *game::FadeManager::instance;
        if (!fade.canvasGO->activeSelf()) fade.FadeInOut();
        game->Frame(kFrame);
    }
};

// One frame of the game's update: sequences, stars in flight, the counter's and the fade's animation.
BENCHMARK(bench::UpdateFrames<BusyHome>)->Name("BM_HomeUpdate")->Unit(benchmark::kMicrosecond);
// The same frame drawn offscreen at full size, the fade's overlay over it.
BENCHMARK(bench::RenderFrames<BusyHome, true>)->Name("BM_HomeRender")->Unit(benchmark::kMillisecond);

}  // namespace
