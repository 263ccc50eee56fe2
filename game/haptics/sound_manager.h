#pragma once

#include <array>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/haptics/haptic_manager.h"

namespace game {

inline constexpr std::size_t kIntensities = std::size(kHapticPulses);

// A short sound for each moment that vibrates, and one for a chain's step, heard when the profile's sound
// setting is on and the window can be seen.
class SoundManager : public engine::SingleInstance<SoundManager> {
public:
    // By intensity, in the order of HapticIntensity.
    std::array<engine::ToneSound, kIntensities> pulseSounds;
    engine::ToneSound chainStepSound;

    void Awake() override;
    // False where the machine has no sound device to play on.
    bool HasDevice() const;

private:
    void Play(engine::ToneSound& sound);

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
