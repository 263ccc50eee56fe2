#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/font_lookup.h"
#include "engine/render/sdl_text.h"
#include "engine/render/stb_text.h"

namespace engine {
namespace {

// The browser's text against the desktop's: the same box for the same key, so layouts match.
class TextRasterTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const auto files = FindFontFiles({"sans-serif", "sans-serif:bold"}, {}, error);
        ASSERT_EQ(files.size(), 2u) << error;
        sdl = std::make_unique<SdlText>(files[0], files[1]);
        stb = StbText::Create(files[0], files[1], error);
        ASSERT_TRUE(stb) << error;
    }
    std::unique_ptr<SdlText> sdl;
    std::unique_ptr<StbText> stb;
};

// Heights to the pixel and widths within one (advances rounded a little differently), wrapped lines broken
// at the same spaces, so a text's box and place on screen agree.
TEST_F(TextRasterTest, MakesTheBoxTheDesktopMakes) {
    const TextKey keys[] = {
        {"Every stone has two faces. Tap a stone to turn it over.", 30, false, 500, TextAlign::Center},
        {"Welcome!", 40, true, 0, TextAlign::Center},
        {"Tap to continue", 28, false, 0, TextAlign::Center},
        {"AVAWAY Ty", 60, false, 0, TextAlign::Center},
        {"Short", 30, false, 500, TextAlign::Left},
        {"Coins: 1,250  Lives 5/5", 36, true, 0, TextAlign::Right},
        {"One\nTwo lines", 24, false, 0, TextAlign::Left},
        {"Ünïcødé – ★", 32, false, 0, TextAlign::Center},
    };
    for (const TextKey& key : keys) {
        const PixelImage desktop = sdl->Render(key), browser = stb->Render(key);
        EXPECT_EQ(browser.height, desktop.height) << key.text;
        EXPECT_NEAR(browser.width, desktop.width, 1) << key.text;
    }
}

TEST_F(TextRasterTest, EmptyTextAndBrokenUtf8) {
    EXPECT_TRUE(stb->Render({"", 30, false, 0, TextAlign::Center}).pixels.empty());
    // A stray byte draws as one replacement mark, not as nothing and not past the string.
    const PixelImage broken = stb->Render({"a\xff", 30, false, 0, TextAlign::Left});
    EXPECT_GT(broken.width, stb->Render({"a", 30, false, 0, TextAlign::Left}).width);
}

}  // namespace
}  // namespace engine
