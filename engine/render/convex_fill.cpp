#include "engine/render/convex_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/edge_coverage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Far past any frame, yet the difference of two such stays within an int: a shape reaching past the camera's
// reach (a backdrop quad, a sample no edge crossed) is held there before it becomes a pixel column.
constexpr float kFar = 1 << 29;
float Held(float v) {
    if (!(v > -kFar)) return -kFar;  // NaN too
    return v < kFar ? v : kFar;
}

// std::floor and std::ceil to a whole number without their library calls.
int Floor(float v) {
    v = Held(v);
    const auto i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}
int Ceil(float v) {
    v = Held(v);
    const auto i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
}

// What a row's samples span: outermost and innermost, and the pixel columns those reach (outerFrom is
// Floor(outerLeft), innerFrom Ceil(innerLeft), innerTo Floor(innerRight), outerTo Ceil(outerRight)).
struct RowSpan {
    float outerLeft, innerLeft, outerRight, innerRight;
    int outerFrom, innerFrom, innerTo, outerTo;
};

#if defined(__SSE2__)
RowSpan SpanOf(const float* l, const float* r) {
    // Each lane the least or the most of the four.
    const auto least = [](__m128 v) {
        v = _mm_min_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
        return _mm_min_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
    };
    const auto most = [](__m128 v) {
        v = _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
        return _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
    };
    const __m128 lefts = _mm_loadu_ps(l), rights = _mm_loadu_ps(r);
    // outerLeft, innerLeft, innerRight, outerRight, held as Held holds them and rounded as Floor and Ceil round.
    const __m128 edges = _mm_movelh_ps(_mm_unpacklo_ps(least(lefts), most(lefts)),
                                       _mm_unpacklo_ps(least(rights), most(rights)));
    const __m128 held = _mm_min_ps(_mm_max_ps(edges, _mm_set1_ps(-kFar)), _mm_set1_ps(kFar));
    const __m128i whole = _mm_cvttps_epi32(held);
    const __m128 back = _mm_cvtepi32_ps(whole);
    const __m128i floors = _mm_add_epi32(whole, _mm_castps_si128(_mm_cmplt_ps(held, back)));
    const __m128i ceils = _mm_sub_epi32(whole, _mm_castps_si128(_mm_cmpgt_ps(held, back)));
    float f[4];
    int down[4], up[4];
    _mm_storeu_ps(f, edges);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(down), floors);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(up), ceils);
    return {f[0], f[1], f[3], f[2], down[0], up[1], down[2], up[3]};
}
#else
RowSpan SpanOf(const float* l, const float* r) {
    float outerLeft = std::numeric_limits<float>::max(), innerLeft = std::numeric_limits<float>::lowest();
    float outerRight = std::numeric_limits<float>::lowest(), innerRight = std::numeric_limits<float>::max();
    for (int j = 0; j < kEdgeSamples; ++j) {
        outerLeft = std::min(outerLeft, l[j]), innerLeft = std::max(innerLeft, l[j]);
        outerRight = std::max(outerRight, r[j]), innerRight = std::min(innerRight, r[j]);
    }
    return {outerLeft, innerLeft, outerRight, innerRight, Floor(outerLeft), Ceil(innerLeft), Floor(innerRight),
            Ceil(outerRight)};
}
#endif

}  // namespace

void FillConvex(const PixelTarget& target, const Vec2* points, std::size_t count, Tint color, bool smooth,
                ConvexScratch& scratch) {
    if (count < 3 || color.a == 0) return;
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    const PixelRect& clip = target.clip;
    // Sampled on rows a 1/steps of a pixel apart: one per pixel row (its centre), or four for smooth edges.
    const int steps = smooth ? kEdgeSamples : 1;
    const auto step = 1.0f / static_cast<float>(steps);
    const int firstRow = std::max(Floor(top), clip.y);
    const int endRow = std::min(Ceil(bottom), clip.y + clip.height);
    if (endRow <= firstRow) return;
    const auto samples = static_cast<std::size_t>((endRow - firstRow) * steps);
    scratch.lefts.assign(samples, std::numeric_limits<float>::max());
    scratch.rights.assign(samples, std::numeric_limits<float>::lowest());
    float* const lefts = scratch.lefts.data();
    float* const rights = scratch.rights.data();
    // A row's whole pixels from ... to; an opaque colour is written straight, one word for all.
    const std::uint32_t word = 0xffu << 24 | std::uint32_t{color.r} << 16 | std::uint32_t{color.g} << 8 | color.b;
    const auto fillRow = [&](int row, int from, int to) {
        if (color.a != 255) {
            Fill(target, {from, row, to - from, 1}, color);
            return;
        }
        from = std::max(from, clip.x), to = std::min(to, clip.x + clip.width);
        if (to <= from) return;
        std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride + from, to - from, word);
    };
    // Exact whatever the first row: a row's samples lie where they would for any clip.
    const auto sampleY = [&](std::size_t k) {
        return static_cast<float>(firstRow) + (static_cast<float>(k) + 0.5f) * step;
    };
    // The first sample at or below y; the guess may be one off where y lies exactly on a sample.
    const auto firstFrom = [&](float y) {
        const float guess = (y - static_cast<float>(firstRow)) * static_cast<float>(steps) - 0.5f;
        auto k = static_cast<std::size_t>(
            std::clamp(Ceil(std::clamp(guess, -1.0f, static_cast<float>(samples))), 0, static_cast<int>(samples)));
        while (k > 0 && sampleY(k - 1) >= y) --k;
        while (k < samples && sampleY(k) < y) ++k;
        return k;
    };
    // Each edge writes where it crosses the samples it spans: convex, so every sample has a left and a right. An edge
    // spans the samples from its upper corner's first to its lower corner's.
    scratch.firsts.resize(count);
    for (std::size_t i = 0; i < count; ++i) scratch.firsts[i] = firstFrom(points[i].y);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const Vec2 a = points[i], b = points[j];
        if (a.y == b.y) continue;
        const float slope = (b.x - a.x) / (b.y - a.y);
        const std::size_t from = std::min(scratch.firsts[i], scratch.firsts[j]);
        const std::size_t to = std::max(scratch.firsts[i], scratch.firsts[j]);
        std::size_t k = from;
#if defined(__SSE2__)
        // Four samples at a time, each worked out as one alone would be.
        const __m128 base = _mm_set1_ps(static_cast<float>(firstRow)), ay = _mm_set1_ps(a.y), ax = _mm_set1_ps(a.x);
        const __m128 slopes = _mm_set1_ps(slope), steps4 = _mm_set1_ps(step), halves = _mm_set1_ps(0.5f);
        for (; k + 4 <= to; k += 4) {
            const __m128i ks = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(k)), _mm_set_epi32(3, 2, 1, 0));
            const __m128 index = _mm_cvtepi32_ps(ks);
            const __m128 y = _mm_add_ps(base, _mm_mul_ps(_mm_add_ps(index, halves), steps4));
            const __m128 x = _mm_add_ps(ax, _mm_mul_ps(_mm_sub_ps(y, ay), slopes));
            _mm_storeu_ps(lefts + k, _mm_min_ps(x, _mm_loadu_ps(lefts + k)));
            _mm_storeu_ps(rights + k, _mm_max_ps(x, _mm_loadu_ps(rights + k)));
        }
#endif
        for (; k < to; ++k) {
            const float x = a.x + (sampleY(k) - a.y) * slope;
            lefts[k] = std::min(lefts[k], x);
            rights[k] = std::max(rights[k], x);
        }
    }
    for (int row = firstRow; row < endRow; ++row) {
        const std::size_t k0 = static_cast<std::size_t>((row - firstRow) * steps);
        if (!smooth) {
            if (rights[k0] <= lefts[k0]) continue;
            const int from = Ceil(lefts[k0] - 0.5f);
            fillRow(row, from, Ceil(rights[k0] - 0.5f));
            continue;
        }
        // Inside every sample the row is solid; towards the edges each pixel is as covered as the samples say.
        const RowSpan span = SpanOf(lefts + k0, rights + k0);
        if (span.outerRight <= span.outerLeft) continue;
        int solidFrom = span.innerFrom, solidTo = span.innerTo;
        if (span.innerLeft > span.innerRight || solidTo <= solidFrom) solidFrom = solidTo = span.outerTo;
        fillRow(row, solidFrom, solidTo);
        const int edgeFrom = std::max(span.outerFrom, clip.x);
        const int edgeTo = std::min(span.outerTo, clip.x + clip.width);
        const int rightFrom = std::max(solidTo, solidFrom == solidTo ? edgeTo : edgeFrom);
        const EdgeRuns runs{edgeFrom, std::min(solidFrom, edgeTo), rightFrom, edgeTo, clip.x + clip.width};
        CoverEdgePixels(target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride, lefts + k0, rights + k0, runs,
                        color);
    }
}

PixelRect SolidInside(const Vec2* points, std::size_t count) {
    if (count < 3) return {};
    float left = points[0].x, right = left, top = points[0].y, bottom = top;
    float turns = 0;  // the polygon's winding, so a corner is inside when no edge turns the other way from it
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % count];
        left = std::min(left, a.x), right = std::max(right, a.x);
        top = std::min(top, a.y), bottom = std::max(bottom, a.y);
        turns += a.x * b.y - b.x * a.y;
    }
    const auto inside = [&](float x, float y) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % count];
            if (((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) * turns < 0) return false;
        }
        return true;
    };
    // Far more than rounding moves an edge's crossings, so each pixel within is solid by a wide margin.
    constexpr float kMargin = 0.5f;
    const float centreX = (left + right) * 0.5f, centreY = (top + bottom) * 0.5f;
    // The whole box first, as a rect drawn as a polygon fills it; then the share an ellipse holds, with room for a
    // polygon of few corners inside it.
    for (const float share : {1.0f, 0.68f}) {
        const float halfWidth = (right - left) * 0.5f * share, halfHeight = (bottom - top) * 0.5f * share;
        const int x0 = Ceil(centreX - halfWidth + kMargin), x1 = Floor(centreX + halfWidth - kMargin);
        const int y0 = Ceil(centreY - halfHeight + kMargin), y1 = Floor(centreY + halfHeight - kMargin);
        if (x1 <= x0 || y1 <= y0) return {};
        const float fx0 = static_cast<float>(x0) - kMargin, fx1 = static_cast<float>(x1) + kMargin;
        const float fy0 = static_cast<float>(y0) - kMargin, fy1 = static_cast<float>(y1) + kMargin;
        if (inside(fx0, fy0) && inside(fx1, fy0) && inside(fx1, fy1) && inside(fx0, fy1)) return {x0, y0, x1 - x0, y1 - y0};
    }
    return {};
}

}  // namespace engine
