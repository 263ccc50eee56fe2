/*
 * Checks which vibrations reach the platform, in order and by length, when a headless game raises
 * haptic events, plays moves or has its menus tapped. A test starts the game on a chosen profile,
 * acts, lets frames pass and then compares the pulse lengths filtered out of the bridge's recorded
 * calls. That record grows until it is cleared, so tests clear it just before the part they
 * measure. The desktop case swaps the platform back before starting and reads the analytics events
 * instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/haptics/haptic_manager.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/menus/settings_panel.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// A phone on API 33 behind a recording bridge: each pulse is one "createOneShot" of its length.
class HapticsTest : public BoardFlowTest {
protected:
    // Declared before the phone, which takes it in its initializer: members are constructed in
    // declaration order.
    engine::RecordingAndroidBridge bridge;
    engine::Platform phone{true, true, "Android OS 13 / API-33 (TQ3A.230805.001)", device.platform.filesDirectory,
                           bridge, device.analytics};

    void SetUp() override {
        // Canned answers, keyed by class, field or method name; the numbers are only handles for
        // the recorded calls.
        bridge.classes = {{VibrationAndroid::kHostPlayerClass, {1}}, {"android.os.VibrationEffect", {2}}};
        bridge.staticFields = {{VibrationAndroid::kCurrentActivityField, engine::AndroidObject{10}}};
        bridge.results = {{"getSystemService", engine::AndroidObject{11}},
                          {"createOneShot", engine::AndroidObject{20}},
                          {"hasVibrator", true}};
        // Must happen before the first start, because Start hands this pointer to the game it
        // builds.
        platform = &phone;
    }

    void StartOn(int level, bool haptics) {
        StartWith([&](PlayerData& p) {
            p.level = level;
            p.lives = 5;
            p.hapticsOn = haptics;
        });
        // StartWith starts the game twice; dropping what those starts recorded leaves only the
        // pulses the test causes.
        bridge.calls.clear();
    }

    std::vector<std::int64_t> Pulses() const {
        std::vector<std::int64_t> pulses;
        for (const engine::AndroidCall& call : bridge.calls) {
            // The first argument is the length in milliseconds; std::get throws if it was recorded
            // as anything but a 64-bit integer.
            if (call.name == "createOneShot") pulses.push_back(std::get<std::int64_t>(call.args[0]));
        }
        return pulses;
    }
};

TEST_F(HapticsTest, EveryEventPlaysItsPulses) {
    StartOn(2, true);
    // Taken after StartOn, since each start destroys the previous game and a reference from before
    // it would dangle.
    LocalHapticManager& events = *LocalHapticManager::instance;
    HapticManager& intensities = *HapticManager::instance;
    const struct {
        const char* name;
        std::function<void()> raise;
        std::vector<std::int64_t> pulses;
    } cases[] = {
        {"Flip", [&] { events.Flip(); }, {20, 30}},
        {"DoubleFlip", [&] { events.DoubleFlip(); }, {35, 35}},
        {"BoosterSelectPawn", [&] { events.BoosterSelectPawn(); }, {30}},
        {"Propagate", [&] { events.Propagate(); }, {}},
        {"ButtonPressed", [&] { events.ButtonPressed(); }, {20}},
        {"PanelClosed", [&] { events.PanelClosed(); }, {20}},
        {"Confettis", [&] { events.Confettis(); }, {30}},
        {"Explosion", [&] { events.Explosion(); }, {40}},
        {"Collect", [&] { events.Collect(); }, {15}},
        {"LevelCompletedBump", [&] { events.LevelCompletedBump(); }, {15}},
        {"FinalStamp", [&] { events.FinalStamp(); }, {30}},
        {"Warning", [&] { intensities.Warning(); }, {30}},
        {"Rigid", [&] { intensities.Rigid(); }, {35}},
    };
    for (const auto& c : cases) {
        bridge.calls.clear();
        c.raise();
        // Half a second outlasts the 0.25 s gap before a flip's second pulse on level 2, and lets
        // an unexpected extra pulse show up as a failure.
        Advance(0.5f);
        EXPECT_EQ(Pulses(), c.pulses) << c.name;
    }
}

TEST_F(HapticsTest, AFlipsSecondPulseComesLaterOnTheFirstLevel) {
    for (const auto& [level, gap] : {std::pair{1, 0.3f}, std::pair{2, 0.25f}}) {
        StartOn(level, true);
        LocalHapticManager::instance->Flip();
        // Advance rounds up to whole frames. For a gap of 0.25 it runs 14 frames, about 0.233 s,
        // so the second pulse is still due; the next call adds at least 3 more, reaching about
        // 0.283 s.
        Advance(gap - 0.03f);
        EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{20})) << "level " << level;
        Advance(0.05f);
        EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{20, 30})) << "level " << level;
    }
}

TEST_F(HapticsTest, HapticsOffSendsNothingNotEvenAWaitingSecondPulse) {
    StartOn(2, false);
    LocalHapticManager::instance->Flip();
    LocalHapticManager::instance->Explosion();
    HapticManager::instance->Success();
    Advance(0.5f);
    // Stricter than an empty pulse list: with haptics off, no call of any kind may reach the
    // bridge.
    EXPECT_TRUE(bridge.calls.empty());

    StartOn(2, true);
    LocalHapticManager::instance->DoubleFlip();
    // The first pulse of 35 has already gone out; switching off now must silence the second, so
    // the setting has to count when a pulse is due, not only when the event is raised.
    PlayDataSP::instance->ToggleSetting(Setting::Haptics);
    Advance(0.5f);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{35}));
}

TEST_F(HapticsTest, AMoveFlipsAndBlastsARefusalFlipsThereAndBack) {
    StartOn(3, true);
    SetOneTapGoal();
    Play();
    SetBoard({"232323", "323232", "232323", "323232", "232323", "320000"});
    bridge.calls.clear();
    TapCell({5, 3});  // a black pawn among black ones turns white alone
    Advance(1);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{35, 35}));
    SetBoard(kThreeWhites);
    bridge.calls.clear();
    TapCell({0, 1});
    ASSERT_TRUE(WaitForEndPanel());
    const std::vector<std::int64_t> pulses = Pulses();
    // Guards the iterator range below. Only the first three pulses are compared, the flip's 20 and
    // 30 and the blast's 40, as more may follow before the end panel shows.
    ASSERT_GE(pulses.size(), 3u);
    EXPECT_EQ(std::vector<std::int64_t>(pulses.begin(), pulses.begin() + 3), (std::vector<std::int64_t>{20, 30, 40}));
}

// The banner's soft pulse, a medium one for each multiplier, a soft one for each star counted.
TEST_F(HapticsTest, TheEndPanelPulsesItsBannerMultipliersAndStars) {
    StartWith([](PlayerData& p) {
        p.level = 8;
        p.lives = 5;
        p.hapticsOn = true;
        p.firstTry = true;
    });
    SetOneTapGoal();
    Play();
    // Set before the win, which decides the reward: 1 star, doubled for Hard and doubled again for
    // the first try, makes 4.
    Level().difficulty = DifficultyLevel::Hard;
    WinWithATap();
    ASSERT_TRUE(FinalShown());
    bridge.calls.clear();
    AwaitWayOn();
    // 15 for the banner, 30 for each of the two multipliers, then 15 for each of the 4 stars.
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{15, 30, 30, 15, 15, 15, 15})) << "Hard and a first try: 4 stars";
}

TEST_F(HapticsTest, TheMenusButtonsPressAndTheirPanelsClose) {
    StartOn(2, true);
    TapOn(*SettingsPanel::instance->panelGO->parent()->Find("SettingsButton"));
    TapOn(*SettingsPanel::instance->panelGO->Find("Card/Close"));
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{20, 20}));
}

// The switch flips the setting before the press pulses: switching haptics on is felt, switching them off is not.
TEST_F(HapticsTest, TheHapticsSwitchIsFeltWhenItTurnsThemOn) {
    StartOn(2, false);
    TapOn(*SettingsPanel::instance->panelGO->parent()->Find("SettingsButton"));
    const engine::Node& row = *SettingsPanel::instance->panelGO->Find("Card/Haptics");
    bridge.calls.clear();
    TapOn(row);
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{20}));
    TapOn(row);
    // The record is not cleared between the taps, so an unchanged list means the second tap added
    // nothing.
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{20})) << "switched off: no pulse";
}

// The level's settings: its button, a switch, the rules opened and closed, the panel closed; a light pulse each.
TEST_F(HapticsTest, TheLevelsSettingsPressAndClose) {
    StartOn(6, true);
    Play();
    bridge.calls.clear();
    TapOn(*InGameUI::instance->settingsButtonGO);
    const engine::Node& panel = InGameUI::instance->settingsPanel->node();
    TapOn(*panel.Find("Plate/RulesButton"));
    TapOn(*InGameUI::instance->settingsPanel->rulesGO->Find("Plate/CloseRules"));
    TapOn(*panel.Find("Plate/Close"));
    // No frames run after the last tap, so each pulse must come within the single frame that TapOn
    // runs.
    EXPECT_EQ(Pulses(), (std::vector<std::int64_t>{20, 20, 20, 20}));
}

TEST_F(HapticsTest, OnADesktopEachPulseGoesToTheAnalyticsSink) {
    // Undoes SetUp's choice of the phone, and has to come before StartOn builds the game.
    platform = &device.platform;
    StartOn(2, true);
    device.analytics.events.clear();
    LocalHapticManager::instance->Explosion();
    LocalHapticManager::instance->Collect();
    ASSERT_EQ(device.analytics.events.size(), 2u);
    const engine::AnalyticsEvent heavy{kHapticEvent, {{"intensity", std::string("Heavy")}, {"milliseconds", std::int64_t{40}}}};
    EXPECT_EQ(device.analytics.events[0], heavy);
    EXPECT_EQ(std::get<std::string>(device.analytics.events[1].fields[0].second), "Soft");
}

}  // namespace
}  // namespace game
