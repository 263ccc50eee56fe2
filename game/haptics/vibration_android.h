#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace game {

// The phone's vibrator service reached through the engine's Android bridge; it knows nothing of the game.
// Off a mobile platform every call does nothing. One per game rather than one per process, so each game (and
// each test) starts from a vibrator not yet looked up.
class VibrationAndroid {
public:
    // The engine's host activity class and the static field that holds the running activity.
    static constexpr const char* kHostPlayerClass = "org.turnstone.engine.HostActivity";
    static constexpr const char* kCurrentActivityField = "currentActivity";
    static constexpr const char* kHostVibrateMethod = "vibrate";

    explicit VibrationAndroid(engine::Platform* platform) : platform_(platform) {}

    void Init();
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
    void VibratePop();
    void VibratePeek();
    void VibrateNope();
    void Cancel();
    bool HasVibrator();
    void Vibrate();
    int AndroidVersion() const;

    bool initialized() const { return initialized_; }

private:
    bool OnMobile() const { return platform_ != nullptr && platform_->isMobile; }
    engine::AndroidBridge& Bridge() const { return platform_->android; }

    engine::Platform* platform_;
    engine::AndroidObject currentActivity_;
    engine::AndroidObject vibrator_;
    engine::AndroidObject context_;
    engine::AndroidClass vibrationEffect_;
    bool initialized_ = false;
};

// The API level written after "API-" in an operating-system description; 0 when there is none.
int ApiLevelIn(const std::string& osDescription);

}  // namespace game
