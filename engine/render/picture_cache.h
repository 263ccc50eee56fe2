#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>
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

// A copy of a picture at the size it is drawn, maybe with its tint.
struct SizedCopy {
    const PixelImage* image = nullptr;  // null: none kept
    bool tinted = false;                // the tint is in the copy: composited untinted
};

// Pictures resampled to the exact pixel size they are drawn at, and tinted, so each draw is a plain composite.
// Copies are kept only while their pictures are on screen: one not seen for a few frames (a screen left behind)
// goes, and the least recently seen go once the kept pixels pass the budget. None is larger than `largestCopy`
// pixels: a larger picture is sampled straight into the frame, and only where it is redrawn.
class PictureCache {
public:
    PictureCache(std::size_t pixelBudget, std::size_t largestCopy) : budget_(pixelBudget), largest_(largestCopy) {}

    // The picture resampled to width x height and tinted, once it is drawn so a second time; before, its untinted
    // copy at that size when one is kept, else none, so a size or a tint that changes every frame (a pop, a fade)
    // is sampled or tinted straight into the frame and kept nowhere, while one an animation comes back to is kept.
    // `levels` largest first, never empty, the one FitFor names with its pixels; `owner` tells pictures apart.
    SizedCopy Get(const void* owner, const std::vector<PictureLevel>& levels, int width, int height, Tint tint);
    // The picture is on screen at that size and tint this frame, drawn again or not: its copies stay.
    void See(const void* owner, int width, int height, Tint tint);
    // The frame is done: copies not seen in the last few frames go.
    void EndFrame();
    std::size_t pixels() const { return pixels_; }

private:
    struct Key {
        const void* owner;
        int width, height;
        std::uint32_t tint;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        PixelImage image;
        std::uint64_t seen;  // the frame it was last on screen
    };
    // The copy under the key, now seen; null when none is kept.
    const PixelImage* Find(const Key& key);
    // True once the key has been asked for before; notes it otherwise.
    bool AskedBefore(const Key& key);
    const PixelImage* Keep(const Key& key, PixelImage image);
    void DropLast();

    std::size_t budget_;
    std::size_t largest_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 0;
    std::list<Entry> entries_;  // most recently seen first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_set<Key, KeyHash> asked_;  // sizes and tints asked for once, not yet kept
};

// The smallest level at least `pixels` across, or the largest.
const PictureLevel& LevelFor(const std::vector<PictureLevel>& levels, float pixels);
// How a picture drawn at width x height is sampled.
PictureFit FitFor(const std::vector<PictureLevel>& levels, int width, int height);

}  // namespace engine
