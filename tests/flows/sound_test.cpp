#include <gtest/gtest.h>

#include "engine/audio/sound.h"
#include "engine/ui/text.h"
#include "game/haptics/haptic_manager.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/haptics/sound_manager.h"
#include "game/menus/settings_panel.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

// Sounds played on a recording instead of a device.
class SoundTest : public MenuTest {
protected:
    engine::RecordingAudioOut audio;

    void StartOn(bool sound, bool haptics) {
        device.platform.audio = &audio;
        StartWith([&](PlayerData& p) {
            p.level = 4;
            p.soundOn = sound;
            p.hapticsOn = haptics;
        });
        audio.played.clear();
    }
};

// Haptics off or on, each moment that vibrates plays its own sound; a chain's step plays one too.
TEST_F(SoundTest, EachMomentThatVibratesIsHeardWithSoundOnWhateverTheHaptics) {
    for (const bool haptics : {false, true}) {
        StartOn(true, haptics);
        SoundManager& sounds = *SoundManager::instance;
        LocalHapticManager& events = *LocalHapticManager::instance;
        HapticManager& pulses = *HapticManager::instance;
        events.Explosion();
        events.Propagate();
        pulses.Soft();
        events.DoubleFlip();
        Advance(0.3f);
        events.Confettis();
        const std::vector<const engine::Sound*> expected = {
            &sounds.pulseSounds[static_cast<std::size_t>(HapticIntensity::Heavy)].Get(), &sounds.chainStepSound.Get(),
            &sounds.pulseSounds[static_cast<std::size_t>(HapticIntensity::Soft)].Get(),
            &sounds.pulseSounds[static_cast<std::size_t>(HapticIntensity::Rigid)].Get(),
            &sounds.pulseSounds[static_cast<std::size_t>(HapticIntensity::Rigid)].Get(),
            &sounds.pulseSounds[static_cast<std::size_t>(HapticIntensity::Success)].Get()};
        EXPECT_EQ(audio.played, expected) << "haptics " << haptics;
    }
    for (auto& sound : SoundManager::instance->pulseSounds) EXPECT_FALSE(sound.Get().samples.empty());
}

TEST_F(SoundTest, NothingIsHeardWithSoundOffOrWhileTheWindowIsHidden) {
    StartOn(false, true);
    LocalHapticManager::instance->Explosion();
    LocalHapticManager::instance->Propagate();
    EXPECT_TRUE(audio.played.empty());

    StartOn(true, true);
    game->scene().shown = false;
    LocalHapticManager::instance->Explosion();
    EXPECT_TRUE(audio.played.empty());
    game->scene().shown = true;
    LocalHapticManager::instance->Explosion();
    EXPECT_EQ(audio.played.size(), 1u);
}

// Both settings panels' switches turn sound off and on, saved each time; like every switch, the press answers
// after the change, so it is heard as sound comes on and not as it goes off.
TEST_F(SoundTest, TheSettingsSwitchesTurnSoundOffAndOnHeardOnlyAsItComesOn) {
    struct Case {
        const char* panel;
        bool inLevel;
    };
    for (const Case c : {Case{"home", false}, Case{"level", true}}) {
        SCOPED_TRACE(c.panel);
        StartOn(true, false);
        const engine::Node* row = nullptr;
        const engine::Node* offGO = nullptr;
        if (c.inLevel) {
            Play();
            TapOn(*Ui().settingsButtonGO);
            ASSERT_TRUE(Ui().settingsPanel->node().activeSelf());
            row = Ui().settingsPanel->node().Find("Plate/Sound");
            offGO = Ui().settingsPanel->soundOffGO;
        } else {
            TapOn(*Menu().settingsPanel->parent()->Find("SettingsButton"));
            row = SettingsPanel::instance->panelGO->Find("Card/Sound");
            offGO = SettingsPanel::instance->soundOffGO;
        }
        ASSERT_NE(row, nullptr);
        audio.played.clear();
        TapOn(*row);
        EXPECT_FALSE(Saved().soundOn);
        EXPECT_TRUE(offGO->activeSelf());
        EXPECT_TRUE(audio.played.empty()) << "switching sound off is silent";
        TapOn(*row);
        EXPECT_TRUE(Saved().soundOn);
        EXPECT_FALSE(offGO->activeSelf());
        EXPECT_EQ(audio.played.size(), 1u) << "switching sound on answers the press";
    }
}

// With no sound device the switch says so and stays off when pressed; the saved choice waits for a device.
TEST_F(SoundTest, WithoutADeviceTheSwitchSaysSoAndCannotBeTurnedOn) {
    audio.device = false;
    StartOn(true, false);
    TapOn(*Menu().settingsPanel->parent()->Find("SettingsButton"));
    const engine::Node& row = *SettingsPanel::instance->panelGO->Find("Card/Sound");
    EXPECT_EQ(row.Find("Label")->GetComponent<engine::Text>()->text, "No sound device");
    EXPECT_TRUE(SettingsPanel::instance->soundOffGO->activeSelf());
    TapOn(row);
    TapOn(row);
    EXPECT_TRUE(Saved().soundOn);
    EXPECT_TRUE(SettingsPanel::instance->soundOffGO->activeSelf());
    EXPECT_FALSE(SettingsPanel::instance->soundOnGO->activeSelf());
}

}  // namespace
}  // namespace game
