#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/render/letterbox.h"

namespace engine {

// What one drawable put on the frame: the pixels it may have touched, as a few rects (its parts) and their bounds,
// and a digest of every primitive it drew with their parameters, so two equal digests draw the same pixels.
struct DrawRecord {
    const void* owner = nullptr;
    PixelRect bounds;
    std::uint64_t digest = 0;
    std::uint32_t firstPart = 0, parts = 0;  // in its frame's list; none stands for the bounds whole
};

// A frame's drawables in the order drawn, and the parts they touched.
struct DrawList {
    std::vector<DrawRecord> records;
    std::vector<PixelRect> parts;
};

// One multiply a value: each step is one-to-one in both the digest and the value, so a change to any single
// value always changes the digest.
inline std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
    return (std::rotl(digest, 5) ^ value) * 0x9e3779b97f4a7c15ull;
}
PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersection(const PixelRect& a, const PixelRect& b);
bool Empty(const PixelRect& r);
// The whole pixels a shape spanning these pixel coordinates may touch, its smooth edges included.
PixelRect Around(float left, float top, float right, float bottom);

// The pixels to redraw from one frame to the next: the old and new parts of every drawable that appeared,
// vanished or drew anything differently, rounded out to tiles of kDamageTile pixels within the screen. They come
// as disjoint rects, top to bottom and left to right in each band of rows, a band's rects all of its height. The
// whole screen once they would cover more than `fullShare` of it, since one pass over everything then costs less.
constexpr int kDamageTile = 8;
std::vector<PixelRect> Damage(const DrawList& before, const DrawList& after, const PixelRect& screen, float fullShare);

}  // namespace engine
