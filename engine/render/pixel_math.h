#pragma once

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The arithmetic every blend shares, so each draws the same pixels.
namespace engine::pixel {

// Byte positions of the channels of a 0xAARRGGBB word in memory.
inline constexpr bool kLittle = std::endian::native == std::endian::little;
inline constexpr int kB = kLittle ? 0 : 3, kG = kLittle ? 1 : 2, kR = kLittle ? 2 : 1, kA = kLittle ? 3 : 0;

// x / 255 rounded, exact for every product of two bytes; sixteen bits suffice, so many pixels go at once.
inline std::uint16_t Div255(std::uint16_t v) {
    v = static_cast<std::uint16_t>(v + 128);
    return static_cast<std::uint16_t>((v + (v >> 8)) >> 8);
}

inline std::uint16_t Times(std::uint16_t a, std::uint16_t b) { return Div255(static_cast<std::uint16_t>(a * b)); }

#if defined(__SSE2__)
// The same rounding as the scalar Div255: (t + (t >> 8)) >> 8 equals t * 257 >> 16, one multiply's high half.
inline __m128i Div255(__m128i v) {
    return _mm_mulhi_epu16(_mm_add_epi16(v, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}
#endif

}  // namespace engine::pixel
