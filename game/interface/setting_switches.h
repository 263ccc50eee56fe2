#pragma once

#include "engine/core/node.h"
#include "game/profile/play_data_sp.h"

namespace game {

// The switches of the settings a player may change, each an on and an off look of the profile's flag, as the home
// tab's and the level's settings panels both show them.
struct SettingSwitches {
    engine::Node* hapticOnGO = nullptr;
    engine::Node* hapticOffGO = nullptr;
    engine::Node* soundOnGO = nullptr;
    engine::Node* soundOffGO = nullptr;
    engine::Node* hintOnGO = nullptr;
    engine::Node* hintOffGO = nullptr;
    engine::Node* lEDsOnGO = nullptr;
    engine::Node* lEDsOffGO = nullptr;

    // Without a sound device the sound switch shows off and says so; the player's choice is kept for a machine
    // with one.
    void ShowSwitches(const PlayerData& profile) const;
};

// A switch pressed: the setting flips and is saved before the press pulses, so switching haptics on is felt and
// switching them off is not.
void FlipSetting(Setting setting);
// The sound switch flips as the others do, except that without a sound device it cannot be switched on.
void FlipSound();

}  // namespace game
