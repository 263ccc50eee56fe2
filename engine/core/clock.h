#pragma once

#include <cstdint>

namespace engine {

// Date-times are 100 ns ticks since 0001-01-01 00:00 local time, the representation the save file uses.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Frame time and the local wall clock. Tests pin the wall clock and move it by hand; the game reads the system's.
class Clock {
public:
    float deltaTime = 0;  // seconds of the current frame
    double time = 0;      // seconds of game time since the first frame

    void BeginFrame(float dt);

    std::int64_t Now() const;
    void SetNow(std::int64_t ticks);  // pins the wall clock; frames then move it by their duration
    void Advance(double seconds);     // moves a pinned wall clock
    bool pinned() const { return pinned_; }

    static std::int64_t SystemNow();
    // The local wall-clock reading at an instant, with the offset from UTC in force at that instant.
    static std::int64_t LocalTicksAt(std::int64_t unixNanoseconds);

private:
    bool pinned_ = false;
    std::int64_t now_ = 0;
    double pendingFraction_ = 0;  // sub-tick remainder of frame durations, so 60 frames make one second exactly
};

}  // namespace engine
