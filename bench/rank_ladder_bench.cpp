#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/offscreen_frame.h"
#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "game/game.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/menus/home_menu.h"
#include "game/menus/main_ui.h"
#include "game/menus/ranking_menu.h"
#include "game/profile/new_profile.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/save_file.h"
#include "game/shared/app_identity.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local
// A frame's scroll: the whole ladder passes in about two seconds.
constexpr float kScrollPerFrame = 150;
constexpr float kLowestContentY = -17000;

struct Screen {
    std::filesystem::path folder;
    engine::NullAnalytics analytics;
    engine::Platform platform;
    std::unique_ptr<game::Game> game;

    Screen(const char* name, std::int32_t redStars)
        : folder(std::filesystem::temp_directory_path() / name), platform(engine::DesktopPlatform(folder, analytics)) {
        std::filesystem::create_directories(folder);
        game::PlayerData profile = game::NewProfile(kNow);
        profile.level = 12;
        profile.lives = 5;
        profile.redStars = redStars;
        profile.rankIndex = 14;
        profile.rankingLocked = false;
        game::WriteFileAtomically(folder / game::kSaveFileName, game::EncodePlayerData(profile));
        game = std::make_unique<game::Game>(
            game::GameConfig{.seed = 3, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = &platform,
                             .clockNow = kNow});
        game->Frame(kFrame);
    }
    ~Screen() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// The ranks tab past the top, every step ready to collect, scrolled through its whole ladder over and over.
struct ScrollingRanks : Screen {
    ScrollingRanks() : Screen("turnstone-ranks-bench", 2150) {
        game::MainUI::instance->BottomButton(2);
        game->Frame(kFrame);
    }
    void Step() {
        float& y = game::RankingMenu::instance->ladder.contentRect->anchoredPosition.y;
        y = y - kScrollPerFrame < kLowestContentY ? 0 : y - kScrollPerFrame;
        game->Frame(kFrame);
    }
};

// A won level's panel counting a reward that never ends, one star bumping the side ladder every 0.2 s.
struct CountingPanel : Screen {
    CountingPanel() : Screen("turnstone-final-bench", 60) {
        game::HomeMenu::instance->PlayButton();
        for (int i = 0; i < 240; ++i) game->Frame(kFrame);
        game::LevelManager::instance->redStarReward = 100000;
        game::InGameUI::instance->ShowFinalPanel();
        for (int i = 0; i < 240; ++i) game->Frame(kFrame);  // the banner and the multipliers, into the count
    }
    void Step() { game->Frame(kFrame); }
};

BENCHMARK(bench::UpdateFrames<ScrollingRanks>)->Name("BM_RanksScrollUpdate")->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::RenderFrames<ScrollingRanks, true>)->Name("BM_RanksScrollRender")->Unit(benchmark::kMillisecond);
BENCHMARK(bench::UpdateFrames<CountingPanel>)->Name("BM_FinalPanelCountUpdate")->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::RenderFrames<CountingPanel, true>)->Name("BM_FinalPanelCountRender")->Unit(benchmark::kMillisecond);

}  // namespace
