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

// The settings' switch turns sound off and on, saved each time; its press is heard only while sound was on.
TEST_F(SoundTest, TheSettingsSwitchTurnsSoundOffAndOn) {
    StartOn(true, false);
    TapOn(*Menu().settingsPanel->parent()->Find("SettingsButton"));
    const engine::Node& row = *SettingsPanel::instance->panelGO->Find("Card/Sound");
    EXPECT_TRUE(SettingsPanel::instance->soundOnGO->activeSelf());
    audio.played.clear();
    TapOn(row);
    EXPECT_FALSE(Saved().soundOn);
    EXPECT_TRUE(SettingsPanel::instance->soundOffGO->activeSelf());
    EXPECT_EQ(audio.played.size(), 1u);  // the press, before the switch
    TapOn(row);
    EXPECT_TRUE(Saved().soundOn);
    EXPECT_EQ(audio.played.size(), 1u);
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
