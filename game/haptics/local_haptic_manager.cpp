/*
 * Maps game moments to haptic intensities; flips run as sequences because their two pulses are a
 * gap apart. Each pulse goes through HapticManager, which checks the setting every time, so
 * switching haptics off during the gap silences the second vibration.
 */
#include "game/haptics/local_haptic_manager.h"

#include "game/haptics/haptic_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {

float LocalHapticManager::FlipGap() const {
    // The level comes from the profile at each flip, so the gap shortens as soon as the profile
    // leaves level 1.
    return PlayDataSP::instance->data().level == 1 ? flipWFSLong : flipWFSShort;
}

// The sequence id is not kept, so a new flip does not stop an earlier one and their pulses can
// overlap.
void LocalHapticManager::Flip() { StartSequence(FlipPulses()); }

engine::Sequence LocalHapticManager::FlipPulses() {
    HapticManager::instance->Light();
    co_await engine::Wait(FlipGap());
    HapticManager::instance->Medium();
}

void LocalHapticManager::DoubleFlip() { StartSequence(DoubleFlipPulses()); }

engine::Sequence LocalHapticManager::DoubleFlipPulses() {
    HapticManager::instance->Rigid();
    co_await engine::Wait(FlipGap());
    HapticManager::instance->Rigid();
}

void LocalHapticManager::BoosterSelectPawn() { HapticManager::instance->Medium(); }
void LocalHapticManager::ButtonPressed() { HapticManager::instance->Light(); }
void LocalHapticManager::PanelClosed() { HapticManager::instance->Light(); }
void LocalHapticManager::Confettis() { HapticManager::instance->Success(); }
void LocalHapticManager::Explosion() { HapticManager::instance->Heavy(); }
void LocalHapticManager::Collect() { HapticManager::instance->Soft(); }
void LocalHapticManager::LevelCompletedBump() { HapticManager::instance->Soft(); }
void LocalHapticManager::FinalStamp() { HapticManager::instance->Medium(); }

}  // namespace game
