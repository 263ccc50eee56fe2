#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/runs.h"
#include "app/window_placement.h"
#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

game::GameConfig Config() { return {.seed = 5, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = nullptr, .clockNow = {}}; }

TEST(Runs, AScreenshotRunWritesThePngOfTheFrameAtItsTime) {
    const auto file = std::filesystem::temp_directory_path() / "turnstone_runs_test.png";
    std::filesystem::remove(file);
    Options o;
    o.screenshot = file;
    o.screenshotAt = 0.5;
    o.taps = {{{470, 1117}, 0.2}};
    EXPECT_EQ(RunOffscreen(o, Config()), 0);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);

    o.screenshot = "/nonexistent-folder/shot.png";
    EXPECT_EQ(RunOffscreen(o, Config()), 1);
}

// SDL's dummy driver, asked for by name, stands in for a display: the loop runs its frames and ends.
TEST(Runs, TheWindowLoopRunsItsFramesAndEnds) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Options o;
    o.frames = 5;
    o.taps = {{{470, 1117}, 0.0}};
    EXPECT_EQ(RunWindow(o, Config()), 0);
    unsetenv("SDL_VIDEODRIVER");
}

// The window's place is kept beside the save file as it closes, and taken again at the next start.
TEST(Runs, TheWindowOpensWhereItWasLeft) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto folder = testing_support::MakeTempFolder();
    engine::NullAnalytics analytics;
    engine::Platform platform = engine::DesktopPlatform(folder, analytics);
    game::GameConfig config = Config();
    config.platform = &platform;
    Options o;
    o.frames = 1;
    EXPECT_EQ(RunWindow(o, config), 0);
    const std::optional<Placement> first = ReadPlacement(folder / kWindowSettingsFile);
    ASSERT_TRUE(first);
    EXPECT_LT(first->width, first->height);

    const Placement moved{first->x + 10, first->y + 20, first->width - 40, first->height - 60};
    ASSERT_TRUE(WritePlacement(folder / kWindowSettingsFile, moved));
    EXPECT_EQ(RunWindow(o, config), 0);
    EXPECT_EQ(ReadPlacement(folder / kWindowSettingsFile), moved);
    unsetenv("SDL_VIDEODRIVER");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace app
