/*
 * Plain value types for vectors, colours, rectangles and affine transforms, with the arithmetic on
 * them. Operators return new values and leave their operands alone. Defaults are neutral: vectors
 * are zero, a Color is opaque white and a Mat4 is the identity, so multiplying by a default Color
 * or Mat4 changes nothing. The matrix builders, product and inverse are defined in math.cpp.
 */
#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Component by component, not a dot product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Exact comparison with no tolerance; Input::Hover uses it to tell whether the mouse has
    // moved.
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Perpendicular to both inputs, and the order sets the sign: x cross y is +z, y cross x is -z.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline Vec3 Normalized(Vec3 v) {
    const float len = Length(v);
    // A zero vector has no direction and comes back as zero, which avoids a division by zero.
    return len > 0 ? v * (1.0f / len) : Vec3{};
}

// A step of at most maxDistance from `from` toward `to`, landing exactly on `to` when it is that close.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 way = to - from;
    const float distance = Length(way);
    // The zero test matters when maxDistance is negative, where the second test fails and the
    // division below would be by zero.
    if (distance == 0 || distance <= maxDistance) return to;
    // From 0 to 10 on x with maxDistance 4, the factor is 0.4 and the result is 4. A negative
    // maxDistance steps away from the target.
    return from + way * (maxDistance / distance);
}

// t is not clamped: Lerp(2, 6, 0.25) is 3, while t = 1.5 overshoots to 8. Callers that need to
// stay between the ends pass t through Clamp01.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

// Blends alpha along with the colour channels, without premultiplying.
constexpr Color Lerp(Color p, Color q, float t) {
    return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

// 0xRRGGBB, as colours are written in design notes.
constexpr Color Rgb(unsigned hex, float alpha = 1.0f) {
    // 0xFF8000 gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0. Bits above the low
    // 24 are ignored; alpha comes only from its own argument.
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// Column-major 4 x 4 affine transform.
struct Mat4 {
    // Each group of four is a column, so the last group holds the translation and a final 1.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Translation(Vec3 t);
    static Mat4 Scale(Vec3 s);
    // Euler angles in degrees, applied z first, then x, then y.
    static Mat4 Rotation(Vec3 eulerDegrees);
    static Mat4 Trs(Vec3 t, Vec3 eulerDegrees, Vec3 s);

    // Inline: a frame puts many points through it.
    Vec3 TransformPoint(Vec3 p) const {
        // Treats the point as having w = 1 and never reads the bottom row, so there is no
        // perspective divide.
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    Vec3 TransformDirection(Vec3 d) const;
    // Takes the bottom row to be 0, 0, 0, 1, as the builders here leave it.
    Mat4 AffineInverse() const;
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

}  // namespace engine
