#include "engine/render/shaded_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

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

void FillTriangle(const PixelTarget& target, Corner a, Corner b, Corner c, std::vector<Tint>& run) {
    std::int64_t area = Edge(a.at, b.at, c.at);
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    if (area == 0) return;
    // The pixels whose centres lie between the lowest and highest corner, along each axis, within the clip.
    const auto span = [](std::int64_t low, std::int64_t high, int clipFrom, int clipTo) {
        const auto centre = [](std::int64_t v) { return static_cast<double>(v - kSub / 2) / kSub; };
        return std::pair{std::max(static_cast<int>(std::ceil(centre(low))), clipFrom),
                         std::min(static_cast<int>(std::floor(centre(high))) + 1, clipTo)};
    };
    const auto [x0, x1] = span(std::min({a.at.x, b.at.x, c.at.x}), std::max({a.at.x, b.at.x, c.at.x}), target.clip.x,
                               target.clip.x + target.clip.width);
    const auto [y0, y1] = span(std::min({a.at.y, b.at.y, c.at.y}), std::max({a.at.y, b.at.y, c.at.y}), target.clip.y,
                               target.clip.y + target.clip.height);
    if (x0 >= x1 || y0 >= y1) return;
    // Each edge function, its step along a row and down a column, and the bias that leaves out right and bottom
    // edges.
    const Point corners[3][2] = {{b.at, c.at}, {c.at, a.at}, {a.at, b.at}};
    std::int64_t start[3], stepX[3], stepY[3], bias[3];
    const Point first{static_cast<std::int64_t>(x0) * kSub + kSub / 2, static_cast<std::int64_t>(y0) * kSub + kSub / 2};
    for (int k = 0; k < 3; ++k) {
        const Point p = corners[k][0], q = corners[k][1];
        start[k] = Edge(p, q, first);
        stepX[k] = -(q.y - p.y) * kSub;
        stepY[k] = (q.x - p.x) * kSub;
        bias[k] = TopLeft(p, q) ? 0 : -1;
    }
    const float inverse = 1.0f / static_cast<float>(area);
    const auto channels = [](Tint t) {
        return std::array<float, 4>{static_cast<float>(t.r), static_cast<float>(t.g), static_cast<float>(t.b),
                                    static_cast<float>(t.a)};
    };
    // Each channel as c's plus a's and b's weights times their differences from it.
    const auto ca = channels(a.color), cb = channels(b.color), cc = channels(c.color);
    std::array<float, 4> fromA{}, fromB{};
    for (std::size_t k = 0; k < 4; ++k) fromA[k] = ca[k] - cc[k], fromB[k] = cb[k] - cc[k];
    run.resize(static_cast<std::size_t>(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        // The row's pixels from x0 + first to x0 + last - 1 pass all three edge tests: each solved exactly.
        std::int64_t first = 0, last = x1 - x0;
        for (int k = 0; k < 3; ++k) {
            const std::int64_t value = start[k] + bias[k];
            if (stepX[k] > 0) {
                first = std::max(first, -FloorDiv(value, stepX[k]));
            } else if (stepX[k] < 0) {
                last = std::min(last, FloorDiv(value, -stepX[k]) + 1);
            } else if (value < 0) {
                last = 0;
            }
        }
        for (std::int64_t i = first; i < last; ++i) {
            const float la = static_cast<float>(start[0] + i * stepX[0]) * inverse;
            const float lb = static_cast<float>(start[1] + i * stepX[1]) * inverse;
            std::uint8_t channel[4];
            for (std::size_t k = 0; k < 4; ++k) {
                const float value = cc[k] + la * fromA[k] + lb * fromB[k] + 0.5f;
                channel[k] = static_cast<std::uint8_t>(std::min(std::max(value, 0.0f), 255.0f));
            }
            run[static_cast<std::size_t>(i)] = {channel[0], channel[1], channel[2], channel[3]};
        }
        if (first < last) {
            BlendColors(target, x0 + static_cast<int>(first), y, run.data() + first, static_cast<int>(last - first));
        }
        for (int k = 0; k < 3; ++k) start[k] += stepY[k];
    }
}

}  // namespace

void FillShadedTriangles(const PixelTarget& target, const std::vector<RasterVertex>& vertices, const int* indices,
                         std::size_t count) {
    std::vector<Tint> run;
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const auto at = [&](std::size_t k) {
            const RasterVertex& v = vertices[static_cast<std::size_t>(indices[i + k])];
            return Corner{Snapped(v.position), v.color};
        };
        FillTriangle(target, at(0), at(1), at(2), run);
    }
}

}  // namespace engine
