#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/font_lookup.h"
#include "engine/render/sdl_text.h"
#include "engine/render/text_cache.h"

namespace engine {
namespace {

// A text keeps its size where its lines fit its box, and is made smaller, never below kMinTextScale of it, where a
// longer language's would not; a single word is never broken over two lines.
TEST(TextFit, ALongerTextIsDrawnSmallerToKeepItsLinesInItsBox) {
    std::string error;
    const auto files = FindFontFiles({"sans-serif", "sans-serif:bold"}, {}, error);
    ASSERT_EQ(files.size(), 2u) << error;
    SdlText raster(files[0], files[1]);
    TextCache texts(raster, 64);
    struct Case {
        const char* name;
        std::string text;
        int width, height;
        bool smaller;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"fits at its size", "Refill all your lives", 760, 80, false, true},
        {"two lines in a box for two", "Refill all your lives", 300, 130, false, true},
        {"two lines in a box for one", "Refill all your lives now", 400, 80, true, true},
        {"one line in a shorter box", "Play", 300, 30, false, true},
        {"a word wider than its box", "Einsammeln", 260, 130, true, true},
        {"far too long", "A text far too long for a box so small that it can never fit at all", 200, 60, true, false},
    };
    for (const Case& c : cases) {
        const FittedText fitted = FitText(texts, {c.text, 48, true, c.width, TextAlign::Center}, c.height);
        ASSERT_NE(fitted.picture, nullptr) << c.name;
        EXPECT_EQ(fitted.pixelSize < 48, c.smaller) << c.name << ": " << fitted.pixelSize;
        EXPECT_EQ(fitted.fits, c.fits) << c.name;
        EXPECT_GE(fitted.pixelSize, 48 * kMinTextScale - 1) << c.name;
        if (c.fits && c.smaller) {
            EXPECT_LE(fitted.picture->height, c.height) << c.name;
        }
    }
}

// One face of each font serves every size: a text set after others of other sizes is the one a face opened at its
// own size sets.
TEST(FontSet, SetsEachSizeAsAFaceOpenedAtIt) {
    std::string error;
    const auto files = FindFontFiles({"sans-serif", "sans-serif:bold"}, {}, error);
    ASSERT_EQ(files.size(), 2u) << error;
    SdlText shared(files[0], files[1]);
    const TextKey keys[] = {{"Level 12", 48, true, 400, TextAlign::Center},
                            {"New missions in", 20, false, 300, TextAlign::Left},
                            {"Refill all your lives", 33, true, 200, TextAlign::Right},
                            {"Level 12", 30, true, 400, TextAlign::Center}};
    for (const TextKey& key : keys) {
        SdlText fresh(files[0], files[1]);
        const PixelImage set = shared.Render(key), opened = fresh.Render(key);
        EXPECT_EQ(set.width, opened.width) << key.text << " at " << key.pixelSize;
        EXPECT_EQ(set.pixels, opened.pixels) << key.text << " at " << key.pixelSize;
    }
    EXPECT_EQ(shared.fonts().Get(12, false, error), shared.fonts().Get(40, false, error));
}

// A text asked for every frame is laid out once; one a few frames unasked, gone from the screen, is let go and
// laid out again when it comes back.
TEST(TextCache, LetsGoOfTextsNoLongerAskedFor) {
    struct Counting final : TextRaster {
        int renders = 0;
        PixelImage Render(const TextKey& key) override {
            ++renders;
            return {static_cast<int>(key.text.size()), 1, std::vector<std::uint32_t>(key.text.size(), ~0u)};
        }
    } raster;
    TextCache texts(raster, 64);
    const TextKey shown{"Play", 40}, left{"Settings", 40};
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_NE(texts.Get(shown), nullptr);
        if (frame < 3) texts.Get(left);
        texts.EndFrame();
    }
    EXPECT_EQ(raster.renders, 2);
    EXPECT_EQ(texts.size(), 1u);
    texts.Get(left);
    EXPECT_EQ(raster.renders, 3);
}

}  // namespace
}  // namespace engine
