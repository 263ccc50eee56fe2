#pragma once

#include "engine/core/single_instance.h"
#include "engine/platform/device_services.h"
#include "game/interface/setting_switches.h"

namespace game {

// The home tab's settings: haptics, sound, the hint, the flip indicator, the pointer's preview, symbols on the stones
// and less motion, each an on and an off look of its flag, saved as it is switched.
class SettingsPanel : public engine::SingleInstance<SettingsPanel>, public SettingSwitches {
public:
    engine::Node* panelGO = nullptr;

    void Awake() override { RegisterInstance(); }

    void Show();
    void HapticButton();
    void SoundButton();
    void HintButton();
    void LEDsButton();
    void PointerPreviewButton();
    void SymbolsButton();
    void LessMotionButton();
    // Only where the platform moves files for the player (a browser): the save file handed over, or one taken in
    // in its place, after which the game starts again from it.
    void DownloadSaveButton();
    void LoadSaveButton();
    void Close();

private:
    void Refresh();
    engine::FileTransfer* Transfer() const;
};

}  // namespace game
