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
        // Drops whatever the start itself played, so that a test sees only its own sounds.
        audio.played.clear();
    }

    struct SoundRow {
        const engine::Node* row;
        const engine::Node* onGO;
        const engine::Node* offGO;
    };
    // The sound switch of the home tab's settings panel, or of the level's once one is played.
    SoundRow OpenSettings(bool inLevel) {
        if (inLevel) {
            Play();
            TapOn(*Ui().settingsButtonGO);
            const auto& panel = *Ui().settingsPanel;
            return {panel.node().Find("Plate/Sound"), panel.soundOnGO, panel.soundOffGO};
        }
        TapOn(*Menu().settingsPanel->parent()->Find("SettingsButton"));
        const auto& panel = *SettingsPanel::instance;
        return {panel.panelGO->Find("Card/Sound"), panel.soundOnGO, panel.soundOffGO};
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
    // The list was not cleared since the hidden Explosion, so a total of one also shows that the
    // hidden one was not played late.
    LocalHapticManager::instance->Explosion();
    EXPECT_EQ(audio.played.size(), 1u);
}

// Both settings panels' switches turn sound off and on, saved each time; like every switch, the press answers
// after the change, so it is heard as sound comes on and not as it goes off.
TEST_F(SoundTest, TheSettingsSwitchesTurnSoundOffAndOnHeardOnlyAsItComesOn) {
    for (const bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "level" : "home");
        StartOn(true, false);
        const SoundRow sound = OpenSettings(inLevel);
        ASSERT_NE(sound.row, nullptr);
        audio.played.clear();
        TapOn(*sound.row);
        EXPECT_FALSE(Saved().soundOn);
        EXPECT_TRUE(sound.offGO->activeSelf());
        EXPECT_TRUE(audio.played.empty()) << "switching sound off is silent";
        TapOn(*sound.row);
        EXPECT_TRUE(Saved().soundOn);
        EXPECT_FALSE(sound.offGO->activeSelf());
        EXPECT_EQ(audio.played.size(), 1u) << "switching sound on answers the press";
    }
}

// With no sound device both switches say so and stay off when pressed; the saved choice waits for a device.
TEST_F(SoundTest, WithoutADeviceTheSwitchSaysSoAndCannotBeTurnedOn) {
    audio.device = false;
    for (const bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "level" : "home");
        StartOn(true, false);
        const SoundRow sound = OpenSettings(inLevel);
        ASSERT_NE(sound.row, nullptr);
        EXPECT_EQ(sound.row->Find("Label")->GetComponent<engine::Text>()->text, "No sound device");
        EXPECT_TRUE(sound.offGO->activeSelf());
        TapOn(*sound.row);
        TapOn(*sound.row);
        EXPECT_TRUE(Saved().soundOn);
        EXPECT_TRUE(sound.offGO->activeSelf());
        EXPECT_FALSE(sound.onGO->activeSelf());
    }
}

}  // namespace
}  // namespace game
