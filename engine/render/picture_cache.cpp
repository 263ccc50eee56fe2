/*
 * Chooses which level of a picture to sample for a draw size, and keeps resampled and tinted
 * images in two stores with separate budgets. Get and Tinted follow one path: look the key up,
 * return null on a first ask, build and keep on the next. Tinted works from an already sized
 * image, so Get has to succeed first. The pointers handed out lead into a store's list, and a
 * later Keep on that store may evict their image.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

// Walks from the smallest level up: with widths 256, 128 and 64, asking for 100 gives 128 and
// asking for 300 falls through to 256. The result refers into `levels`, which must not be empty.
const PictureLevel& LevelFor(const std::vector<PictureLevel>& levels, float pixels) {
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        if (static_cast<float>(it->image.width) >= pixels) return *it;
    }
    return levels.front();
}

// Into a rect of other proportions the frame keeps the size it has when the picture fills the smaller side.
PictureFit FitFor(const std::vector<PictureLevel>& levels, int width, int height) {
    const PictureLevel& largest = levels.front();
    const bool sliced = largest.border > 0 && width != height;
    const int across = sliced ? std::min(width, height) : std::max(width, height);
    const PictureLevel& level = LevelFor(levels, static_cast<float>(across));
    // The subtraction gives an index only because LevelFor returns an element of this same vector.
    PictureFit fit{static_cast<std::size_t>(&level - levels.data()), 0, 0};
    if (sliced) {
        fit.sourceBorder = level.border;
        // A largest level 256 wide with border 64, drawn at 200 x 40, gives 40 * 64 / 256 = 10
        // pixels.
        fit.destBorder = static_cast<int>(std::lround(static_cast<float>(across) * static_cast<float>(largest.border) /
                                                      static_cast<float>(largest.image.width)));
    }
    return fit;
}

std::size_t PictureCache::KeyHash::operator()(const Key& k) const {
    return std::hash<const void*>{}(k.owner) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
           (static_cast<std::size_t>(k.height) * 19349663u) ^ (static_cast<std::size_t>(k.tint) * 83492791u);
}

namespace {

// Tinted copies of the resampled pictures: about one full screen's worth.
constexpr std::size_t kTintedPixelBudget = 1u << 19;
// Sizes and tints asked for once, noted until this many are.
constexpr std::size_t kAsksNoted = 4096;

}  // namespace

// The braces fill Kept in its declaration order, so reordering its fields means reordering these.
PictureCache::PictureCache(std::size_t pixelBudget)
    : sized_{pixelBudget, kAsksNoted, 0, {}, {}, {}}, tinted_{kTintedPixelBudget, kAsksNoted, 0, {}, {}, {}} {}

const PixelImage* PictureCache::Kept::Find(const Key& key) {
    const auto it = index.find(key);
    if (it == index.end()) return nullptr;
    // Splicing moves the node without invalidating iterators, so `index` stays correct.
    entries.splice(entries.begin(), entries, it->second);
    return &entries.front().second;
}

bool PictureCache::Kept::AskedAgain(const Key& key) {
    // A full set is dropped whole, unless this key is in it: clearing then would lose its first
    // ask.
    if (asked.size() >= noted && asked.find(key) == asked.end()) asked.clear();
    if (asked.insert(key).second) return false;
    // Once evicted, the key needs two asks again.
    asked.erase(key);
    return true;
}

const PixelImage& PictureCache::Kept::Keep(const Key& key, PixelImage image) {
    // Counted before the move, which may empty `image`.
    pixels += image.pixels.size();
    entries.emplace_front(key, std::move(image));
    // Callers reach this only after Find missed, so the key is new here.
    index.emplace(key, entries.begin());
    while (pixels > budget && entries.size() > 1) {
        pixels -= entries.back().second.pixels.size();
        // Erased first, since the key is read from the entry being popped.
        index.erase(entries.back().first);
        entries.pop_back();
    }
    return entries.front().second;
}

const PixelImage* PictureCache::Tinted(const void* owner, const PixelImage& sized, Tint tint) {
    const Key key{owner, sized.width, sized.height,
                  std::uint32_t{tint.r} | std::uint32_t{tint.g} << 8 | std::uint32_t{tint.b} << 16 |
                      std::uint32_t{tint.a} << 24};
    if (const PixelImage* kept = tinted_.Find(key)) return kept;
    // Larger than the whole budget: never kept, so it pushes nothing out.
    if (!tinted_.AskedAgain(key) || sized.pixels.size() > tinted_.budget) return nullptr;
    // Qualified because the member function hides the free one of the same name.
    return &tinted_.Keep(key, engine::Tinted(sized, tint));
}

const PixelImage* PictureCache::Get(const void* owner, const std::vector<PictureLevel>& levels, int width, int height) {
    const Key key{owner, width, height, 0};
    if (const PixelImage* kept = sized_.Find(key)) return kept;
    if (!sized_.AskedAgain(key)) return nullptr;
    const PictureFit fit = FitFor(levels, width, height);
    return &sized_.Keep(key, Resample(levels[fit.level].image, width, height, fit.sourceBorder, fit.destBorder));
}

}  // namespace engine
