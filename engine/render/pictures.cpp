#include "engine/render/pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/math.h"

namespace engine {
namespace {

// Drawing space: x and y from -1 to 1 across the picture, y up. Shapes are signed distances in that space,
// negative inside; each pixel is covered by how far its centre lies inside, over a one-pixel smooth edge.

float Len(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float Circle(Vec2 p, Vec2 centre, float radius) { return Len(p - centre) - radius; }

// Measures to a box shrunk by the radius, then subtracts the radius, which grows the box back with
// round corners. So `half` includes the rounding, and the radius must not exceed its smaller side.
// With half {1, 1} and radius 0.5, the point {1, 1} gives q {0.5, 0.5}, length 0.707, so it lies
// 0.207 outside.
float RoundedBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    const Vec2 q{std::abs(p.x - centre.x) - (half.x - radius), std::abs(p.y - centre.y) - (half.y - radius)};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    // The first term measures points outside the shrunken box and the second those within it; at
    // least one of the two is zero.
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 pa = p - a, ba = b - a;
    // The nearest place along the segment, clamped so that points beyond an end measure to that
    // end, which gives strokes round caps. The ends must differ, or this divides by zero.
    const float t = std::clamp(Dot2(pa, ba) / Dot2(ba, ba), 0.0f, 1.0f);
    return Len(pa - ba * t) - radius;
}

float Polyline(Vec2 p, const std::vector<Vec2>& points, float radius) {
    // With fewer than two points this start value is the result, and Fill takes it as far outside
    // and paints nothing.
    float d = 1e9f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) d = std::min(d, Segment(p, points[i], points[i + 1], radius));
    return d;
}

// Any simple polygon: the distance to the nearest edge, negative where a ray crosses an odd number of edges.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Squared distances are compared, so one square root at the end is enough.
    float nearest = 1e18f;
    bool inside = false;
    // j trails i by one corner, so the first edge is the one closing the outline, from the last
    // corner to the first.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const float t = std::clamp(Dot2(w, e) / Dot2(e, e), 0.0f, 1.0f);
        const Vec2 off = w - e * t;
        nearest = std::min(nearest, Dot2(off, off));
        // Comparing with > on both ends counts a corner level with p for one side only, so two
        // edges meeting there don't both flip the result by mistake. It also rules out level edges
        // before the division by e.y.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < v[i].x + (p.y - v[i].y) * e.x / e.y) inside = !inside;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float Band(float d, float depth, float halfWidth) { return std::abs(d + depth) - halfWidth; }

// Ten corners 36 degrees apart, starting straight up: even k gives a tip at the outer radius, odd
// k a notch at the inner one.
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int k = 0; k < 10; ++k) {
        const float angle = (90.0f + 36.0f * static_cast<float>(k)) * kDegToRad;
        const float r = k % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

// Premultiplied grey and alpha per pixel while layers are painted over each other.
class Canvas {
public:
    // Count() reads size_, so size_ must stay declared before the two vectors, since members are
    // built in declaration order.
    explicit Canvas(int size) : size_(size), grey_(Count(), 0.0f), alpha_(Count(), 0.0f) {}

    float PixelWidth() const { return 2.0f / static_cast<float>(size_); }

    // Paints a shape of the given grey over what is there. Shapes change by at most their distance, so a block
    // whose centre lies far enough outside is skipped and one far enough inside is painted whole.
    template <class Shape>
    void Fill(Shape&& shape, float grey = 1) {
        const float step = PixelWidth();
        for (int by = 0; by < size_; by += kBlock) {
            for (int bx = 0; bx < size_; bx += kBlock) {
                const int ex = std::min(bx + kBlock, size_), ey = std::min(by + kBlock, size_);
                // Block edges are averaged in pixels and then mapped to drawing space; y is
                // flipped because rows run downward.
                const Vec2 centre{static_cast<float>(bx + ex) * 0.5f * step - 1.0f,
                                  1.0f - static_cast<float>(by + ey) * 0.5f * step};
                // Half the diagonal of an 8-pixel block is 5.66 pixels, and the smooth edge adds
                // half a pixel. The skip holds only for shapes whose value changes no faster than
                // distance; min, max and constant offsets of such shapes keep that property, but
                // scaling one up would leave holes.
                const float reach = (static_cast<float>(kBlock) * 0.7072f + 0.5f) * step;
                const float d = shape(centre);
                if (d >= reach) continue;
                for (int y = by; y < ey; ++y) {
                    for (int x = bx; x < ex; ++x) {
                        // A pixel centre on the outline gets half cover, one half a pixel inside
                        // gets full cover, and one half a pixel outside gets none.
                        const float cover = d <= -reach ? 1.0f : Clamp01(0.5f - shape(PixelCentre(x, y)) / step);
                        Over(Index(x, y), grey, cover);
                    }
                }
            }
        }
    }
    // Paints a soft field whose alpha the function gives directly.
    template <class Field>
    void Glow(Field&& alphaAt, float grey = 1) {
        // An alpha field gives no distance to skip blocks by, so each pixel is evaluated.
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) Over(Index(x, y), grey, Clamp01(alphaAt(PixelCentre(x, y))));
        }
    }

    Picture ToPicture(int border) const {
        Picture picture{size_, border, std::vector<std::uint32_t>(Count())};
        for (std::size_t i = 0; i < Count(); ++i) {
            const float a = alpha_[i];
            // Dividing by alpha undoes the premultiplying: grey 0.74 at half cover is stored as
            // 0.37 and comes back as 0.74, byte 189. A pixel nothing covered has no grey to
            // recover and becomes clear white. The min stops rounding from passing 1.
            const float grey = a > 0 ? std::min(grey_[i] / a, 1.0f) : 1.0f;
            const auto alphaByte = static_cast<std::uint32_t>(a * 255 + 0.5f);
            const auto greyByte = static_cast<std::uint32_t>(grey * 255 + 0.5f);
            picture.pixels[i] = alphaByte << 24 | greyByte << 16 | greyByte << 8 | greyByte;
        }
        return picture;
    }

private:
    std::size_t Count() const { return static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_); }

    static constexpr int kBlock = 8;

    Vec2 PixelCentre(int x, int y) const {
        const float step = PixelWidth();
        return {(static_cast<float>(x) + 0.5f) * step - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * step};
    }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_ + x); }
    // Blends new paint over old, both premultiplied. Grey 0.32 at cover 0.5 over opaque white
    // leaves grey 0.16 + 0.5 = 0.66 and alpha 1.
    void Over(std::size_t i, float grey, float cover) {
        if (cover <= 0) return;
        grey_[i] = grey * cover + grey_[i] * (1 - cover);
        alpha_[i] = cover + alpha_[i] * (1 - cover);
    }

    int size_;
    std::vector<float> grey_, alpha_;
};

// Fixed details: a shade dark enough to read on any tint, and one for holes and slots.
constexpr float kDetail = 0.74f;
constexpr float kDeep = 0.32f;

// The outermost pixel centres lie half a pixel inside the edge, just enough for full cover, so the
// picture is opaque right up to its sides.
void DrawSquare(Canvas& c) {
    c.Fill([](Vec2 p) { return std::max(std::abs(p.x), std::abs(p.y)) - 1.0f; });
}

// The corner radius of 0.5 in a space 2 wide is a quarter of the size, the same as this picture's
// border in the table, so the border holds the whole curve.
void DrawRounded(Canvas& c) {
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0}, {1, 1}, 0.5f); });
}

// The keys' mark round a button or a cell: a bright band between two dark rims, so it reads on any colour.
void DrawFocusRing(Canvas& c) {
    const auto band = [](Vec2 p) { return RoundedBox(p, {0, 0}, {0.9f, 0.9f}, 0.34f) + 0.05f; };
    c.Fill([&](Vec2 p) { return std::abs(band(p)) - 0.1f; }, kDeep);
    c.Fill([&](Vec2 p) { return std::abs(band(p)) - 0.055f; });
}

void DrawCircle(Canvas& c) {
    // Half a pixel short of the side, so the outer half of the smooth edge still fits inside the
    // picture.
    const float r = 1 - c.PixelWidth() * 0.5f;
    c.Fill([r](Vec2 p) { return Circle(p, {0, 0}, r); });
}

void DrawRing(Canvas& c) {
    c.Fill([](Vec2 p) { return std::abs(Len(p) - 0.86f) - 0.11f; });
}

// A soft ring, brightest at radius 0.72 with alpha 0.95. At radius 0.86 it has fallen to about
// 0.35, and at 1 it is near 0.02, so the cut to zero there barely shows.
void DrawHalo(Canvas& c) {
    c.Glow([](Vec2 p) {
        const float r = Len(p);
        if (r >= 1) return 0.0f;
        const float x = (r - 0.72f) / 0.14f;
        return 0.95f * std::exp(-x * x);
    });
}

// Alpha falls with the square of the closeness to the centre: 1 in the middle, 0.25 halfway out, 0
// from radius 1 on.
void DrawSpark(Canvas& c) {
    c.Glow([](Vec2 p) {
        const float s = Clamp01(1 - Len(p));
        return s * s;
    });
}

void DrawStar(Canvas& c) {
    const auto points = StarPoints({0, -0.04f}, 0.9f, 0.38f);
    // Taking 0.06 off the distance swells the star by that much and rounds its tips. The top tip
    // then reaches -0.04 + 0.9 + 0.06 = 0.92; a larger star or offset must still stay below 1.
    c.Fill([&](Vec2 p) { return Polygon(p, points) - 0.06f; });
}

// The right halves of the circle and the star, to lay over a whole one in a second colour.
void DrawCircleRight(Canvas& c) {
    const float r = 1 - c.PixelWidth() * 0.5f;
    c.Fill([r](Vec2 p) { return std::max(Circle(p, {0, 0}, r), -p.x); });
}

void DrawStarRight(Canvas& c) {
    const auto points = StarPoints({0, -0.04f}, 0.9f, 0.38f);
    c.Fill([&](Vec2 p) { return std::max(Polygon(p, points) - 0.06f, -p.x); });
}

void DrawHeart(Canvas& c) {
    // Two lobes and the two lines from the tip that touch them.
    constexpr float lobeRadius = 0.47f, lobeY = 0.36f, lobeX = 0.47f;
    const Vec2 tip{0, -0.86f};
    std::vector<Vec2> outline{tip};
    for (const float side : {1.0f, -1.0f}) {
        const Vec2 lobe{side * lobeX, lobeY};
        const Vec2 d = lobe - tip;
        const float distance = Len(d);
        // The tangent from the tip leans away from the line to the lobe's centre by asin(radius /
        // distance), outward on either side. On the right the distance is 1.307, the centre line
        // stands at 68.9 degrees and the lean is 21.1, so the tangent runs at 47.9 degrees for
        // 1.22 and touches the lobe near {0.82, 0.04}.
        const float toward = std::atan2(d.y, d.x) - side * std::asin(lobeRadius / distance);
        const float reach = std::sqrt(distance * distance - lobeRadius * lobeRadius);
        outline.push_back({tip.x + reach * std::cos(toward), tip.y + reach * std::sin(toward)});
        outline.push_back(lobe);
    }
    // The loop adds the touch before the lobe on both sides, which on the left would make the
    // outline cross itself and spoil the inside test.
    std::swap(outline[3], outline[4]);  // tip, right touch, right lobe, left lobe, left touch
    c.Fill([&](Vec2 p) {
        return std::min(
            {Polygon(p, outline), Circle(p, {lobeX, lobeY}, lobeRadius), Circle(p, {-lobeX, lobeY}, lobeRadius)});
    });
}

void DrawCoin(Canvas& c) {
    const float r = 1 - c.PixelWidth() * 0.5f;
    const auto star = StarPoints({0, -0.02f}, 0.4f, 0.17f);
    c.Fill([r](Vec2 p) { return Circle(p, {0, 0}, r); });
    c.Fill([](Vec2 p) { return std::abs(Len(p) - 0.75f) - 0.045f; }, kDetail);
    c.Fill([&](Vec2 p) { return Polygon(p, star) - 0.03f; }, kDetail);
}

void DrawChest(Canvas& c) {
    constexpr float dy = 0.1f;
    // The body's top at 0.28 and the lid's bottom at 0.2 overlap, so the two boxes join without a
    // gap.
    const auto chest = [](Vec2 p) {
        return std::min(RoundedBox(p, {0, -0.32f + dy}, {0.9f, 0.5f}, 0.1f),
                        RoundedBox(p, {0, 0.35f + dy}, {0.9f, 0.25f}, 0.2f));
    };
    c.Fill(chest);
    for (const float x : {-0.55f, 0.55f}) {
        // The strap is taller than the chest; max keeps only the part within the chest's outline,
        // so it follows the rounded corners.
        c.Fill([=](Vec2 p) { return std::max(RoundedBox(p, {x, 0}, {0.07f, 1.0f}, 0), chest(p)); }, 0.84f);
    }
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0.18f + dy}, {0.9f, 0.035f}, 0); }, 0.6f);
    // The lock plate comes after the seam at y 0.28, which would otherwise run across it.
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0.12f + dy}, {0.15f, 0.18f}, 0.04f); }, 0.62f);
    c.Fill(
        [](Vec2 p) {
            return std::min(Circle(p, {0, 0.16f + dy}, 0.05f), RoundedBox(p, {0, 0.07f + dy}, {0.024f, 0.065f}, 0));
        },
        kDeep);
}

// The chest with its lid thrown back: the box below, the lid's inside standing up behind its rim, and the dark
// mouth between them.
void DrawChestOpen(Canvas& c) {
    constexpr float dy = -0.05f;
    const auto box = [](Vec2 p) { return RoundedBox(p, {0, -0.37f + dy}, {0.9f, 0.45f}, 0.1f); };
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0.5f + dy}, {0.82f, 0.36f}, 0.16f); }, 0.8f);
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0.52f + dy}, {0.66f, 0.22f}, 0.1f); }, kDeep);
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0.1f + dy}, {0.86f, 0.1f}, 0.06f); }, kDeep);
    // The box is painted after the lid and the mouth. Its top at 0.03 hides the lower part of the
    // mouth, which spans -0.05 to 0.15, and leaves a dark strip above the rim.
    c.Fill(box);
    for (const float x : {-0.55f, 0.55f}) {
        c.Fill([=](Vec2 p) { return std::max(RoundedBox(p, {x, 0}, {0.07f, 1.0f}, 0), box(p)); }, 0.84f);
    }
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, -0.08f + dy}, {0.15f, 0.14f}, 0.04f); }, 0.62f);
}

// A speech bubble's tip, pointing up.
void DrawPointer(Canvas& c) {
    const std::vector<Vec2> tip{{-0.9f, -0.9f}, {0.9f, -0.9f}, {0, 0.8f}};
    c.Fill([&](Vec2 p) { return Polygon(p, tip); });
}

void DrawLock(Canvas& c) {
    constexpr float dy = 0.1f;
    const Vec2 bow{0, 0.18f + dy};
    c.Fill([=](Vec2 p) {
        // The second term of the max is negative only above the bow's centre, so it keeps the
        // upper half of the ring. The legs carry on below with the same centre line, 0.45, and
        // half width, 0.09, and start 0.02 higher so that no seam shows.
        const float arch = std::max(std::abs(Len(p - bow) - 0.45f) - 0.09f, bow.y - p.y);
        const float legs =
            std::min(RoundedBox(p, {-0.45f, dy}, {0.09f, 0.2f}, 0), RoundedBox(p, {0.45f, dy}, {0.09f, 0.2f}, 0));
        return std::min(arch, legs);
    });
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, -0.42f + dy}, {0.74f, 0.5f}, 0.14f); });
    c.Fill(
        [](Vec2 p) {
            return std::min(Circle(p, {0, -0.32f + dy}, 0.12f), RoundedBox(p, {0, -0.5f + dy}, {0.05f, 0.16f}, 0.02f));
        },
        kDeep);
}

void DrawTick(Canvas& c) {
    const std::vector<Vec2> stroke{{-0.62f, 0.04f}, {-0.2f, -0.4f}, {0.66f, 0.5f}};
    c.Fill([&](Vec2 p) { return Polyline(p, stroke, 0.15f); });
}

void DrawCross(Canvas& c) {
    c.Fill([](Vec2 p) {
        return std::min(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.15f),
                        Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.15f));
    });
}

// The symbols a stone's faces may carry, each filling the picture: a ring, a square, a triangle and a cross.
void DrawMarkRing(Canvas& c) {
    c.Fill([](Vec2 p) { return std::max(Circle(p, {0, 0}, 0.9f), -Circle(p, {0, 0}, 0.52f)); });
}

void DrawMarkSquare(Canvas& c) {
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0}, {0.68f, 0.68f}, 0); });
}

void DrawMarkTriangle(Canvas& c) {
    const std::vector<Vec2> corners{{0, 0.95f}, {-0.87f, -0.65f}, {0.87f, -0.65f}};
    c.Fill([&](Vec2 p) { return Polygon(p, corners); });
}

void DrawMarkCross(Canvas& c) {
    c.Fill([](Vec2 p) {
        return std::min(RoundedBox(p, {0, 0}, {0.95f, 0.25f}, 0), RoundedBox(p, {0, 0}, {0.25f, 0.95f}, 0));
    });
}

void DrawEmblem(Canvas& c) {
    // A shield: a flat top, straight sides, and curved flanks meeting at a point.
    std::vector<Vec2> right;
    const Vec2 start{0.76f, 0.1f}, bend{0.74f, -0.55f}, point{0, -0.88f};
    // Samples a quadratic curve from start to point, pulled towards bend, as 13 points. Halfway,
    // at t 0.5, it passes through {0.56, -0.47}.
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        const float s = 1 - t;
        right.push_back({s * s * start.x + 2 * s * t * bend.x + t * t * point.x,
                         s * s * start.y + 2 * s * t * bend.y + t * t * point.y});
    }
    std::vector<Vec2> shield{{-0.76f, 0.8f}, {0.76f, 0.8f}};
    // The bottom point is left out here because the mirrored run below begins with it. Adding it
    // twice would make an edge of zero length, which Polygon divides by. Walking the mirrored side
    // backwards keeps the corners in order round the outline.
    shield.insert(shield.end(), right.begin(), right.end() - 1);
    for (auto it = right.rbegin(); it != right.rend(); ++it) shield.push_back({-it->x, it->y});
    const auto shape = [&](Vec2 p) { return Polygon(p, shield) - 0.08f; };
    const std::vector<Vec2> chevron{{-0.36f, 0.08f}, {0, -0.26f}, {0.36f, 0.08f}};
    c.Fill(shape);
    c.Fill([&](Vec2 p) { return Band(shape(p), 0.17f, 0.045f); }, kDetail);
    c.Fill([&](Vec2 p) { return std::min(Polyline(p, chevron, 0.09f), Circle(p, {0, 0.4f}, 0.12f)); }, kDetail);
}

// The five rank emblems, one shape per tier, each with a plain middle where the rank's numeral goes.
std::vector<Vec2> RegularPolygon(int sides, float radius, float turnDegrees) {
    // Corners run counter-clockwise from the turn angle, so six sides turned by 90 degrees put a
    // corner at the very top.
    std::vector<Vec2> points;
    for (int k = 0; k < sides; ++k) {
        const float angle = (turnDegrees + 360.0f * static_cast<float>(k) / static_cast<float>(sides)) * kDegToRad;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

void DrawRankEmblem0(Canvas& c) {
    c.Fill([](Vec2 p) { return Circle(p, {0, 0}, 0.88f); });
    c.Fill([](Vec2 p) { return std::abs(Len(p) - 0.7f) - 0.05f; }, kDetail);
}

void DrawRankEmblem1(Canvas& c) {
    const std::vector<Vec2> diamond{{0, 0.92f}, {0.8f, 0}, {0, -0.92f}, {-0.8f, 0}};
    const auto shape = [&](Vec2 p) { return Polygon(p, diamond) - 0.06f; };
    c.Fill(shape);
    c.Fill([&](Vec2 p) { return Band(shape(p), 0.16f, 0.045f); }, kDetail);
}

void DrawRankEmblem2(Canvas& c) {
    const auto hexagon = RegularPolygon(6, 0.86f, 90);
    const auto shape = [&](Vec2 p) { return Polygon(p, hexagon) - 0.06f; };
    c.Fill(shape);
    c.Fill([&](Vec2 p) { return Band(shape(p), 0.15f, 0.045f); }, kDetail);
    for (const float x : {-0.55f, 0.55f}) c.Fill([=](Vec2 p) { return Circle(p, {x, 0.42f}, 0.07f); }, kDetail);
}

void DrawRankEmblem3(Canvas& c) {
    // The inner radius is close to the outer one, giving shallow notches that leave room for the
    // ring. The top tip reaches -0.02 + 0.98 + 0.03 = 0.99, so there is almost no room left to
    // grow.
    const auto star = StarPoints({0, -0.02f}, 0.98f, 0.72f);
    const auto shape = [&](Vec2 p) { return Polygon(p, star) - 0.03f; };
    c.Fill(shape);
    c.Fill([](Vec2 p) { return std::abs(Len(p - Vec2{0, -0.02f}) - 0.52f) - 0.045f; }, kDetail);
}

void DrawRankEmblem4(Canvas& c) {
    // A crown over a disc: the top of the ladder.
    const std::vector<Vec2> crown{{-0.8f, 0.2f}, {-0.8f, 0.9f}, {-0.4f, 0.55f}, {0, 0.95f},
                                  {0.4f, 0.55f}, {0.8f, 0.9f},  {0.8f, 0.2f}};
    // The disc's top at 0.48 rises above the crown's base at 0.2, so min merges them into one
    // outline.
    c.Fill([&](Vec2 p) { return std::min(Polygon(p, crown) - 0.04f, Circle(p, {0, -0.22f}, 0.7f)); });
    c.Fill([](Vec2 p) { return std::abs(Len(p - Vec2{0, -0.22f}) - 0.55f) - 0.045f; }, kDetail);
}

// A large plate: corners a tenth of its shorter side, so a card reads as a card, not a pill.
void DrawPanel(Canvas& c) {
    // A radius of 0.18 across a width of 2 is 0.09 of the size, just within the 0.1 border in the
    // table. A larger radius needs a larger border, or the corners would stretch with the plate.
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, 0}, {1, 1}, 0.18f); });
}

void DrawInfiniteHeart(Canvas& c) {
    DrawHeart(c);
    c.Fill(
        [](Vec2 p) {
            // Two rings side by side make the figure eight. Each reaches 0.17 + 0.065 = 0.235 from
            // its centre at 0.21, so they overlap by 0.05 in the middle.
            const float left = std::abs(Len(p - Vec2{-0.21f, 0.08f}) - 0.17f);
            const float right = std::abs(Len(p - Vec2{0.21f, 0.08f}) - 0.17f);
            return std::min(left, right) - 0.065f;
        },
        kDetail);
}

void DrawHouse(Canvas& c) {
    const std::vector<Vec2> roof{{-0.92f, 0.08f}, {0, 0.86f}, {0.92f, 0.08f}};
    c.Fill([&](Vec2 p) {
        return std::min(Polygon(p, roof) - 0.04f, RoundedBox(p, {0, -0.38f}, {0.66f, 0.5f}, 0.08f));
    });
    // The door's lower edge, -0.54 - 0.34 = -0.88, matches the bottom of the walls, so the two
    // must move together.
    c.Fill([](Vec2 p) { return RoundedBox(p, {0, -0.54f}, {0.2f, 0.34f}, 0.06f); }, kDeep);
}

void DrawGear(Canvas& c) {
    c.Fill([](Vec2 p) {
        float d = Circle(p, {0, 0}, 0.64f);
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * kPi / 4;
            const Vec2 axis{std::cos(a), std::sin(a)};
            // Turns the point into the tooth's own axes, so one box serves all eight. Turning
            // keeps lengths, so the result is still a distance. The tooth spans 0.48 to 0.96 along
            // its axis, and its root is buried in the disc of radius 0.64.
            const Vec2 q{Dot2(p, axis), Dot2(p, {-axis.y, axis.x})};
            d = std::min(d, RoundedBox(q, {0.72f, 0}, {0.24f, 0.15f}, 0.05f));
        }
        return d;
    });
    c.Fill([](Vec2 p) { return Circle(p, {0, 0}, 0.27f); }, kDeep);
}

// Points along a circle's arc from a0 to a1 (degrees, counter-clockwise), for strokes.
std::vector<Vec2> ArcPoints(float radius, float a0, float a1) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i) {
        // An a1 below a0 makes the points run clockwise. There are 25 of them, joined by 24
        // straight pieces.
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / 24.0f) * kDegToRad;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// An arrow head at the arc's end at angle a (degrees), pointing along the arc's direction of travel.
std::vector<Vec2> ArcHead(float radius, float a, float sense) {
    const float r = a * kDegToRad;
    const Vec2 at{radius * std::cos(r), radius * std::sin(r)};
    const Vec2 out{std::cos(r), std::sin(r)};
    // The radius turned a quarter circle: sense 1 points counter-clockwise and -1 clockwise. At
    // angle 0 with sense -1 this is {0, -1}, straight down.
    const Vec2 along{-out.y * sense, out.x * sense};
    return {at + out * 0.24f, at + along * 0.3f, at - out * 0.24f};
}

// A question mark: the hook round from its upper left, down to a short stem, and the dot under it.
void DrawQuestion(Canvas& c) {
    std::vector<Vec2> stroke;
    for (const Vec2 p : ArcPoints(0.38f, 165, -70)) stroke.push_back(p + Vec2{0, 0.36f});
    stroke.push_back({0, -0.3f});
    c.Fill([&](Vec2 p) { return std::min(Polyline(p, stroke, 0.14f), Circle(p, {0, -0.72f}, 0.15f)); });
}

// A stone half turned: its two faces side by side, and the arrow of the turn over it.
void DrawFlip(Canvas& c) {
    c.Fill([](Vec2 p) { return Circle(p, {0, -0.12f}, 0.56f); });
    // The -p.x term keeps only the half right of the middle. The smaller radius leaves a light rim
    // 0.1 wide round the dark face.
    c.Fill([](Vec2 p) { return std::max(Circle(p, {0, -0.12f}, 0.46f), -p.x); }, kDeep);
    const auto arc = ArcPoints(0.8f, 150, 35);
    // The arc goes from 150 down to 35 degrees, which is clockwise, so the head takes its last
    // angle and sense -1.
    const auto head = ArcHead(0.8f, 35, -1);
    c.Fill([&](Vec2 p) { return std::min(Polyline(p, arc, 0.08f), Polygon(p, head)); });
}

void DrawBomb(Canvas& c) {
    const std::vector<Vec2> fuse{{0.3f, 0.3f}, {0.45f, 0.55f}, {0.62f, 0.62f}};
    const auto spark = StarPoints({0.72f, 0.7f}, 0.26f, 0.1f);
    c.Fill([](Vec2 p) {
        return std::min(Circle(p, {-0.1f, -0.18f}, 0.66f), RoundedBox(p, {0.28f, 0.28f}, {0.16f, 0.16f}, 0.04f));
    });
    c.Fill([&](Vec2 p) { return std::min(Polyline(p, fuse, 0.06f), Polygon(p, spark)); });
    c.Fill([](Vec2 p) { return Circle(p, {-0.32f, 0.02f}, 0.14f); }, kDetail);
}

// Two arrows chasing each other round: every stone of the board turned over.
void DrawReverse(Canvas& c) {
    const auto upper = ArcPoints(0.7f, 160, 30);
    // The upper arc moved by 180 degrees. The gaps of 50 degrees between the arcs leave room for
    // the heads, which reach 0.3 ahead of the arc ends.
    const auto lower = ArcPoints(0.7f, 340, 210);
    const auto upperHead = ArcHead(0.7f, 30, -1);
    const auto lowerHead = ArcHead(0.7f, 210, -1);
    c.Fill([&](Vec2 p) {
        return std::min({Polyline(p, upper, 0.1f), Polyline(p, lower, 0.1f), Polygon(p, upperHead),
                         Polygon(p, lowerHead)});
    });
    c.Fill([](Vec2 p) { return Circle(p, {0, 0}, 0.26f); });
    c.Fill([](Vec2 p) { return std::max(Circle(p, {0, 0}, 0.18f), -p.x); }, kDeep);
}

// A hand pointing up, its fingertip at the top middle: the tutorial puts that tip on the stone to tap.
void DrawHand(Canvas& c) {
    c.Fill([](Vec2 p) {
        // The radius equals the half width, so the fingertip is a full half circle, with its top
        // at 0.36 + 0.58 = 0.94. The lower end runs into the palm, so min shows no joint.
        const float finger = RoundedBox(p, {-0.08f, 0.36f}, {0.15f, 0.58f}, 0.15f);
        const float palm = RoundedBox(p, {0.12f, -0.5f}, {0.46f, 0.44f}, 0.22f);
        const float thumb = Segment(p, {-0.28f, -0.42f}, {-0.56f, -0.1f}, 0.13f);
        return std::min({finger, palm, thumb});
    });
    // The folded fingers' creases.
    c.Fill([](Vec2 p) {
        return std::min({Segment(p, {0.1f, -0.12f}, {0.1f, -0.42f}, 0.025f),
                         Segment(p, {0.32f, -0.14f}, {0.32f, -0.44f}, 0.025f)});
    }, kDeep);
}

struct Drawing {
    std::string name;
    void (*draw)(Canvas&);
    float border;  // fraction of the size kept unstretched
};

const std::vector<Drawing>& Drawings() {
    static const std::vector<Drawing> drawings{
        {"square", DrawSquare, 0}, {"rounded", DrawRounded, 0.25f}, {"circle", DrawCircle, 0}, {"ring", DrawRing, 0},
        {"halo", DrawHalo, 0},     {"spark", DrawSpark, 0},         {"star", DrawStar, 0},     {"heart", DrawHeart, 0},
        {"coin", DrawCoin, 0},     {"chest", DrawChest, 0},         {"lock", DrawLock, 0},     {"tick", DrawTick, 0},
        {"cross", DrawCross, 0},   {"emblem", DrawEmblem, 0},
        {"circle_right", DrawCircleRight, 0}, {"star_right", DrawStarRight, 0},
        {"rank_emblem0", DrawRankEmblem0, 0}, {"rank_emblem1", DrawRankEmblem1, 0}, {"rank_emblem2", DrawRankEmblem2, 0},
        {"rank_emblem3", DrawRankEmblem3, 0}, {"rank_emblem4", DrawRankEmblem4, 0},
        {"infinite_heart", DrawInfiniteHeart, 0}, {"house", DrawHouse, 0}, {"gear", DrawGear, 0},
        {"panel", DrawPanel, 0.1f},
        {"booster_flip", DrawFlip, 0}, {"booster_bomb", DrawBomb, 0}, {"booster_reverse", DrawReverse, 0},
        {"hand", DrawHand, 0},
        {"chest_open", DrawChestOpen, 0}, {"pointer", DrawPointer, 0},
        {"mark_ring", DrawMarkRing, 0}, {"mark_square", DrawMarkSquare, 0}, {"mark_triangle", DrawMarkTriangle, 0},
        {"mark_cross", DrawMarkCross, 0}, {"question", DrawQuestion, 0},
        {"focus_ring", DrawFocusRing, 0.3f},
    };
    return drawings;
}

const Drawing* FindDrawing(std::string_view name) {
    for (const auto& d : Drawings()) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace

// Copied from the table once, in table order, so the list can't drift from what DrawPicture knows.
const std::vector<std::string>& PictureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& d : Drawings()) all.push_back(d.name);
        return all;
    }();
    return names;
}

bool HasPicture(std::string_view name) { return FindDrawing(name) != nullptr; }

// An unknown name gives the plain square instead of failing; HasPicture tells the two cases apart
// beforehand. The border turns from a fraction into whole pixels: "rounded" at 128 gets 32 and
// "panel" gets 12.8 rounded to 13.
Picture DrawPicture(std::string_view name, int size) {
    const Drawing* drawing = FindDrawing(name);
    if (drawing == nullptr) drawing = FindDrawing("square");
    Canvas canvas(std::max(size, 1));
    drawing->draw(canvas);
    return canvas.ToPicture(static_cast<int>(std::lround(drawing->border * static_cast<float>(size))));
}

namespace {

// std::lround of a value at least 0, without its library call: a float and a half add exactly in a double.
std::uint32_t Rounded(float v) { return static_cast<std::uint32_t>(static_cast<double>(v) + 0.5); }

}  // namespace

Picture Halve(const Picture& picture) {
    const int size = (picture.size + 1) / 2;
    Picture half{size, picture.border / 2, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const int sx = std::min(2 * x + k % 2, picture.size - 1),
                          sy = std::min(2 * y + k / 2, picture.size - 1);
                const std::uint32_t p = picture.At(sx, sy);
                const float pa = static_cast<float>(p >> 24);
                a += pa;
                r += pa * static_cast<float>(p >> 16 & 0xff);
                g += pa * static_cast<float>(p >> 8 & 0xff);
                b += pa * static_cast<float>(p & 0xff);
            }
            const auto channel = [&](float sum) { return a > 0 ? Rounded(sum / a) : 255u; };
            half.pixels[static_cast<std::size_t>(y * size + x)] =
                Rounded(a / 4) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
    return half;
}

}  // namespace engine
