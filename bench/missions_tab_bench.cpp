#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_game.h"
#include "bench/offscreen_frame.h"
#include "game/board/ui_world_point.h"
#include "game/interface/item_mover.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/main_ui.h"
#include "game/profile/new_profile.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kNow = 639'334'638'000'000'000;  // a Monday afternoon, local
// A drag of the daily list: pressed inside its view, 16 frames of 25 units each way, then let go to fling.
constexpr float kPressX = 540, kPressY = 700;
constexpr int kDragFrames = 16, kFlingFrames = 44;
constexpr float kDragStep = 25;
constexpr int kStarsPerCollect = 20;

game::PlayerData MissionsOpen() {
    game::PlayerData profile = game::NewProfile(kNow);
    profile.level = 20;
    profile.lives = 5;
    profile.achievementsLocked = false;
    return profile;
}

// The daily list dragged and flung up and down without end, with a collect's twenty green stars always in
// flight to its progress bar: as many as one collect sends, sent again from an empty bar as the last lands.
struct BusyMissions : bench::BenchGame {
    int frame = 0;
    float direction = 1;

    BusyMissions() : BenchGame("turnstone-missions-bench", MissionsOpen(), 3, kNow) {
        game->Frame(kFrame);
        game::MainUI::instance->BottomButton(1);
        for (int i = 0; i < 30; ++i) game->Frame(kFrame);
    }

    std::size_t Flying() const {
        std::vector<game::ItemMover*> items;
        game::AchievementsMenu::instance->tabBinTrans->GetComponentsInChildren(items, true);
        std::size_t flying = 0;
        for (const game::ItemMover* item : items) flying += item->finished ? 0 : 1;
        return flying;
    }

    void SendStars() {
        game::AchievementsMenu& menu = *game::AchievementsMenu::instance;
        menu.ResetBin();
        menu.localDailyGreenStar = 0;  // so the bar climbs again with each round
        const engine::Vec3 from = game::UiWorldPoint(*menu.dailyCards[1].cardRewardGO, menu.itemZ);
        const engine::Vec3 to = game::UiWorldPoint(*menu.dailyProgress.progressStarGO, menu.itemZ);
        for (int i = 0; i < kStarsPerCollect; ++i) {
            engine::Node& star = game->scene().Instantiate(menu.itemGreenStar, *menu.tabBinTrans);
            star.GetComponent<game::ItemMover>()->Init(from, to, [&menu](int n) { menu.DailyGreenStarAcquired(n); }, 1);
        }
    }

    void Step() {
        if (Flying() == 0) SendStars();
        engine::Input& input = game->scene().input;
        const int phase = frame % (kDragFrames + kFlingFrames);
        const engine::Vec2 at{kPressX, kPressY + direction * kDragStep * static_cast<float>(phase)};
        if (phase == 0) {
            input.Press(at);
        } else if (phase < kDragFrames) {
            input.Move(at);
        } else if (phase == kDragFrames) {
            input.Release(at);
            direction = -direction;
        }
        ++frame;
        game->Frame(kFrame);
    }
};

// One frame of the game's update: the drag or fling of the list, twenty stars in flight, the bar redrawn as
// they land.
BENCHMARK(bench::UpdateFrames<BusyMissions>)->Name("BM_MissionsUpdate")->Unit(benchmark::kMicrosecond);
// The same frame drawn offscreen at full size.
BENCHMARK(bench::RenderFrames<BusyMissions, true>)->Name("BM_MissionsRender")->Unit(benchmark::kMillisecond);

}  // namespace
