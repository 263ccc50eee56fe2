/*
 * Keeps frame time and a wall clock that reads the system until SetNow pins it; from then on
 * frames and Advance move it.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

void Clock::BeginFrame(float dt) {
    deltaTime = dt;
    time += dt;
    if (pinned_) Advance(dt);
}

std::int64_t Clock::Now() const { return pinned_ ? now_ : SystemNow(); }

void Clock::SetNow(std::int64_t ticks) {
    pinned_ = true;
    now_ = ticks;
    pendingFraction_ = 0;
}

// At 60 frames a second a frame lasts about 166666.67 ticks: the first adds 166666 and carries
// 0.67, so the second adds 166667.
void Clock::Advance(double seconds) {
    const double ticks = seconds * static_cast<double>(kTicksPerSecond) + pendingFraction_;
    const double whole = std::floor(ticks);
    pendingFraction_ = ticks - whole;
    now_ += static_cast<std::int64_t>(whole);
}

std::int64_t Clock::SystemNow() {
    using namespace std::chrono;
    return LocalTicksAt(duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

std::int64_t Clock::LocalTicksAt(std::int64_t sinceEpoch) {
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch / 1'000'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Nanoseconds / 100 gives ticks; an offset of one hour adds 36'000'000'000.
    return kUnixEpochTicks + (sinceEpoch / 100) + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace engine
