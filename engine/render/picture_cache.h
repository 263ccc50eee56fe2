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
    explicit PictureCache(std::size_t pixelBudget);

    // The picture resampled to width x height once it is asked for at that size a second time; null before, so a
    // size that changes every frame (a pop, a pulse) is sampled straight into the frame and kept nowhere, while
    // one an animation comes back to is kept. `levels` largest first, never empty, the one FitFor names with its
    // pixels; `owner` tells pictures apart.
    const PixelImage* Get(const void* owner, const std::vector<PictureLevel>& levels, int width, int height);
    // The picture Get gave as `sized`, tinted, once it is drawn with that tint a second time; null before, so a
    // tint that changes every frame (a fade) is applied while compositing and kept nowhere. The least recently
    // used tinted copies go once they pass their own budget, so those of the moment stay.
    const PixelImage* Tinted(const void* owner, const PixelImage& sized, Tint tint);
    std::size_t pixels() const { return sized_.pixels; }

private:
    struct Key {
        const void* owner;
        int width, height;
        std::uint32_t tint;  // 0 for the untinted copy
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Images kept most recently used first, the least recently used going once they pass the budget; and the keys
    // asked for once, not yet kept, up to `noted` of them.
    struct Kept {
        using Entry = std::pair<Key, PixelImage>;
        std::size_t budget, noted;
        std::size_t pixels = 0;
        std::list<Entry> entries;
        std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
        std::unordered_set<Key, KeyHash> asked;

        const PixelImage* Find(const Key& key);
        // Notes the ask; true when the key was asked for before.
        bool AskedAgain(const Key& key);
        // The newest stays even when it alone passes the budget.
        const PixelImage& Keep(const Key& key, PixelImage image);
    };

    Kept sized_, tinted_;
};

// The smallest level at least `pixels` across, or the largest.
const PictureLevel& LevelFor(const std::vector<PictureLevel>& levels, float pixels);
// How a picture drawn at width x height is sampled.
PictureFit FitFor(const std::vector<PictureLevel>& levels, int width, int height);

}  // namespace engine
