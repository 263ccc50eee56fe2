#pragma once

#include <cstdint>

namespace game {

inline constexpr std::uint8_t kDateTimeUnspecified = 0, kDateTimeUtc = 1, kDateTimeLocal = 2;

// 9999-12-31 23:59:59.9999999, the last tick a date-time can hold.
inline constexpr std::int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

// A date-time as the save file holds it: 100 ns ticks since 0001-01-01 and the kind bits, kept as read (3 included).
struct DateTime {
    std::int64_t ticks = 0;
    std::uint8_t kind = kDateTimeLocal;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Every date-time the game makes itself is local.
constexpr DateTime LocalDateTime(std::int64_t ticks) { return DateTime{ticks, kDateTimeLocal}; }

// The file's 64-bit word: ticks in bits 0-61, kind in bits 62-63.
inline constexpr std::uint64_t kDateTimeTicksMask = (std::uint64_t{1} << 62) - 1;

constexpr std::uint64_t DateTimeWord(DateTime time) {
    return (static_cast<std::uint64_t>(time.ticks) & kDateTimeTicksMask) | std::uint64_t{time.kind & 3u} << 62;
}

constexpr DateTime DateTimeFromWord(std::uint64_t word) {
    return DateTime{static_cast<std::int64_t>(word & kDateTimeTicksMask), static_cast<std::uint8_t>(word >> 62)};
}

}  // namespace game
