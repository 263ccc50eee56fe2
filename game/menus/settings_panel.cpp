/*
 * Connects the settings buttons to the stored flags and the save file to the platform's file
 * transfer. Each switch handler flips its flag and then calls Refresh, which redraws the switches
 * from the stored state, so the flip has to come first. The two save buttons do nothing more than
 * their haptic where the platform offers no transfer.
 */
#include "game/menus/settings_panel.h"

#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/menus/language_chooser.h"
#include "game/profile/play_data_sp.h"

namespace game {
void SettingsPanel::Show() {
    LayOutRows(scene());
    // Drawn before the panel is shown, so it opens with the current flags.
    Refresh();
    panelGO->SetActive(true);
}

void SettingsPanel::HapticButton() {
    FlipSetting(Setting::Haptics);
    Refresh();
}

void SettingsPanel::SoundButton() {
    FlipSound();
    Refresh();
}

void SettingsPanel::HintButton() {
    FlipSetting(Setting::Hint);
    Refresh();
}

void SettingsPanel::LEDsButton() {
    FlipSetting(Setting::FlipIndicator);
    Refresh();
}

void SettingsPanel::PointerPreviewButton() {
    FlipDeviceSetting(DeviceSetting::PointerPreview);
    Refresh();
}

void SettingsPanel::SymbolsButton() {
    FlipDeviceSetting(DeviceSetting::Symbols);
    Refresh();
}

void SettingsPanel::LessMotionButton() {
    FlipDeviceSetting(DeviceSetting::LessMotion);
    Refresh();
}

// Null when there is no platform or it moves no files; both callers test for it.
engine::FileTransfer* SettingsPanel::Transfer() const {
    const engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform;
    return platform != nullptr ? platform->fileTransfer : nullptr;
}

void SettingsPanel::DownloadSaveButton() {
    LocalHapticManager::instance->ButtonPressed();
    if (engine::FileTransfer* transfer = Transfer()) transfer->Offer(PlayDataSP::instance->savePath());
}

void SettingsPanel::LoadSaveButton() {
    LocalHapticManager::instance->ButtonPressed();
    engine::FileTransfer* transfer = Transfer();
    if (transfer == nullptr) return;
    // Captures the transfer and not the panel, so the callback does not need the panel open when
    // the file arrives. The restart follows only if ReplaceWith accepts the file.
    transfer->Pick([transfer](const std::vector<std::uint8_t>& file) {
        if (PlayDataSP::instance->ReplaceWith(file)) transfer->Restart();
    });
}

void SettingsPanel::Close() {
    LocalHapticManager::instance->PanelClosed();
    panelGO->SetActive(false);
}

void SettingsPanel::Refresh() {
    ShowSwitches(PlayDataSP::instance->data());
    if (LanguageChooser::instance != nullptr) LanguageChooser::instance->Refresh();
}

}  // namespace game
