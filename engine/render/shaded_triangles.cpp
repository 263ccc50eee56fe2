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

// An edge's bound on each row's run of pixels, from the first row down, in columns from the clip's first. A row's
// pixels from first to last - 1 pass the edge's test, solved exactly: with the bias that leaves out right and
// bottom edges, first = -floor(value / stepX) where the edge rises along the row, last = floor(value / -stepX) + 1
// where it falls, and all or none where it lies level with the rows.
struct RowBound {
    SteppedQuotient bound;
    std::int64_t level = 0, levelStep = 0;
    int rise = 0;  // 1 rising along the row, -1 falling, 0 level

    RowBound() = default;
    RowBound(Point p, Point q, Point first) {
        const std::int64_t stepX = -(q.y - p.y) * kSub, stepY = (q.x - p.x) * kSub;
        const std::int64_t value = Edge(p, q, first) + (TopLeft(p, q) ? 0 : -1);
        rise = stepX > 0 ? 1 : stepX < 0 ? -1 : 0;
        if (rise != 0) bound = SteppedQuotient(value, rise * stepX, stepY);
        level = value, levelStep = stepY;
    }
    // Narrows this row's run to the edge's side, then steps to the next row.
    void Limit(std::int64_t& from, std::int64_t& to) {
        if (rise > 0) from = std::max(from, -bound.quotient), bound.Step();
        if (rise < 0) to = std::min(to, bound.quotient + 1), bound.Step();
        if (rise == 0) {
            if (level < 0) to = std::min(to, from);
            level += levelStep;
        }
    }
};

// A triangle's colours: each channel c's plus a's and b's weights times their differences from it, the weights
// worked out at column `origin` of each row whatever the clip, so every clip gives a pixel the same colour.
struct Shading {
    double inverse = 0;
    float cc[4], fromA[4], fromB[4], step[4];
    std::int64_t weightA = 0, weightB = 0, downA = 0, downB = 0;  // at the origin of the row, and row to row
    int origin = 0;

    Shading() = default;
    // For the triangle a, b, c wound positively, from the first row `first` lies on, at whole column `left`.
    Shading(Corner a, Corner b, Corner c, Point first, int left) : origin(left) {
        const Point from{static_cast<std::int64_t>(left) * kSub + kSub / 2, first.y};
        inverse = 1.0 / static_cast<double>(Edge(a.at, b.at, c.at));
        weightA = Edge(b.at, c.at, from), weightB = Edge(c.at, a.at, from);
        downA = (c.at.x - b.at.x) * kSub, downB = (a.at.x - c.at.x) * kSub;
        const auto alongA = static_cast<float>(static_cast<double>(-(c.at.y - b.at.y) * kSub) * inverse);
        const auto alongB = static_cast<float>(static_cast<double>(-(a.at.y - c.at.y) * kSub) * inverse);
        const Tint ta = a.color, tb = b.color, tc = c.color;
        const int ca[4] = {ta.r, ta.g, ta.b, ta.a}, cb[4] = {tb.r, tb.g, tb.b, tb.a}, own[4] = {tc.r, tc.g, tc.b, tc.a};
        for (int k = 0; k < 4; ++k) {
            cc[k] = static_cast<float>(own[k]);
            fromA[k] = static_cast<float>(ca[k] - own[k]), fromB[k] = static_cast<float>(cb[k] - own[k]);
            step[k] = alongA * fromA[k] + alongB * fromB[k];
        }
    }
    void Blend(const PixelTarget& target, int y, std::int64_t from, std::int64_t to) const {
        if (from >= to) return;
        const auto wa = static_cast<float>(static_cast<double>(weightA) * inverse);
        const auto wb = static_cast<float>(static_cast<double>(weightB) * inverse);
        float at[4];
        for (int k = 0; k < 4; ++k) at[k] = cc[k] + wa * fromA[k] + wb * fromB[k];
        BlendRamp(target, static_cast<int>(from), y, static_cast<int>(to - from), origin, at, step);
    }
    void Down() { weightA += downA, weightB += downB; }
};

// The pixels whose centres lie between the lowest and highest of the corners along one axis: from, end.
template <std::size_t kCount>
std::pair<int, int> Span(const Corner (&corners)[kCount], std::int64_t Point::*axis) {
    std::int64_t low = corners[0].at.*axis, high = low;
    for (const Corner& c : corners) low = std::min(low, c.at.*axis), high = std::max(high, c.at.*axis);
    const auto centre = [](std::int64_t v) { return static_cast<double>(v - kSub / 2) / kSub; };
    return {static_cast<int>(std::ceil(centre(low))), static_cast<int>(std::floor(centre(high))) + 1};
}

// A convex outline wound positively, row by row within the clip, made of one triangle or of two sharing the edge
// from the first's second corner to its third: a pixel on the first's side of that edge is shaded as the first,
// the others as the second, so the pair draws as the two triangles would one after the other.
template <std::size_t kCount, std::size_t kTriangles>
void FillRows(const PixelTarget& target, const Corner (&outline)[kCount], const Corner (&triangles)[kTriangles][3]) {
    const auto [left, right] = Span(outline, &Point::x);
    const auto [up, down] = Span(outline, &Point::y);
    const int x0 = std::max(left, target.clip.x), x1 = std::min(right, target.clip.x + target.clip.width);
    const int y0 = std::max(up, target.clip.y), y1 = std::min(down, target.clip.y + target.clip.height);
    if (x0 >= x1 || y0 >= y1) return;
    const Point start{static_cast<std::int64_t>(x0) * kSub + kSub / 2, static_cast<std::int64_t>(y0) * kSub + kSub / 2};
    RowBound bounds[kCount];
    for (std::size_t k = 0; k < kCount; ++k) bounds[k] = RowBound(outline[k].at, outline[(k + 1) % kCount].at, start);
    const RowBound none;
    RowBound divider = kTriangles == 2 ? RowBound(triangles[0][1].at, triangles[0][2].at, start) : none;
    Shading shadings[kTriangles] = {};
    for (std::size_t t = 0; t < kTriangles; ++t) {
        shadings[t] = Shading(triangles[t][0], triangles[t][1], triangles[t][2], start, left);
    }
    for (int y = y0; y < y1; ++y) {
        std::int64_t from = 0, to = x1 - x0;
        for (RowBound& bound : bounds) bound.Limit(from, to);
        if constexpr (kTriangles == 1) {
            shadings[0].Blend(target, y, x0 + from, x0 + to);
        } else {
            // The first's run, on the divider's side; the rest of the row is the second's.
            std::int64_t ownFrom = from, ownTo = to;
            divider.Limit(ownFrom, ownTo);
            ownTo = std::max(ownTo, ownFrom);
            shadings[0].Blend(target, y, x0 + ownFrom, x0 + ownTo);
            if (divider.rise >= 0) shadings[1].Blend(target, y, x0 + from, x0 + std::min(to, ownFrom));
            if (divider.rise <= 0) shadings[1].Blend(target, y, x0 + std::max(from, ownTo), x0 + to);
        }
        for (Shading& shading : shadings) shading.Down();
    }
}

void FillTriangle(const PixelTarget& target, Corner a, Corner b, Corner c) {
    const std::int64_t area = Edge(a.at, b.at, c.at);
    if (area == 0) return;
    if (area < 0) std::swap(b, c);
    const Corner corners[3] = {a, b, c};
    const Corner triangles[1][3] = {{a, b, c}};
    FillRows(target, corners, triangles);
}

// Two triangles sharing an edge that make a convex quad drawn as one: a ribbon's quads, their rows walked once.
// False when they do not, each then drawn on its own.
bool FillQuad(const PixelTarget& target, const int* first, const int* second, const std::vector<RasterVertex>& vertices) {
    // The corner of each not in the other, and the two they share, in the first's order.
    int own = -1, other = -1, shared[2] = {-1, -1}, sharedCount = 0;
    for (int k = 0; k < 3; ++k) {
        const bool inSecond = first[k] == second[0] || first[k] == second[1] || first[k] == second[2];
        if (inSecond && sharedCount < 2) {
            shared[sharedCount++] = first[k];
        } else if (!inSecond) {
            own = first[k];
        }
        if (second[k] != first[0] && second[k] != first[1] && second[k] != first[2]) other = second[k];
    }
    if (sharedCount != 2 || own < 0 || other < 0) return false;
    const auto corner = [&](int index) {
        const RasterVertex& v = vertices[static_cast<std::size_t>(index)];
        return Corner{Snapped(v.position), v.color};
    };
    const Corner u1 = corner(own), u2 = corner(other);
    Corner s1 = corner(shared[0]), s2 = corner(shared[1]);
    if (Edge(u1.at, s1.at, s2.at) < 0) std::swap(s1, s2);
    // Convex and not flat: each diagonal parts the other's ends.
    if (!(Edge(s1.at, s2.at, u1.at) > 0 && Edge(s1.at, s2.at, u2.at) < 0)) return false;
    const std::int64_t e1 = Edge(u1.at, u2.at, s1.at), e2 = Edge(u1.at, u2.at, s2.at);
    if (!((e1 > 0 && e2 < 0) || (e1 < 0 && e2 > 0))) return false;
    const Corner outline[4] = {u1, s1, u2, s2};
    const Corner triangles[2][3] = {{u1, s1, s2}, {s2, s1, u2}};
    FillRows(target, outline, triangles);
    return true;
}

}  // namespace

void FillShadedTriangles(const PixelTarget& target, const std::vector<RasterVertex>& vertices, const int* indices,
                         std::size_t count) {
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        if (i + 5 < count && FillQuad(target, indices + i, indices + i + 3, vertices)) {
            i += 3;
            continue;
        }
        const auto at = [&](std::size_t k) {
            const RasterVertex& v = vertices[static_cast<std::size_t>(indices[i + k])];
            return Corner{Snapped(v.position), v.color};
        };
        FillTriangle(target, at(0), at(1), at(2));
    }
}

}  // namespace engine
