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

namespace {

// Frames a copy stays unseen before it goes: an item redrawn now and then, under something moving past, keeps its
// copy, while a screen left behind lets go of its copies at once.
constexpr std::uint64_t kUnseenFrames = 10;
// Sizes and tints asked for once, noted until this many are.
constexpr std::size_t kAskedNoted = 4096;

std::uint32_t TintBits(Tint t) {
    return std::uint32_t{t.r} | std::uint32_t{t.g} << 8 | std::uint32_t{t.b} << 16 | std::uint32_t{t.a} << 24;
}

// White and opaque: what an untinted copy is noted with.
constexpr std::uint32_t kUntinted = 0xffffffffu;

}  // namespace

std::size_t PictureCache::KeyHash::operator()(const Key& k) const {
    return std::hash<const void*>{}(k.owner) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
           (static_cast<std::size_t>(k.height) * 19349663u) ^ (static_cast<std::size_t>(k.tint) * 83492791u);
}

const PixelImage* PictureCache::Find(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->seen = frame_;
    return &it->second->image;
}

bool PictureCache::AskedBefore(const Key& key) {
    if (asked_.size() >= kAskedNoted && asked_.find(key) == asked_.end()) asked_.clear();
    if (asked_.insert(key).second) return false;
    asked_.erase(key);
    return true;
}

const PixelImage* PictureCache::Keep(const Key& key, PixelImage image) {
    pixels_ += image.pixels.size();
    entries_.push_front({key, std::move(image), frame_});
    index_.emplace(key, entries_.begin());
    // The newest stays even when it alone passes the budget.
    while (pixels_ > budget_ && entries_.size() > 1) DropLast();
    return &entries_.front().image;
}

void PictureCache::DropLast() {
    pixels_ -= entries_.back().image.pixels.size();
    index_.erase(entries_.back().key);
    entries_.pop_back();
}

SizedCopy PictureCache::Get(const void* owner, const std::vector<PictureLevel>& levels, int width, int height,
                            Tint tint) {
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > largest_) return {};
    const Key drawn{owner, width, height, TintBits(tint)};
    if (const PixelImage* kept = Find(drawn)) return {kept, true};
    const PixelImage* untinted = IsTinted(tint) ? Find({owner, width, height, kUntinted}) : nullptr;
    if (!AskedBefore(drawn)) return {untinted, false};
    if (untinted != nullptr) return {Keep(drawn, engine::Tinted(*untinted, tint)), true};
    const PictureFit fit = FitFor(levels, width, height);
    PixelImage sized = Resample(levels[fit.level].image, width, height, fit.sourceBorder, fit.destBorder);
    return {Keep(drawn, IsTinted(tint) ? engine::Tinted(sized, tint) : std::move(sized)), true};
}

void PictureCache::See(const void* owner, int width, int height, Tint tint) {
    if (index_.empty()) return;
    Find({owner, width, height, TintBits(tint)});
    if (IsTinted(tint)) Find({owner, width, height, kUntinted});
}

void PictureCache::EndFrame() {
    while (!entries_.empty() && entries_.back().seen + kUnseenFrames < frame_) DropLast();
    ++frame_;
}

}  // namespace engine
