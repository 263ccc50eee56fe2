#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/runs.h"
#include "app/window_placement.h"
#include "engine/platform/analytics.h"
#include "engine/platform/app_files.h"
#include "engine/platform/platform.h"
#include "tests/support/not_a_file.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

game::GameConfig Config() { return {.seed = 5, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = nullptr, .clockNow = {}, .localeFolder = {}, .systemLanguages = {}, .language = {}}; }

// A game config whose files directory is a fresh folder, removed with it.
struct SavedGame {
    SavedGame() { config.platform = &platform; }
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;
    ~SavedGame() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = testing_support::MakeTempFolder();
    engine::NullAnalytics analytics;
    engine::Platform platform = engine::DesktopPlatform(folder, analytics);
    game::GameConfig config = Config();
};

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

// The picture is written as the save file is: through a link, never into a FIFO (no wait for a reader) or a
// device, and a write that fails is an error.
TEST(Runs, AScreenshotGoesOnlyIntoARegularFileAndAFailedWriteIsAnError) {
    const auto folder = testing_support::MakeTempFolder();
    struct Case {
        const char* name;
        std::filesystem::path file;
        void (*make)(const std::filesystem::path&);
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"a missing folder", folder / "missing" / "shot.png", nullptr, 1, "missing"},
        {"a FIFO", folder / "fifo.png", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         1, "not a regular file"},
        {"a full device", "/dev/full", nullptr, 1, "/dev/full"},
        {"a link to a file elsewhere", folder / "link.png",
         [](const std::filesystem::path& p) {
             std::filesystem::create_directories(p.parent_path() / "elsewhere");
             std::ofstream(p.parent_path() / "elsewhere" / "shot.png") << "old";
             std::filesystem::create_symlink("elsewhere/shot.png", p);
         },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.make) c.make(c.file);
        const auto before = std::filesystem::symlink_status(c.file).type();
        Options o;
        o.screenshot = c.file;
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunOffscreen(o, Config()), c.status);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(std::filesystem::symlink_status(c.file).type(), before);
    }
    EXPECT_GT(std::filesystem::file_size(folder / "elsewhere" / "shot.png"), 1000u);
    std::filesystem::remove_all(folder);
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

// The window's place is kept beside the save file as it closes, and taken again at the next start.
TEST(Runs, TheWindowOpensWhereItWasLeft) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SavedGame saved;
    Options o;
    o.frames = 1;
    EXPECT_EQ(RunWindow(o, saved.config), 0);
    const std::optional<Placement> first = ReadPlacement(saved.folder / kWindowSettingsFile);
    ASSERT_TRUE(first);
    EXPECT_LT(first->width, first->height);

    const Placement moved{first->x + 10, first->y + 20, first->width - 40, first->height - 60};
    ASSERT_TRUE(WritePlacement(saved.folder / kWindowSettingsFile, moved));
    EXPECT_EQ(RunWindow(o, saved.config), 0);
    EXPECT_EQ(ReadPlacement(saved.folder / kWindowSettingsFile), moved);
    unsetenv("SDL_VIDEODRIVER");
}

// The content is checked while SDL starts: a window opens, and a game is built, only once the check has passed.
TEST(Runs, AFailedContentCheckOpensNoWindowAndBuildsNoGame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes ? "passed" : "failed");
        SavedGame saved;
        Options o;
        o.frames = 1;
        int checks = 0;
        const ContentCheck check = [&] {
            ++checks;
            return passes;
        };
        EXPECT_EQ(RunWindow(o, saved.config, check), passes ? 0 : 1);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(std::filesystem::exists(saved.folder / kWindowSettingsFile), passes) << "the window's place";
        EXPECT_EQ(std::filesystem::exists(saved.folder / "jjvr6wh28QN0.pvs"), passes) << "the new game's save";

        const auto shot = saved.folder / "shot.png";
        Options screenshot;
        screenshot.screenshot = shot;
        EXPECT_EQ(RunOffscreen(screenshot, Config(), check), passes ? 0 : 1);
        EXPECT_EQ(std::filesystem::exists(shot), passes);
    }
    unsetenv("SDL_VIDEODRIVER");
}

// A window.json that is not a file is no remembered place: the window opens at its first place, neither aborting
// nor waiting on a FIFO, and leaves the thing there as it was.
TEST(Runs, AWindowFileThatIsNotAFileOpensTheWindowAtItsFirstPlace) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const testing_support::NotAFile& c : testing_support::NotAFiles()) {
        SCOPED_TRACE(c.name);
        SavedGame saved;
        c.make(saved.folder / kWindowSettingsFile);
        const auto before = std::filesystem::symlink_status(saved.folder / kWindowSettingsFile).type();
        Options o;
        o.frames = 1;
        EXPECT_EQ(RunWindow(o, saved.config), 0);
        EXPECT_EQ(std::filesystem::symlink_status(saved.folder / kWindowSettingsFile).type(), before);
    }
    unsetenv("SDL_VIDEODRIVER");
}

// The whole start-up, as main() runs it, on a headless game of one frame.
class RunTest : public testing_support::TempFolderTest {
protected:
    Options Headless() {
        Options o;
        o.headless = true;
        o.frames = 1;
        o.contentDir = TURNSTONE_SOURCE_DIR "/content";
        o.saveDir = folder() / "save";
        return o;
    }
    static std::size_t Entries(const std::filesystem::path& dir) {
        std::error_code ec;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir, ec),
                                                      std::filesystem::directory_iterator{}));
    }
};

TEST_F(RunTest, AGoodStartSavesInTheSaveFolder) {
    EXPECT_EQ(app::Run(Headless(), "turnstone"), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder() / "save" / "jjvr6wh28QN0.pvs"));
}

// A second game on a save folder ends at once and writes nothing there.
TEST_F(RunTest, ASecondGameOnTheSaveFolderEndsWithoutWriting) {
    std::filesystem::create_directories(folder() / "save");
    const engine::FolderLockAttempt first = engine::LockFolder(folder() / "save");
    ASSERT_TRUE(first.lock) << first.error;
    EXPECT_EQ(app::Run(Headless(), "turnstone"), 1);
    EXPECT_EQ(Entries(folder() / "save"), 0u);
}

TEST_F(RunTest, AnUnusableSaveFolderOrLogIsAUsageError) {
    std::ofstream(folder() / "plain") << "";
    Options underAFile = Headless();
    underAFile.saveDir = folder() / "plain" / "save";
    EXPECT_EQ(app::Run(underAFile, "turnstone"), 2);
    Options aFile = Headless();
    aFile.saveDir = folder() / "plain";
    EXPECT_EQ(app::Run(aFile, "turnstone"), 2);
    Options noLog = Headless();
    noLog.analyticsLog = folder() / "missing" / "events.jsonl";
    EXPECT_EQ(app::Run(noLog, "turnstone"), 2);
}

// Content that would give a level nothing to win refuses the game, before anything is saved, and says which file and
// why: an empty record, and anything at a record's place that is not a file to read, never waited on.
TEST_F(RunTest, ContentThatDoesNotLoadRefusesTheGameNamingTheFileAndWhy) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& at);
        const char* reason;
    };
    std::vector<Case> cases = {{"an empty record", [](const std::filesystem::path& p) { std::ofstream(p) << ""; },
                                "unexpected end of input"}};
    for (const testing_support::NotAFile& kind : testing_support::NotAFiles()) cases.push_back({kind.name, kind.make, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = folder() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(TURNSTONE_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
        const std::filesystem::path record = content / "Levels" / "Intro" / "Intro_9.json";
        std::filesystem::remove(record);
        c.make(record);
        Options o = Headless();
        o.contentDir = content;
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::Run(o, "turnstone"), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(record.string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find("no asset at"), std::string::npos) << said << "the record is there, but cannot be read";
        EXPECT_EQ(Entries(folder() / "save"), 0u);
    }
}

}  // namespace
}  // namespace app
