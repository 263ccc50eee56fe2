#include "engine/render/shaded_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr int kSubBits = 4;
constexpr std::int64_t kSub = 1 << kSubBits;

struct Point {
    std::int64_t x, y;  // in 1/kSub of a pixel
};

Point Snapped(Vec2 p) {
    return {static_cast<std::int64_t>(std::lround(p.x * kSub)), static_cast<std::int64_t>(std::lround(p.y * kSub))};
}

// Twice the signed area of (a, b, p): positive when p lies to the right of a -> b on a y-down screen. Exact, and
// the negation of (b, a, p).
std::int64_t Edge(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// A pixel on an edge belongs to the triangle only on its top or left edges.
bool TopLeft(Point a, Point b) { return (a.y == b.y && b.x > a.x) || b.y < a.y; }

// The largest whole number at most n / d, for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { return n / d - (n % d != 0 && n < 0 ? 1 : 0); }

struct Corner {
    Point at;
    Tint color;
};

// floor(value / divisor) for a value stepping by a fixed amount, kept exact from step to step without dividing.
struct SteppedQuotient {
    std::int64_t quotient = 0, remainder = 0;  // value = quotient * divisor + remainder, 0 <= remainder < divisor
    std::int64_t divisor = 1, stepQuotient = 0, stepRemainder = 0;

    SteppedQuotient() = default;
    SteppedQuotient(std::int64_t value, std::int64_t d, std::int64_t step)
        : quotient(FloorDiv(value, d)), remainder(value - quotient * d), divisor(d), stepQuotient(FloorDiv(step, d)),
          stepRemainder(step - stepQuotient * d) {}
    void Step() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        // Without a branch: which way it goes is as good as random from row to row.
        const bool carry = remainder >= divisor;
        remainder -= carry ? divisor : 0;
        quotient += carry ? 1 : 0;
    }
};

void FillTriangle(const PixelTarget& target, Corner a, Corner b, Corner c) {
    std::int64_t area = Edge(a.at, b.at, c.at);
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    if (area == 0) return;
    // The pixels whose centres lie between the lowest and highest corner, along each axis, within the clip.
    const auto span = [](std::int64_t low, std::int64_t high) {
        const auto centre = [](std::int64_t v) { return static_cast<double>(v - kSub / 2) / kSub; };
        return std::pair{static_cast<int>(std::ceil(centre(low))), static_cast<int>(std::floor(centre(high))) + 1};
    };
    const auto [left, right] = span(std::min({a.at.x, b.at.x, c.at.x}), std::max({a.at.x, b.at.x, c.at.x}));
    const auto [up, down] = span(std::min({a.at.y, b.at.y, c.at.y}), std::max({a.at.y, b.at.y, c.at.y}));
    const int x0 = std::max(left, target.clip.x), x1 = std::min(right, target.clip.x + target.clip.width);
    const int y0 = std::max(up, target.clip.y), y1 = std::min(down, target.clip.y + target.clip.height);
    if (x0 >= x1 || y0 >= y1) return;
    // Each edge function at the first row's first pixel, and its step along a row and down a column. A row's pixels
    // from x0 + first to x0 + last - 1 pass all three edge tests, each solved exactly: with the bias that leaves out
    // right and bottom edges, first = -floor(value / stepX) where the edge rises along the row, last =
    // floor(value / -stepX) + 1 where it falls, and all or none where it lies level with the rows.
    const Point corners[3][2] = {{b.at, c.at}, {c.at, a.at}, {a.at, b.at}};
    const Point first{static_cast<std::int64_t>(x0) * kSub + kSub / 2, static_cast<std::int64_t>(y0) * kSub + kSub / 2};
    std::int64_t start[3], stepX[3], stepY[3];
    SteppedQuotient rising[3], falling[3];
    std::int64_t level = 0, levelStep = 0;
    int rises = 0, falls = 0;
    bool levelled = false;
    for (int k = 0; k < 3; ++k) {
        const Point p = corners[k][0], q = corners[k][1];
        start[k] = Edge(p, q, first);
        stepX[k] = -(q.y - p.y) * kSub;
        stepY[k] = (q.x - p.x) * kSub;
        const std::int64_t value = start[k] + (TopLeft(p, q) ? 0 : -1);
        if (stepX[k] > 0) {
            rising[rises++] = SteppedQuotient(value, stepX[k], stepY[k]);
        } else if (stepX[k] < 0) {
            falling[falls++] = SteppedQuotient(value, -stepX[k], stepY[k]);
        } else {
            levelled = true, level = value, levelStep = stepY[k];
        }
    }
    // Each channel as c's plus a's and b's weights times their differences from it; the weights are worked out
    // at the triangle's own first column, whatever the clip, so every clip gives a pixel the same colour.
    const double inverse = 1.0 / static_cast<double>(area);
    const Tint ta = a.color, tb = b.color, tc = c.color;
    const float cc[4] = {static_cast<float>(tc.r), static_cast<float>(tc.g), static_cast<float>(tc.b),
                         static_cast<float>(tc.a)};
    const float fromA[4] = {static_cast<float>(ta.r - tc.r), static_cast<float>(ta.g - tc.g),
                            static_cast<float>(ta.b - tc.b), static_cast<float>(ta.a - tc.a)};
    const float fromB[4] = {static_cast<float>(tb.r - tc.r), static_cast<float>(tb.g - tc.g),
                            static_cast<float>(tb.b - tc.b), static_cast<float>(tb.a - tc.a)};
    const auto stepA = static_cast<float>(static_cast<double>(stepX[0]) * inverse);
    const auto stepB = static_cast<float>(static_cast<double>(stepX[1]) * inverse);
    float step[4];
    for (int k = 0; k < 4; ++k) step[k] = stepA * fromA[k] + stepB * fromB[k];
    std::int64_t weightA = start[0] - (x0 - left) * stepX[0], weightB = start[1] - (x0 - left) * stepX[1];
    for (int y = y0; y < y1; ++y) {
        std::int64_t from = 0, to = x1 - x0;
        for (int k = 0; k < rises; ++k) from = std::max(from, -rising[k].quotient), rising[k].Step();
        for (int k = 0; k < falls; ++k) to = std::min(to, falling[k].quotient + 1), falling[k].Step();
        if (levelled) {
            if (level < 0) to = 0;
            level += levelStep;
        }
        if (from < to) {
            const auto wa = static_cast<float>(static_cast<double>(weightA) * inverse);
            const auto wb = static_cast<float>(static_cast<double>(weightB) * inverse);
            float at[4];
            for (int k = 0; k < 4; ++k) at[k] = cc[k] + wa * fromA[k] + wb * fromB[k];
            BlendRamp(target, x0 + static_cast<int>(from), y, static_cast<int>(to - from), left, at, step);
        }
        weightA += stepY[0];
        weightB += stepY[1];
    }
}

}  // namespace

void FillShadedTriangles(const PixelTarget& target, const std::vector<RasterVertex>& vertices, const int* indices,
                         std::size_t count) {
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const auto at = [&](std::size_t k) {
            const RasterVertex& v = vertices[static_cast<std::size_t>(indices[i + k])];
            return Corner{Snapped(v.position), v.color};
        };
        FillTriangle(target, at(0), at(1), at(2));
    }
}

}  // namespace engine
