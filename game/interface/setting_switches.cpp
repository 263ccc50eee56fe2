/*
 * Shows settings as pairs of on and off nodes, stacks the rows this machine can use and flips a
 * setting when its switch is pressed. KeepRows has to come before LayOutRows, which reads the
 * plate, spacing and optional rows it stores. The flip functions redraw nothing themselves; a new
 * state appears with the next ShowSwitches.
 */
#include "game/interface/setting_switches.h"

#include "engine/platform/platform_services.h"
#include "engine/ui/text.h"
#include "game/haptics/haptic_manager.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/haptics/sound_manager.h"
#include "game/profile/desktop_settings.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// With no sound manager at all a device is assumed, so the switch works as usual.
bool SoundDevice() { return SoundManager::instance == nullptr || SoundManager::instance->HasDevice(); }

}  // namespace

void SettingSwitches::KeepRows(engine::RectTransform& plateRect, float firstY, float spacing, engine::Node& haptics,
                               engine::Node& pointerPreview) {
    plate = &plateRect;
    // Read while the plate still has its full height; after LayOutRows has shrunk it, the smaller
    // height would be kept as the full one.
    fullPlateHeight = plateRect.sizeDelta.y;
    firstRowY = firstY;
    rowSpacing = spacing;
    hapticRow = &haptics;
    pointerPreviewRow = &pointerPreview;
}

void SettingSwitches::ShowSwitches(const PlayerData& profile) const {
    const auto show = [](bool on, engine::Node* onGO, engine::Node* offGO) {
        onGO->SetActive(on);
        offGO->SetActive(!on);
    };
    const bool sound = SoundDevice();
    show(profile.hapticsOn, hapticOnGO, hapticOffGO);
    show(profile.soundOn && sound, soundOnGO, soundOffGO);
    show(profile.hintOn, hintOnGO, hintOffGO);
    show(profile.flipIndicatorOn, lEDsOnGO, lEDsOffGO);
    const DesktopSettings& device = *DesktopSettings::instance;
    show(device.On(DeviceSetting::PointerPreview), pointerPreviewOnGO, pointerPreviewOffGO);
    show(device.On(DeviceSetting::Symbols), symbolsOnGO, symbolsOffGO);
    show(device.On(DeviceSetting::LessMotion), lessMotionOnGO, lessMotionOffGO);
    if (auto* label = soundOnGO->parent()->Find("Label")->GetComponent<engine::Text>()) {
        SetText(*label, sound ? TrIn("setting", "Sound") : TrIn("setting", "No sound device"));
    }
}

void SettingSwitches::LayOutRows(engine::Scene& scene) const {
    const engine::Platform* platform = scene.GetSystem<engine::PlatformServices>().platform;
    hapticRow->SetActive(HapticManager::instance->HasVibrator());
    // An unknown platform counts as a desktop and keeps the row. Both optional rows are settled
    // before the loop, which reads their active flags.
    pointerPreviewRow->SetActive(platform == nullptr || !platform->isMobile);
    float y = firstRowY;
    float missing = 0;
    for (engine::RectTransform* row : rows) {
        // With the first row at -50, a spacing of 100 and the second of three rows hidden, the
        // others stand at -50 and -150 and the plate loses 100.
        if (!row->node().activeSelf()) {
            missing += rowSpacing;
            continue;
        }
        row->anchoredPosition.y = y;
        y -= rowSpacing;
    }
    plate->sizeDelta.y = fullPlateHeight - missing;
}

void FlipSetting(Setting setting) {
    PlayDataSP::instance->ToggleSetting(setting);
    LocalHapticManager::instance->ButtonPressed();
}

void FlipSound() {
    if (SoundDevice()) {
        FlipSetting(Setting::Sound);
    } else {
        // The press is still answered, but the stored sound choice stays as it was.
        LocalHapticManager::instance->ButtonPressed();
    }
}

void FlipDeviceSetting(DeviceSetting setting) {
    DesktopSettings::instance->Toggle(setting);
    LocalHapticManager::instance->ButtonPressed();
}

}  // namespace game
