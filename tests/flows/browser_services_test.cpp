#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/platform/device_services.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/menus/settings_panel.h"
#include "tests/flows/flow_fixture.h"

namespace game {
namespace {

// The desktop's platform with a browser's services beside it: its own vibrator, a store that copies the files
// directory away after each write, and files moved by the player.
class BrowserServicesTest : public FlowTest {
protected:
    engine::RecordingVibrator vibrator;
    engine::RecordingFilesStore store;
    engine::RecordingFileTransfer transfer;
    engine::Platform browser = device.platform;

    // The copy of the platform holds pointers to this fixture's own members, so they stay valid
    // for every game the test starts.
    void SetUp() override {
        browser.vibrator = &vibrator;
        browser.filesStore = &store;
        browser.fileTransfer = &transfer;
        platform = &browser;
    }

    // Opens the panel from the home tab on the way to the node, so a caller can tap the result at
    // once. The path is relative to the panel.
    engine::Node& Settings(const char* path) {
        TapOn(*SettingsPanel::instance->panelGO->parent()->Find("SettingsButton"));
        engine::Node* node = SettingsPanel::instance->panelGO->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }

    // Reads at most 1,048,576 bytes; a failed read gives an empty vector.
    static std::vector<std::uint8_t> FileBytesOf(const std::filesystem::path& path) {
        return engine::ReadFileBytes(path, 1 << 20).bytes.value_or(std::vector<std::uint8_t>{});
    }
};

TEST_F(BrowserServicesTest, EachPulseReachesTheVibratorWithItsLengthOnlyWhileHapticsAreOn) {
    for (const bool haptics : {true, false}) {
        StartWith([&](PlayerData& p) { p.hapticsOn = haptics; });
        // The recorder is shared by both rounds, so pulses from before this point must not count.
        vibrator.pulses.clear();
        LocalHapticManager::instance->Flip();
        LocalHapticManager::instance->Explosion();
        // Leaves time for the flip's delayed pulse: 20 is its first, 40 the blast, 30 its second.
        Advance(0.5f);
        const std::vector<std::int64_t> felt{20, 40, 30};  // the flip's second pulse comes after the blast
        EXPECT_EQ(vibrator.pulses, haptics ? felt : std::vector<std::int64_t>{}) << "haptics " << haptics;
    }
}

// The settings show the vibration switch only where the browser can vibrate.
TEST_F(BrowserServicesTest, TheVibrationSwitchShowsWhereTheBrowserCanVibrate) {
    for (const bool present : {true, false}) {
        vibrator.present = present;
        StartWith([](PlayerData& p) { p.level = 4; });
        EXPECT_EQ(Settings("Card/Haptics").activeSelf(), present) << "vibrator " << present;
    }
}

TEST_F(BrowserServicesTest, EverySaveIsCopiedToTheStore) {
    Start();
    ASSERT_TRUE(std::filesystem::exists(device.savePath()));
    // Starting already writes the new profile, so the toggle is measured against this count and
    // must add exactly one.
    const int atStart = store.persisted;
    EXPECT_GT(atStart, 0) << "the new profile";
    PlayDataSP::instance->ToggleSetting(Setting::Hint);
    EXPECT_EQ(store.persisted, atStart + 1);
}

TEST_F(BrowserServicesTest, AStoreThatKeepsNothingIsSaidOnceAndPlayGoesOnUnsaved) {
    // Must be set before the start, since the message is expected from the start itself.
    store.refused = true;
    Start();
    Advance(0.2f);
    EXPECT_EQ(ShownMessage(), kSaveUnopenableMessage.text);
    EXPECT_FALSE(std::filesystem::exists(device.savePath()));
    const bool hint = PlayDataSP::instance->data().hintOn;
    PlayDataSP::instance->ToggleSetting(Setting::Hint);
    EXPECT_NE(PlayDataSP::instance->data().hintOn, hint) << "the setting still changes";
    EXPECT_EQ(store.persisted, 0);
    AwaitLevelStart();
    EXPECT_TRUE(InLevel()) << "a new player's lesson";
}

TEST_F(BrowserServicesTest, ACopyLostLaterIsSaid) {
    Start();
    Advance(0.2f);
    // No message yet, so the one read after the event below can only come from the lost copy.
    EXPECT_EQ(ShownMessage(), "");
    store.lost.Raise();
    Advance(0.1f);
    EXPECT_EQ(ShownMessage(), kSaveUnopenableMessage.text);
}

TEST_F(BrowserServicesTest, TheSettingsHandTheSaveFileOver) {
    StartWith([](PlayerData& p) { p.level = 4; });
    TapOn(Settings("Card/DownloadSave"));
    EXPECT_EQ(transfer.offered, std::vector<std::filesystem::path>{device.savePath()});
}

// A file taken in is read as the game's own is at start: a save from elsewhere becomes the profile and the game
// starts again on it; anything else is refused with the profile and its file as they were.
TEST_F(BrowserServicesTest, TheSettingsTakeInOnlyASaveFile) {
    const std::filesystem::path saves = TURNSTONE_SOURCE_DIR "/tests/data/save";
    std::vector<std::uint8_t> truncated = FileBytesOf(saves / "played_profile.pvs");
    // Keeps the genuine beginning of a save, so a check of the first bytes alone would not be
    // enough to refuse it.
    truncated.resize(truncated.size() / 2);
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        bool taken;
    } cases[] = {
        {"a played profile", FileBytesOf(saves / "played_profile.pvs"), true},
        {"half of one", truncated, false},
        {"no bytes", {}, false},
        {"text", {'l', 'e', 'v', 'e', 'l', '=', '9'}, false},
    };
    for (const auto& c : cases) {
        StartWith([](PlayerData& p) { p.level = 4; });
        transfer.restarts = 0;
        // Taken after the start has written the level 4 profile, so a refused file can be shown to
        // leave the save byte for byte the same.
        const std::vector<std::uint8_t> before = FileBytesOf(device.savePath());
        TapOn(Settings("Card/LoadSave"));
        // The tap only leaves a callback in the recorder; calling it with the bytes plays the part
        // of the player choosing a file.
        ASSERT_TRUE(transfer.picking) << c.name;
        transfer.picking(c.file);
        Advance(0.1f);
        EXPECT_EQ(transfer.restarts, c.taken ? 1 : 0) << c.name;
        // The played profile stands at level 73 and the started one at 4. The file and the profile
        // in memory are both checked, as either could change without the other.
        EXPECT_EQ(Saved().level, c.taken ? 73 : 4) << c.name;
        EXPECT_EQ(PlayDataSP::instance->data().level, c.taken ? 73 : 4) << c.name;
        if (!c.taken) {
            EXPECT_EQ(FileBytesOf(device.savePath()), before) << c.name;
            EXPECT_EQ(ShownMessage(), kNotASaveFileMessage.text) << c.name;
        }
    }
}

TEST_F(BrowserServicesTest, TheDesktopsSettingsHaveNoFileButtons) {
    // Undoes the choice made in SetUp, and must come before the start.
    platform = &device.platform;
    StartWith([](PlayerData& p) { p.level = 4; });
    // The button is tapped directly because the Settings helper expects its node to exist, and
    // here it must not.
    TapOn(*SettingsPanel::instance->panelGO->parent()->Find("SettingsButton"));
    EXPECT_EQ(SettingsPanel::instance->panelGO->Find("Card/DownloadSave"), nullptr);
    EXPECT_EQ(SettingsPanel::instance->panelGO->Find("Card/LoadSave"), nullptr);
}

}  // namespace
}  // namespace game
