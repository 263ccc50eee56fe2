#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/profile/desktop_settings.h"
#include "game/profile/play_data_sp.h"

namespace game {

// The switches of the settings a player may change, each an on and an off look of its flag, as the home tab's and
// the level's settings panels both show them. A panel shows the rows the machine can use: vibration where it has
// a vibrator, the pointer's preview where a mouse points (a desktop), each row closed up under the one above.
struct SettingSwitches {
    engine::Node* hapticOnGO = nullptr;
    engine::Node* hapticOffGO = nullptr;
    engine::Node* soundOnGO = nullptr;
    engine::Node* soundOffGO = nullptr;
    engine::Node* hintOnGO = nullptr;
    engine::Node* hintOffGO = nullptr;
    engine::Node* lEDsOnGO = nullptr;
    engine::Node* lEDsOffGO = nullptr;
    engine::Node* pointerPreviewOnGO = nullptr;
    engine::Node* pointerPreviewOffGO = nullptr;
    engine::Node* symbolsOnGO = nullptr;
    engine::Node* symbolsOffGO = nullptr;
    engine::Node* lessMotionOnGO = nullptr;
    engine::Node* lessMotionOffGO = nullptr;
    // The rows, top first, anchored to the top of the plate, which is as tall as it is with them all.
    std::vector<engine::RectTransform*> rows;
    engine::Node* hapticRow = nullptr;
    engine::Node* pointerPreviewRow = nullptr;
    engine::RectTransform* plate = nullptr;
    float firstRowY = 0;  // from the plate's top
    float rowSpacing = 0;
    float fullPlateHeight = 0;

    // Once the scene has made the rows: the plate as tall as it is with them all, the first row's place from its
    // top and the step to the next, and the two rows a machine may leave out.
    void KeepRows(engine::RectTransform& plateRect, float firstY, float spacing, engine::Node& haptics,
                  engine::Node& pointerPreview);
    // Without a sound device the sound switch shows off and says so; the player's choice is kept for a machine
    // with one.
    void ShowSwitches(const PlayerData& profile) const;
    // The rows this machine can use, and the plate just tall enough for them.
    void LayOutRows(engine::Scene& scene) const;
};

// A switch pressed: the setting flips and is saved before the press pulses, so switching haptics on is felt and
// switching them off is not.
void FlipSetting(Setting setting);
// The sound switch flips as the others do, except that without a sound device it cannot be switched on.
void FlipSound();
// One of the device's switches flipped and kept, the press answered.
void FlipDeviceSetting(DeviceSetting setting);

}  // namespace game
