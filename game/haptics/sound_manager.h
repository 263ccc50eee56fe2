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
    std::array<engine::Sound, kIntensities> pulseSounds;
    engine::Sound chainStepSound;

    void Awake() override;

private:
    void Play(const engine::Sound& sound) const;

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
