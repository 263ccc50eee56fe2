/*
 * Blends a colour over one row's edge pixels by the share of each pixel that four sample spans
 * cover, once in a plain loop and once four pixels at a time with SSE2. Both clamp each sample's
 * overlap with the pixel to 0 ... 1, average the four, round the colour's alpha times that
 * average, and add the colour times alpha to the old pixel times 255 minus alpha. A change to the
 * arithmetic of one has to be made in the other, or their pixels part. Without SSE2 the wide entry
 * point forwards to the plain one.
 */
#include "engine/render/edge_coverage.h"

#include <algorithm>

#include "engine/render/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Both versions write out c[0] to c[3] by hand, so another sample count would leave samples out or
// read past the array.
static_assert(kEdgeSamples == 4, "a pixel's samples are summed in pairs");

using pixel::Times, pixel::kR, pixel::kG, pixel::kB, pixel::kA;

}  // namespace

void CoverEdgePixelsPlain(std::uint32_t* row, const float* l, const float* r, EdgeRuns runs, Tint color) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(row);
    const auto cover = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            const auto x0 = static_cast<float>(x), x1 = static_cast<float>(x + 1);
            float c[kEdgeSamples];
            for (int j = 0; j < kEdgeSamples; ++j) {
                // The overlap of the span with the pixel x ... x + 1, negative when they do not
                // meet, hence the clamp. A span 2.25 ... 9 gives pixel 2 3 - 2.25 = 0.75 and pixel
                // 10 9 - 10 = -1, so 0.
                c[j] = std::clamp(std::min(x1, r[j]) - std::max(x0, l[j]), 0.0f, 1.0f);
            }
            const float covered = ((c[0] + c[2]) + (c[1] + c[3])) * (1.0f / kEdgeSamples);
            if (covered <= 0) continue;
            // Adding a half before the cast rounds to nearest: samples 1, 1, 0.5 and 0.5 cover
            // 0.75, and an alpha of 255 becomes 191.25 + 0.5, cut to 191. The result stays within
            // 0 ... 255, so `keep` cannot go below zero.
            const auto alpha = static_cast<std::uint16_t>(static_cast<float>(color.a) * std::min(covered, 1.0f) + 0.5f);
            const auto keep = static_cast<std::uint16_t>(255 - alpha);
            std::uint8_t* p = bytes + 4 * x;
            // The row holds premultiplied colour: the old channels are scaled by `keep` alone, not
            // by their own alpha.
            p[kR] = static_cast<std::uint8_t>(Times(color.r, alpha) + Times(p[kR], keep));
            p[kG] = static_cast<std::uint8_t>(Times(color.g, alpha) + Times(p[kG], keep));
            p[kB] = static_cast<std::uint8_t>(Times(color.b, alpha) + Times(p[kB], keep));
            p[kA] = static_cast<std::uint8_t>(alpha + Times(p[kA], keep));
        }
    };
    // A pixel in both runs would be blended twice, so the runs must not overlap. Either run
    // measures against both edges, so a shape narrower than a pixel still gets its true coverage.
    cover(runs.leftFrom, runs.leftTo);
    cover(runs.rightFrom, runs.rightTo);
}

#if defined(__SSE2__)
namespace {

using pixel::Div255;

// Two pixels as eight 16-bit channels with the colour over them, each by its own alpha (lanes 0-3 the first's,
// 4-7 the second's).
__m128i Covered(__m128i under, __m128i colour, __m128i alpha) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // A product is at most 255 * 255 = 65025, which fits an unsigned 16-bit lane, so keeping only
    // the low halves loses nothing.
    return _mm_add_epi16(Div255(_mm_mullo_epi16(colour, alpha)), Div255(_mm_mullo_epi16(under, keep)));
}

// Up to four pixels, touching none past them.
__m128i Load(const std::uint32_t* p, int count) {
    // The count must be at least 1, since p[0] is read whatever it is. Lanes past the count come
    // out zero.
    if (count >= 4) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i first = _mm_cvtsi32_si128(static_cast<int>(p[0]));
    if (count == 1) return first;
    const __m128i two = _mm_unpacklo_epi32(first, _mm_cvtsi32_si128(static_cast<int>(p[1])));
    return count == 2 ? two : _mm_unpacklo_epi64(two, _mm_cvtsi32_si128(static_cast<int>(p[2])));
}
void Store(std::uint32_t* p, int count, __m128i v) {
    if (count >= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
        return;
    }
    // The lowest lane is written, then the rest move down by one pixel's four bytes, so lane i
    // lands in p[i].
    for (int i = 0; i < count; ++i, v = _mm_srli_si128(v, 4)) p[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

}  // namespace

void CoverEdgePixels(std::uint32_t* row, const float* l, const float* r, EdgeRuns runs, Tint color) {
    __m128 lefts[kEdgeSamples], rights[kEdgeSamples];
    for (int j = 0; j < kEdgeSamples; ++j) lefts[j] = _mm_set1_ps(l[j]), rights[j] = _mm_set1_ps(r[j]);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), steps = _mm_set_ps(3, 2, 1, 0);
    const __m128 opacity = _mm_set1_ps(static_cast<float>(color.a)), half = _mm_set1_ps(0.5f);
    // The colour's channels with 255 for alpha, so one multiply by a pixel's alpha premultiplies all four.
    std::uint16_t channels[4];
    channels[kR] = color.r, channels[kG] = color.g, channels[kB] = color.b, channels[kA] = 255;
    // The intrinsic takes its highest lane first, so channels[0] ends in lanes 0 and 4, the order
    // the row's bytes have once widened to 16 bits.
    const __m128i colour = _mm_set_epi16(
        static_cast<short>(channels[3]), static_cast<short>(channels[2]), static_cast<short>(channels[1]),
        static_cast<short>(channels[0]), static_cast<short>(channels[3]), static_cast<short>(channels[2]),
        static_cast<short>(channels[1]), static_cast<short>(channels[0]));
    const __m128i none = _mm_setzero_si128(), lanes = _mm_set_epi32(3, 2, 1, 0);
    const auto cover = [&](int from, int to) {
        for (int x = from; x < to; x += 4) {
            const __m128 x0 = _mm_add_ps(_mm_set1_ps(static_cast<float>(x)), steps), x1 = _mm_add_ps(x0, one);
            __m128 c[kEdgeSamples];
            for (int j = 0; j < kEdgeSamples; ++j) {
                const __m128 inside = _mm_sub_ps(_mm_min_ps(x1, rights[j]), _mm_max_ps(x0, lefts[j]));
                c[j] = _mm_min_ps(_mm_max_ps(inside, zero), one);
            }
            const __m128 sum = _mm_add_ps(_mm_add_ps(c[0], c[2]), _mm_add_ps(c[1], c[3]));
            const __m128 covered = _mm_mul_ps(sum, _mm_set1_ps(1.0f / kEdgeSamples));
            // Lanes at or past the run's end get alpha 0: with x 8 and `to` 10, only lanes 0 and 1
            // are below 2 and keep theirs.
            const __m128i inRun = _mm_cmplt_epi32(lanes, _mm_set1_epi32(to - x));
            const __m128i alphas = _mm_and_si128(
                inRun, _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(opacity, _mm_min_ps(covered, one)), half)));
            // When all four alphas are zero the row is neither read nor written.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, none)) == 0xffff) continue;
            // Each pixel's alpha in all four of its channels: pixels 0 and 1, then 2 and 3.
            const __m128i spread = _mm_unpacklo_epi16(_mm_packs_epi32(alphas, alphas), _mm_packs_epi32(alphas, alphas));
            // With alphas a0 ... a3, `spread` is a0 a0 a1 a1 a2 a2 a3 a3; pairing its 32-bit
            // pieces with themselves gives four of a0 and four of a1, then the same for a2 and a3.
            const __m128i first = _mm_unpacklo_epi32(spread, spread), second = _mm_unpackhi_epi32(spread, spread);
            // Four pixels at once where the row allows, those past the run blended by nothing, so left as they were.
            const int count = x + 4 <= runs.end ? 4 : std::min(to - x, 4);
            // With x 8 and `to` 10, an `end` of 12 lets all four pixels be read and written back,
            // while an `end` of 11 limits both to the run's two.
            const __m128i under = Load(row + x, count);
            const __m128i low = Covered(_mm_unpacklo_epi8(under, none), colour, first);
            const __m128i high = Covered(_mm_unpackhi_epi8(under, none), colour, second);
            Store(row + x, count, _mm_packus_epi16(low, high));
        }
    };
    cover(runs.leftFrom, runs.leftTo);
    cover(runs.rightFrom, runs.rightTo);
}
#else
void CoverEdgePixels(std::uint32_t* row, const float* l, const float* r, EdgeRuns runs, Tint color) {
    CoverEdgePixelsPlain(row, l, r, runs, color);
}
#endif

}  // namespace engine
