#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace engine {
namespace {

// Redrawing a rect costs a pass over the scene's drawables: beyond this many, close ones are joined.
constexpr std::size_t kMaxRects = 8;

long long Area(const PixelRect& r) { return static_cast<long long>(r.width) * r.height; }

// Two rects whose bounding rect is no larger than both together become it (drawing overlaps twice is right,
// only slower), then the pair whose join adds the least until few are left.
void Merge(std::vector<PixelRect>& rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                if (Area(Union(rects[i], rects[j])) > Area(rects[i]) + Area(rects[j])) continue;
                rects[i] = Union(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
        if (!joined && rects.size() > kMaxRects) {
            std::size_t bestI = 0, bestJ = 1;
            long long bestCost = -1;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    const long long cost = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                    if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
                }
            }
            rects[bestI] = Union(rects[bestI], rects[bestJ]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
            joined = true;
        }
    }
}

}  // namespace

bool Empty(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }

PixelRect Around(float left, float top, float right, float bottom) {
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 2 - x, static_cast<int>(std::ceil(bottom)) + 2 - y};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

std::vector<PixelRect> Damage(const std::vector<DrawRecord>& before, const std::vector<DrawRecord>& after,
                              const PixelRect& screen, float fullShare) {
    std::vector<PixelRect> rects;
    const auto add = [&](const PixelRect& r) {
        const PixelRect kept = Intersection(r, screen);
        if (!Empty(kept)) rects.push_back(kept);
    };
    const auto compare = [&](const DrawRecord& was, const DrawRecord& now) {
        if (was.digest != now.digest || !(was.bounds == now.bounds)) {
            add(was.bounds);
            add(now.bounds);
        }
    };
    // Most frames walk the same drawables in the same order: those are paired in place, the rest by owner.
    std::size_t same = 0;
    while (same < before.size() && same < after.size() && before[same].owner == after[same].owner) {
        compare(before[same], after[same]);
        ++same;
    }
    std::unordered_map<const void*, const DrawRecord*> old;
    old.reserve(before.size() - same);
    for (std::size_t i = same; i < before.size(); ++i) old.emplace(before[i].owner, &before[i]);
    for (std::size_t i = same; i < after.size(); ++i) {
        const DrawRecord& now = after[i];
        const auto found = old.find(now.owner);
        if (found == old.end()) {
            add(now.bounds);
            continue;
        }
        compare(*found->second, now);
        old.erase(found);
    }
    for (const auto& [owner, was] : old) add(was->bounds);
    Merge(rects);
    long long covered = 0;
    for (const PixelRect& r : rects) covered += Area(r);
    if (static_cast<double>(covered) > fullShare * static_cast<double>(Area(screen))) return {screen};
    return rects;
}

}  // namespace engine
