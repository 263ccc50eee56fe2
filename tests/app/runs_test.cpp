#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// A headless autoplay run plays on from the new profile and says where it got to.
TEST(Runs, AHeadlessAutoplayRunPlaysLevelsAndTellsWhereItGot) {
    Options o;
    o.headless = true;
    o.frames = 6000;
    o.autoplay = game::BotPolicy::Greedy;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunOffscreen(o, Config()), 0);
    const std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(line.rfind("{\"frames\":6000,\"taps\":", 0), 0u) << line;
    EXPECT_EQ(line.find("\"level\":1}"), std::string::npos) << "no level won: " << line;
}

// SDL's dummy driver, asked for by name, stands in for a display: the loop runs its frames and ends.
TEST(Runs, TheWindowLoopRunsItsFramesAndEnds) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Options o;
    o.frames = 5;
    o.taps = {{{470, 1117}, 0.0}};
    EXPECT_EQ(RunWindow(o, Config()), 0);
    o.autoplay = game::BotPolicy::Random;
    o.frames = 60;
    EXPECT_EQ(RunWindow(o, Config()), 0);
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace app
