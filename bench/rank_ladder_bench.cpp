#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_game.h"
#include "bench/offscreen_frame.h"
#include "engine/ui/rect_transform.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/menus/home_menu.h"
#include "game/menus/main_ui.h"
#include "game/menus/ranking_menu.h"
#include "game/profile/new_profile.h"
#include "game/profile/play_data_sp.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local
// A frame's scroll: the whole ladder passes in about two seconds.
constexpr float kScrollPerFrame = 150;
constexpr float kLowestContentY = -17000;

game::PlayerData AtTheTop(std::int32_t redStars) {
    game::PlayerData profile = game::NewProfile(kNow);
    profile.level = 12;
    profile.lives = 5;
    profile.redStars = redStars;
    profile.rankIndex = 14;
    profile.rankingLocked = false;
    return profile;
}

struct Screen : bench::BenchGame {
    Screen(const char* name, std::int32_t redStars) : BenchGame(name, AtTheTop(redStars), 3, kNow) {
        game->Frame(kFrame);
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
        game::LevelManager::instance->redStarReward = {.base = 100000, .factors = {}, .total = 100000};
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
