#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/haptics/vibration_android.h"

namespace game {

enum class HapticIntensity { Soft, Light, Medium, Rigid, Heavy, Success, Warning };

struct HapticPulse {
    HapticIntensity intensity;
    const char* name;
    std::int64_t milliseconds;
};

// Each intensity is one fixed pulse.
inline constexpr HapticPulse kHapticPulses[] = {
    {HapticIntensity::Soft, "Soft", 15},       {HapticIntensity::Light, "Light", 20},
    {HapticIntensity::Medium, "Medium", 30},   {HapticIntensity::Rigid, "Rigid", 35},
    {HapticIntensity::Heavy, "Heavy", 40},     {HapticIntensity::Success, "Success", 30},
    {HapticIntensity::Warning, "Warning", 30},
};

constexpr bool PulsesInIntensityOrder() {
    for (std::size_t i = 0; i < std::size(kHapticPulses); ++i) {
        if (static_cast<std::size_t>(kHapticPulses[i].intensity) != i) return false;
    }
    return true;
}
static_assert(PulsesInIntensityOrder(), "the pulses are looked up by intensity");

inline constexpr const char* kHapticEvent = "haptic";

// The named intensities, each gated by the profile's haptics setting read at the moment of the pulse. On a
// phone a pulse goes to the vibrator, through Android or the platform's own (a browser's); on a desktop, which
// has none, it goes to the analytics sink.
class HapticManager : public engine::SingleInstance<HapticManager> {
public:
    // Every intensity asked for, whatever the haptics setting: the sounds follow the same moments.
    engine::Event<HapticIntensity> pulsed;

    void Awake() override { RegisterInstance(); }

    // Not gated: the vibrator is looked up once, before the first pulse.
    void InitVibration();
    // Whether the machine has a vibrator for the pulses to reach (a desktop has none), asked of it once; false
    // before the vibrator is looked up.
    bool HasVibrator();
    void Soft() { Pulse(HapticIntensity::Soft); }
    void Light() { Pulse(HapticIntensity::Light); }
    void Medium() { Pulse(HapticIntensity::Medium); }
    void Rigid() { Pulse(HapticIntensity::Rigid); }
    void Heavy() { Pulse(HapticIntensity::Heavy); }
    void Success() { Pulse(HapticIntensity::Success); }
    void Warning() { Pulse(HapticIntensity::Warning); }

private:
    void Pulse(HapticIntensity intensity);
    engine::Platform* PlatformOf() const;

    std::optional<VibrationAndroid> vibration_;
    std::optional<bool> hasVibrator_;
};

}  // namespace game
