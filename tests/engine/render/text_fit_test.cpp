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

}  // namespace
}  // namespace engine
