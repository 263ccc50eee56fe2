#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace engine {
namespace {

long long Area(const PixelRect& r) { return static_cast<long long>(r.width) * r.height; }

// Which tiles of the screen are to be redrawn, a byte each, row by row.
struct Tiles {
    PixelRect screen;
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> marked;
    long long count = 0;
    int firstRow = 0, endRow = 0, firstColumn = 0, endColumn = 0;  // around what is marked
    PixelRect around;  // the marked pixels' bounds: no rect reaches past them

    explicit Tiles(const PixelRect& s)
        : screen(s),
          columns((s.width + kDamageTile - 1) / kDamageTile),
          rows((s.height + kDamageTile - 1) / kDamageTile),
          marked(static_cast<std::size_t>(std::max(columns * rows, 0))) {}

    void Mark(const PixelRect& r) {
        const PixelRect kept = Intersection(r, screen);
        if (Empty(kept)) return;
        around = Union(around, kept);
        const int left = (kept.x - screen.x) / kDamageTile, right = (kept.x + kept.width - 1 - screen.x) / kDamageTile;
        const int top = (kept.y - screen.y) / kDamageTile, bottom = (kept.y + kept.height - 1 - screen.y) / kDamageTile;
        if (count == 0) firstRow = top, endRow = bottom + 1, firstColumn = left, endColumn = right + 1;
        firstRow = std::min(firstRow, top), endRow = std::max(endRow, bottom + 1);
        firstColumn = std::min(firstColumn, left), endColumn = std::max(endColumn, right + 1);
        for (int row = top; row <= bottom; ++row) {
            std::uint8_t* line = marked.data() + static_cast<std::ptrdiff_t>(row) * columns;
            for (int column = left; column <= right; ++column) {
                count += line[column] == 0;
                line[column] = 1;
            }
        }
    }

    // Runs of marked tiles in each row; rows whose runs match the row above make one band with it.
    std::vector<PixelRect> Rects() const {
        std::vector<PixelRect> rects;
        std::size_t band = 0;  // where the band above begins in `rects`
        for (int row = firstRow; row < endRow; ++row) {
            const std::uint8_t* line = marked.data() + static_cast<std::ptrdiff_t>(row) * columns;
            const int y = screen.y + row * kDamageTile;
            const std::size_t begin = rects.size();
            for (int column = firstColumn; column < endColumn;) {
                if (line[column] == 0) {
                    ++column;
                    continue;
                }
                const int from = column;
                while (column < endColumn && line[column] != 0) ++column;
                const int x = screen.x + from * kDamageTile;
                rects.push_back(Intersection({x, y, column * kDamageTile + screen.x - x, kDamageTile}, around));
            }
            const std::size_t count = rects.size() - begin;
            const bool same = band < begin && begin - band == count && rects[band].y + rects[band].height == y &&
                              std::equal(rects.begin() + static_cast<std::ptrdiff_t>(band),
                                         rects.begin() + static_cast<std::ptrdiff_t>(begin),
                                         rects.begin() + static_cast<std::ptrdiff_t>(begin),
                                         [](const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.width == b.width; });
            if (same) {
                for (std::size_t i = band; i < begin; ++i) rects[i].height += rects[begin + (i - band)].height;
                rects.resize(begin);
            } else {
                band = begin;
            }
        }
        return rects;
    }
};

void MarkParts(Tiles& tiles, const DrawList& list, const DrawRecord& record) {
    if (record.parts == 0) {
        tiles.Mark(record.bounds);
        return;
    }
    for (std::uint32_t i = 0; i < record.parts; ++i) tiles.Mark(list.parts[record.firstPart + i]);
}

bool SameParts(const DrawList& a, const DrawRecord& ra, const DrawList& b, const DrawRecord& rb) {
    if (ra.parts != rb.parts) return false;
    for (std::uint32_t i = 0; i < ra.parts; ++i) {
        if (!(a.parts[ra.firstPart + i] == b.parts[rb.firstPart + i])) return false;
    }
    return true;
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

std::vector<PixelRect> Damage(const DrawList& before, const DrawList& after, const PixelRect& screen, float fullShare) {
    Tiles tiles(screen);
    const auto compare = [&](const DrawRecord& was, const DrawRecord& now) {
        if (was.digest != now.digest || !(was.bounds == now.bounds) || !SameParts(before, was, after, now)) {
            MarkParts(tiles, before, was);
            MarkParts(tiles, after, now);
        }
    };
    // Most frames walk the same drawables in the same order: those are paired in place, the rest by owner.
    const std::vector<DrawRecord>& old = before.records;
    const std::vector<DrawRecord>& now = after.records;
    std::size_t same = 0;
    while (same < old.size() && same < now.size() && old[same].owner == now[same].owner) {
        compare(old[same], now[same]);
        ++same;
    }
    std::unordered_map<const void*, const DrawRecord*> unpaired;
    unpaired.reserve(old.size() - same);
    for (std::size_t i = same; i < old.size(); ++i) unpaired.emplace(old[i].owner, &old[i]);
    for (std::size_t i = same; i < now.size(); ++i) {
        const auto found = unpaired.find(now[i].owner);
        if (found == unpaired.end()) {
            MarkParts(tiles, after, now[i]);
            continue;
        }
        compare(*found->second, now[i]);
        unpaired.erase(found);
    }
    for (const auto& [owner, was] : unpaired) MarkParts(tiles, before, *was);
    if (tiles.count == 0) return {};
    const long long covered = tiles.count * kDamageTile * kDamageTile;
    if (static_cast<double>(covered) > fullShare * static_cast<double>(Area(screen))) return {screen};
    return tiles.Rects();
}

}  // namespace engine
