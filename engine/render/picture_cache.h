#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/compositor.h"

namespace engine {

// One size of a picture; a picture keeps several, each half the one before.
struct PictureLevel {
    PixelImage image;
    int border = 0;  // frame kept unstretched when drawn into a rect of other proportions
};

// How a picture drawn at a size is sampled: from which level, and the frame of it kept unstretched at each end.
struct PictureFit {
    std::size_t level = 0;
    int sourceBorder = 0, destBorder = 0;
};

// Pictures resampled to the exact pixel size they are drawn at, so each draw is a plain composite. The least
// recently used go once the kept pixels pass the budget.
class PictureCache {
public:
    explicit PictureCache(std::size_t pixelBudget) : budget_(pixelBudget) {}

    // The picture resampled to width x height once it is asked for at that size a second time; null before, so a
    // size that changes every frame (a pop, a pulse) is sampled straight into the frame and kept nowhere, while
    // one an animation comes back to is kept. `levels` largest first, never empty, the one FitFor names with its
    // pixels; `owner` tells pictures apart.
    const PixelImage* Get(const void* owner, const std::vector<PictureLevel>& levels, int width, int height);
    // The picture Get gave as `sized`, tinted, once it is drawn with that tint a second time; null before, so a
    // tint that changes every frame (a fade) is applied while compositing and kept nowhere.
    const PixelImage* Tinted(const void* owner, const PixelImage& sized, Tint tint);
    std::size_t pixels() const { return pixels_; }

private:
    struct Key {
        const void* owner;
        int width, height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    using Entry = std::pair<Key, PixelImage>;

    std::size_t budget_;
    std::size_t pixels_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_set<Key, KeyHash> asked_;  // sizes asked for once, not yet kept

    struct TintKey {
        const void* owner;
        int width, height;
        std::uint32_t tint;
        friend bool operator==(const TintKey&, const TintKey&) = default;
    };
    struct TintKeyHash {
        std::size_t operator()(const TintKey& k) const;
    };
    struct TintedEntry {
        bool seen = false;
        PixelImage image;
    };
    std::size_t tintedPixels_ = 0;
    std::unordered_map<TintKey, TintedEntry, TintKeyHash> tinted_;
};

// The smallest level at least `pixels` across, or the largest.
const PictureLevel& LevelFor(const std::vector<PictureLevel>& levels, float pixels);
// How a picture drawn at width x height is sampled.
PictureFit FitFor(const std::vector<PictureLevel>& levels, int width, int height);

}  // namespace engine
