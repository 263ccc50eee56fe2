/*
 * Runs the app offscreen and judges from the entries left in the test's folder whether the profile
 * reached the disk. Each test takes the options from Offscreen(), changes the few it needs and
 * expects Run to return 0.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/runs.h"
#include "tests/support/temp_folder.h"

namespace app {
namespace {

// The data folders a run would default to point into the test's own folder, and are put back afterwards.
class OffscreenProfileTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Both folders are only named here, not created, so either one turning up among the
        // entries means a run wrote to a default place.
        Point("XDG_DATA_HOME", folder() / "data");
        Point("HOME", folder() / "home");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                // A variable that was absent has to be removed, as an empty value is not the same
                // as none.
                unsetenv(name.c_str());
            }
        }
        TempFolderTest::TearDown();
    }

    static Options Offscreen() {
        Options o;
        o.contentDir = TURNSTONE_SOURCE_DIR "/content";
        o.seed = 3;
        o.taps = {{{470, 1117}, 0.1}};
        return o;
    }

private:
    void Point(const std::string& name, const std::filesystem::path& value) {
        const char* old = getenv(name.c_str());
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(OffscreenProfileTest, WithoutASaveDirTheProfileStaysInMemory) {
    Options headless = Offscreen();
    headless.headless = true;
    headless.frames = 30;
    EXPECT_EQ(app::Run(headless, "turnstone"), 0);

    Options screenshot = Offscreen();
    screenshot.screenshot = folder() / "shot.png";
    screenshot.screenshotAt = 0.5;
    EXPECT_EQ(app::Run(screenshot, "turnstone"), 0);

    // Checked after both runs, so a profile left behind by either would show as an extra entry.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"shot.png"});
}

TEST_F(OffscreenProfileTest, ASaveDirGivenIsWhereTheProfileIsKept) {
    Options headless = Offscreen();
    headless.headless = true;
    headless.frames = 30;
    headless.saveDir = folder() / "saves";
    EXPECT_EQ(app::Run(headless, "turnstone"), 0);

    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"saves"});
    // The folder alone could be empty; the file in it shows that the profile was written.
    EXPECT_TRUE(std::filesystem::exists(folder() / "saves" / "jjvr6wh28QN0.pvs"));
}

}  // namespace
}  // namespace app
