#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/offscreen_frame.h"
#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "game/game.h"
#include "game/menus/letters_anim.h"
#include "game/profile/new_profile.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/save_file.h"
#include "game/scene/scene_values.h"
#include "game/shared/app_identity.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local
constexpr int kShowerEvery = 180;                       // frames: a new shower while the last still falls

// The home tab with its busiest title variant, the column wave of level 6 (up to fifteen pawns in the air at
// once), started again as it ends, and the pawn shower dropped again every three seconds.
struct MovingHome {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "turnstone-title-bench";
    engine::NullAnalytics analytics;
    engine::Platform platform = engine::DesktopPlatform(folder, analytics);
    std::unique_ptr<game::Game> game;
    long frames = 0;

    MovingHome() {
        std::filesystem::create_directories(folder);
        game::PlayerData profile = game::NewProfile(kNow);
        profile.level = 6;
        profile.lives = 5;
        game::WriteFileAtomically(folder / game::kSaveFileName, game::EncodePlayerData(profile));
        game = std::make_unique<game::Game>(
            game::GameConfig{.seed = 3, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = &platform,
                             .clockNow = kNow});
        for (int i = 0; i < 120; ++i) Step();
    }
    ~MovingHome() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Step() {
        game::LettersAnim& title = *game::LettersAnim::instance;
        if (title.playing() == 0) {
            title.Init();
            title.StartAnim();
        }
        if (++frames % kShowerEvery == 0) game->scene().input.PressKey(game::scene::kDevelopmentKeyMap.pawnShower);
        game->Frame(kFrame);
    }
};

BENCHMARK(bench::UpdateFrames<MovingHome>)->Name("BM_TitleAndShowerUpdate")->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::RenderFrames<MovingHome, true>)->Name("BM_TitleAndShowerRender")->Unit(benchmark::kMillisecond);

}  // namespace
