#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace engine {
namespace {

// Widened before multiplying, so the product of two large sides does not overflow an int.
long long Area(const PixelRect& r) { return static_cast<long long>(r.width) * r.height; }

constexpr long long kTilePixels = kDamageTile * kDamageTile;
// One rect more costs about what this many pixels more do: every drawable over it is set up again there, clipped
// and walked (measured on the flying tokens of a move, many small rects).
constexpr long long kRectCost = 1024;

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

    // Bands of tile rows, each drawn as the runs of the tiles marked in any of its rows. A row joins the band above
    // when the tiles that adds unmarked cost less than the rects it would take on its own; within a band, runs a
    // short gap apart are one rect.
    std::vector<PixelRect> Rects() const {
        std::vector<PixelRect> rects;
        const auto width = static_cast<std::size_t>(endColumn - firstColumn);
        std::vector<std::uint8_t> band(width), joined(width);
        int bandTop = firstRow, bandRows = 0;
        long long bandTiles = 0;  // marked in the band's union
        int bandRuns = 0;
        // Marks are 0 or 1: a run starts wherever one is above the one before it, which the compiler does in bulk.
        const auto tilesAndRuns = [&](const std::uint8_t* m) {
            int tiles = m[0], runs = m[0];
            for (std::size_t i = 1; i < width; ++i) {
                tiles += m[i];
                runs += m[i] > m[i - 1] ? 1 : 0;
            }
            return std::pair{static_cast<long long>(tiles), runs};
        };
        const auto emit = [&] {
            if (bandRows == 0) return;
            const int y = screen.y + bandTop * kDamageTile, height = bandRows * kDamageTile;
            // A gap this many tiles wide costs less drawn over than drawn around.
            const auto bridged = static_cast<std::size_t>(kRectCost / (static_cast<long long>(bandRows) * kTilePixels));
            for (std::size_t i = 0; i < width;) {
                if (band[i] == 0) {
                    ++i;
                    continue;
                }
                const std::size_t from = i;
                std::size_t to = i;
                while (i < width) {
                    while (i < width && band[i] != 0) ++i;
                    to = i;
                    std::size_t gap = i;
                    while (gap < width && band[gap] == 0) ++gap;
                    if (gap == width || gap - i > bridged) break;
                    i = gap;
                }
                const int x = screen.x + (firstColumn + static_cast<int>(from)) * kDamageTile;
                rects.push_back(Intersection({x, y, static_cast<int>(to - from) * kDamageTile, height}, around));
            }
            bandRows = 0;
        };
        for (int row = firstRow; row < endRow; ++row) {
            const std::uint8_t* line = marked.data() + static_cast<std::ptrdiff_t>(row) * columns + firstColumn;
            const auto [tiles, runs] = tilesAndRuns(line);
            if (tiles == 0) {
                emit();
                continue;
            }
            if (bandRows > 0) {
                for (std::size_t i = 0; i < width; ++i) joined[i] = band[i] | line[i];
                const auto [union_, unionRuns] = tilesAndRuns(joined.data());
                // What joining draws that neither draws now: the new columns down the band, and this row's gaps.
                const long long waste = (union_ - bandTiles) * bandRows + (union_ - tiles);
                if (waste * kTilePixels + static_cast<long long>(unionRuns - bandRuns) * kRectCost <=
                    static_cast<long long>(runs) * kRectCost) {
                    band.swap(joined);
                    bandTiles = union_, bandRuns = unionRuns;
                    ++bandRows;
                    continue;
                }
                emit();
            }
            std::copy_n(line, width, band.begin());
            bandTop = row, bandRows = 1, bandTiles = tiles, bandRuns = runs;
        }
        emit();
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

// Pads by a pixel on each side: 2.3 to 4.6 gives x = 1 and width 5 + 2 - 1 = 6, so pixels 1 to 6.
PixelRect Around(float left, float top, float right, float bottom) {
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 2 - x, static_cast<int>(std::ceil(bottom)) + 2 - y};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    // An empty rect adds nothing, wherever it lies; without this its position would stretch the
    // result. It also lets a default rect start a running union.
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
