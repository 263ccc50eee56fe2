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

// The letters the five languages add to English, and the narrow space French groups thousands with, are in the
// fonts both draw with: each draws as itself, not as the box a missing glyph draws.
TEST_F(TextRasterTest, DrawsTheAccentedLettersOfEveryLanguage) {
    const TextKey missing{"\U0010FFFD", 40, false, 0, TextAlign::Center};
    for (TextRaster* raster : {static_cast<TextRaster*>(sdl.get()), static_cast<TextRaster*>(stb.get())}) {
        const PixelImage box = raster->Render(missing);
        for (const char* letter : {"ç", "ß", "ñ", "à", "õ", "é", "ü", "ê", "ã", "Ç", "É", "Ü", "ò", "ì", "¡", "¿"}) {
            for (const bool bold : {false, true}) {
                const PixelImage drawn = raster->Render({letter, 40, bold, 0, TextAlign::Center});
                EXPECT_GT(drawn.width, 0) << letter;
                EXPECT_NE(drawn.pixels, box.pixels) << letter << " draws as a missing glyph";
            }
        }
        const PixelImage spaced = raster->Render({"1\u202f990", 40, false, 0, TextAlign::Center});
        const PixelImage plain = raster->Render({"1990", 40, false, 0, TextAlign::Center});
        EXPECT_GT(spaced.width, plain.width);
        EXPECT_NE(spaced.pixels, raster->Render({"1\U0010FFFD990", 40, false, 0, TextAlign::Center}).pixels);
    }
}

// Over a long paragraph at every size a screen uses and several wraps, nearly every box is the desktop's: a
// word that ends on the wrap's last pixel may break otherwise, as FreeType's hinted glyphs reach a pixel less.
TEST_F(TextRasterTest, WrapsAParagraphWhereTheDesktopDoes) {
    int same = 0, all = 0;
    for (int px = 16; px <= 90; ++px) {
        for (const int wrap : {0, 300, 700}) {
            const TextKey key{"Every stone has two faces. Tap a stone to turn it over. Turn a stone next to two or "
                              "more of its new colour, and the group blasts.",
                              px, px % 2 == 0, wrap, TextAlign::Center};
            const PixelImage desktop = sdl->Render(key), browser = stb->Render(key);
            same += desktop.width == browser.width && desktop.height == browser.height;
            ++all;
        }
    }
    EXPECT_GE(same * 100, all * 95) << same << " of " << all;
}

TEST_F(TextRasterTest, EmptyTextAndBrokenUtf8) {
    EXPECT_TRUE(stb->Render({"", 30, false, 0, TextAlign::Center}).pixels.empty());
    // A stray byte draws as one replacement mark, not as nothing and not past the string.
    const PixelImage broken = stb->Render({"a\xff", 30, false, 0, TextAlign::Left});
    EXPECT_GT(broken.width, stb->Render({"a", 30, false, 0, TextAlign::Left}).width);
}

}  // namespace
}  // namespace engine
