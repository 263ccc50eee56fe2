#include "engine/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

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
    PictureFit fit{static_cast<std::size_t>(&level - levels.data()), 0, 0};
    if (sliced) {
        fit.sourceBorder = level.border;
        fit.destBorder = static_cast<int>(std::lround(static_cast<float>(across) * static_cast<float>(largest.border) /
                                                      static_cast<float>(largest.image.width)));
    }
    return fit;
}

std::size_t PictureCache::KeyHash::operator()(const Key& k) const {
    return std::hash<const void*>{}(k.owner) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
           (static_cast<std::size_t>(k.height) * 19349663u);
}

namespace {

// Tinted copies of the resampled pictures: about one full screen's worth, and as many tints noted but not yet kept.
constexpr std::size_t kTintedPixelBudget = 1u << 19;
constexpr std::size_t kTintsNoted = 4096;
// Sizes asked for once, noted until this many are.
constexpr std::size_t kSizesNoted = 4096;

}  // namespace

std::size_t PictureCache::TintKeyHash::operator()(const TintKey& k) const {
    return std::hash<const void*>{}(k.owner) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
           (static_cast<std::size_t>(k.height) * 19349663u) ^ (static_cast<std::size_t>(k.tint) * 83492791u);
}

const PixelImage* PictureCache::Tinted(const void* owner, const PixelImage& sized, Tint tint) {
    const TintKey key{owner, sized.width, sized.height,
                      std::uint32_t{tint.r} | std::uint32_t{tint.g} << 8 | std::uint32_t{tint.b} << 16 |
                          std::uint32_t{tint.a} << 24};
    if (tinted_.size() >= kTintsNoted && tinted_.find(key) == tinted_.end()) {
        tinted_.clear();
        tintedPixels_ = 0;
    }
    TintedEntry& entry = tinted_[key];
    if (!entry.image.pixels.empty()) return &entry.image;
    if (!entry.seen) {
        entry.seen = true;
        return nullptr;
    }
    if (tintedPixels_ + sized.pixels.size() > kTintedPixelBudget) return nullptr;
    entry.image = engine::Tinted(sized, tint);
    tintedPixels_ += entry.image.pixels.size();
    return &entry.image;
}

const PixelImage* PictureCache::Get(const void* owner, const std::vector<PictureLevel>& levels, int width, int height) {
    const Key key{owner, width, height};
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return &entries_.front().second;
    }
    if (asked_.size() >= kSizesNoted && asked_.find(key) == asked_.end()) asked_.clear();
    if (asked_.insert(key).second) return nullptr;
    asked_.erase(key);
    const PictureFit fit = FitFor(levels, width, height);
    entries_.emplace_front(key, Resample(levels[fit.level].image, width, height, fit.sourceBorder, fit.destBorder));
    index_.emplace(key, entries_.begin());
    pixels_ += entries_.front().second.pixels.size();
    // The newest stays even when it alone passes the budget.
    while (pixels_ > budget_ && entries_.size() > 1) {
        pixels_ -= entries_.back().second.pixels.size();
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    return &entries_.front().second;
}

}  // namespace engine
