#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/runs.h"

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

}  // namespace
}  // namespace app
