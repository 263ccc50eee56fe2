#pragma once

#include "engine/core/node.h"
#include "game/interface/level_panel.h"
#include "game/interface/setting_switches.h"

namespace game {

// The level's settings, opened over the paused level: haptics, sound, the hint, the flip indicator, the pointer's
// preview, symbols on the stones and less motion switched on and off (each an on and an off look of its flag, saved
// as it is switched), the rules to read, back to the level as it was, or out of it by the standard exit.
class SettingsInGamePanel : public LevelPanel, public SettingSwitches {
public:
    engine::Node* rulesGO = nullptr;

    void Show();
    void HapticButton();
    void SoundButton();
    void HintButton();
    void LEDsButton();
    void PointerPreviewButton();
    void SymbolsButton();
    void LessMotionButton();
    void OpenRules();
    void CloseRules();
    void Close();

private:
    void SetPanel();
};

}  // namespace game
