/*
 * Builds, multiplies and inverts the column-major transforms, where element (row, col) is m[col *
 * 4 + row] and the translation sits in m[12] to m[14]. Each builder starts from the identity and
 * fills in only what differs. In a product a * b, b acts on a point first.
 */
#include "engine/core/math.h"

namespace engine {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Mat4 Mat4::Rotation(Vec3 e) {
    const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    Mat4 rx, ry, rz;
    rx.m[5] = cx;
    rx.m[6] = sx;
    rx.m[9] = -sx;
    rx.m[10] = cx;
    ry.m[0] = cy;
    ry.m[2] = -sy;
    ry.m[8] = sy;
    ry.m[10] = cy;
    rz.m[0] = cz;
    rz.m[1] = sz;
    rz.m[4] = -sz;
    rz.m[5] = cz;
    return ry * rx * rz;
}

// Scales first, then rotates, then moves, so the translation is neither scaled nor turned.
Mat4 Mat4::Trs(Vec3 t, Vec3 e, Vec3 s) { return Translation(t) * Rotation(e) * Scale(s); }

// Leaves out the translation. Scale still applies, so a unit direction may not stay one.
Vec3 Mat4::TransformDirection(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Mat4 Mat4::AffineInverse() const {
    // Inverse of the upper 3 x 3 by cofactors, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const float co0 = e * i - f * h, co1 = -(d * i - f * g), co2 = d * h - e * g;
    const float det = a * co0 + b * co1 + c * co2;
    // A singular matrix, such as one with a zero scale axis, gives zeros in the 3 x 3 part and
    // translation, so it sends every point to the origin instead of dividing by zero.
    const float inv = det != 0 ? 1.0f / det : 0.0f;
    Mat4 r;
    r.m[0] = co0 * inv;
    r.m[4] = -(b * i - c * h) * inv;
    r.m[8] = (b * f - c * e) * inv;
    r.m[1] = co1 * inv;
    r.m[5] = (a * i - c * g) * inv;
    r.m[9] = -(a * f - c * d) * inv;
    r.m[2] = co2 * inv;
    r.m[6] = -(a * h - b * g) * inv;
    r.m[10] = (a * e - b * d) * inv;
    // Undoing p * S + t needs -t passed through the inverted 3 x 3. With scale 2 and x translation
    // 6, the inverse has scale 0.5 and translation -3.
    const Vec3 t = r.TransformDirection({m[12], m[13], m[14]});
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

}  // namespace engine
