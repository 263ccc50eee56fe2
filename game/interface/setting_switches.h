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

    void ShowSwitches(const PlayerData& profile) const {
        const auto show = [](bool on, engine::Node* onGO, engine::Node* offGO) {
            onGO->SetActive(on);
            offGO->SetActive(!on);
        };
        show(profile.hapticsOn, hapticOnGO, hapticOffGO);
        show(profile.soundOn, soundOnGO, soundOffGO);
        show(profile.hintOn, hintOnGO, hintOffGO);
        show(profile.flipIndicatorOn, lEDsOnGO, lEDsOffGO);
    }
};

// A switch pressed: the setting flips and is saved before the press pulses, so switching haptics on is felt and
// switching them off is not. The sound switch answers its press first instead.
void FlipSetting(Setting setting);

}  // namespace game
