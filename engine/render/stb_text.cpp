/*
 * Turns a string into a picture of its glyph coverage. Create loads the regular and bold faces
 * once; Render then decodes the text to code points, breaks them into lines, gives glyphs their
 * pen positions, and paints them into a coverage buffer that is widened to 32-bit pixels at the
 * end. Measuring, layout and painting share the same scale, glyph boxes and whole-pixel advances,
 * so a line breaks where its drawn width says it should.
 */
#include "engine/render/stb_text.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Code points of UTF-8 text; a broken sequence reads as one replacement character per byte.
std::vector<int> CodePoints(const std::string& text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte gets 0 and counts as broken.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        int code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text is not read past it.
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = (next & 0xc0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
            code = code << 6 | (next & 0x3f);
        }
        out.push_back(whole ? code : 0xfffd);
        // After a broken sequence the next byte is tried as a lead of its own: C3 41 reads as
        // 0xFFFD, then 'A'.
        i += whole ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

}  // namespace

// stb_truetype keeps a pointer into `data` instead of copying it, so the bytes must stay unchanged
// and in place as long as `info` is used.
struct StbText::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// Defaulted here because unique_ptr needs Face complete to destroy it, and the header only
// declares it.
StbText::StbText() = default;
StbText::~StbText() = default;

std::unique_ptr<StbText> StbText::Create(const std::string& regularPath, const std::string& boldPath,
                                         std::string& error) {
    std::unique_ptr<StbText> text(new StbText());
    // The order matters: Render takes index 1 for bold and 0 for regular.
    const std::string* paths[2] = {&regularPath, &boldPath};
    for (int i = 0; i < 2; ++i) {
        auto face = std::make_unique<Face>();
        std::ifstream in(*paths[i], std::ios::binary);
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A file that fails to open yields no bytes, so it ends here just as an empty one does.
        if (face->data.empty()) {
            error = "cannot read the font file \"" + *paths[i] + "\"";
            return nullptr;
        }
        if (stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0)) == 0) {
            error = "\"" + *paths[i] + "\" is not a font file stb_truetype reads";
            return nullptr;
        }
        text->faces_[i] = std::move(face);
    }
    return text;
}

PixelImage StbText::Render(const TextKey& key) {
    // A size below 1 would also leave no usable scale to divide by further down.
    if (key.text.empty() || key.pixelSize < 1) return {};
    const stbtt_fontinfo& font = faces_[key.bold ? 1 : 0]->info;
    // The size is the em, as SDL_ttf takes it at 72 dots an inch; advances land on whole pixels as hinted ones do.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(key.pixelSize));
    int ascentUnits = 0, descentUnits = 0, gapUnits = 0;
    stbtt_GetFontVMetrics(&font, &ascentUnits, &descentUnits, &gapUnits);
    // Descent is negative below the baseline, hence the subtraction. At scale 0.02 with ascent
    // 905, descent -212 and gap 67: ascent 19, height 23, skip 24.
    const int ascent = static_cast<int>(std::ceil(static_cast<float>(ascentUnits) * scale));
    const int height = static_cast<int>(std::ceil(static_cast<float>(ascentUnits - descentUnits) * scale));
    const int skip = static_cast<int>(std::ceil(static_cast<float>(ascentUnits - descentUnits + gapUnits) * scale));

    struct Glyph {
        int index;
        int x;  // pen position in its line
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int width = 0;
    };
    // Advances in FreeType's fixed point, rounded to whole pixels as its hinting does; no kerning, as SDL_ttf lays
    // DejaVu out.
    const int unitsPerEm = static_cast<int>(std::lround(static_cast<float>(key.pixelSize) / scale));
    // Needs 64 bits: at 512 pixels the product is already 2^31. Size 20 and an em of 1000 give
    // 83886.
    const std::int64_t fixedScale =
        (std::int64_t{key.pixelSize} * 64 * 65536 + unitsPerEm / 2) / unitsPerEm;  // 16.16, 26.6 pixels a unit
    const auto advance = [&](int glyph) {
        int units = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font, glyph, &units, &bearing);
        // With that scale, 556 units become 712 in 26.6, which rounds to 11 pixels.
        const std::int64_t scaled = (units * fixedScale + 0x8000) >> 16;  // 26.6 pixels
        return static_cast<int>((scaled + 32) >> 6);
    };
    // One line of code points, laid out from the left.
    const auto layout = [&](const std::vector<int>& codes, std::size_t from, std::size_t to) {
        Line line;
        int x = 0;
        for (std::size_t i = from; i < to; ++i) {
            const int glyph = stbtt_FindGlyphIndex(&font, codes[i]);
            line.glyphs.push_back({glyph, x});
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
            // A glyph's ink may reach past its advance: the line holds it.
            line.width = std::max(line.width, x + x1);
            x += advance(glyph);
        }
        // The pen counts too, so trailing spaces widen the line.
        line.width = std::max(line.width, x);
        return line;
    };

    const std::vector<int> codes = CodePoints(key.text);
    // How many code points from `from` fit the wrap width, as SDL_ttf measures them: the ink and the pen so far,
    // strictly narrower than the width; at least one.
    const auto fitting = [&](std::size_t from, std::size_t end) {
        int x = 0, reach = 0;
        std::size_t count = 0;
        for (std::size_t i = from; i < end; ++i) {
            const int glyph = stbtt_FindGlyphIndex(&font, codes[i]);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
            reach = std::max(reach, x + x1);
            x += advance(glyph);
            // With 8-pixel advances, ink inside them and a wrap of 24, the third glyph reaches 24
            // and stops the count at 2.
            if (std::max(reach, x) >= key.wrapWidth) break;
            ++count;
        }
        // At least one, or the wrapping loop below would never advance when a single glyph is
        // wider than the wrap.
        return std::max<std::size_t>(count, 1);
    };
    std::vector<Line> lines;
    bool spaced = false;  // SDL_ttf makes wrapped text with a space in it as wide as the wrap
    std::size_t start = 0;
    // `<=` lets a text ending in a newline, whose start then equals size(), produce its empty last
    // line.
    while (start <= codes.size()) {
        std::size_t end = start;
        while (end < codes.size() && codes[end] != '\n') ++end;
        // A newline counts as a space here.
        spaced = spaced || end < codes.size() || std::find(codes.begin() + static_cast<std::ptrdiff_t>(start),
                                                           codes.begin() + static_cast<std::ptrdiff_t>(end),
                                                           ' ') != codes.begin() + static_cast<std::ptrdiff_t>(end);
        // Within a paragraph: what fits, cut after its last space (which stays on the line), else within the word.
        std::size_t from = start;
        while (key.wrapWidth > 0 && from < end) {
            const std::size_t count = fitting(from, end);
            // The rest fits, or is a single code point: it becomes the paragraph's last line after
            // the loop.
            if (from + count >= end) break;
            std::size_t cut = from + count;
            // Searches backwards through what fits; the decrement inside the test keeps the
            // unsigned index from wrapping when `from` is 0.
            for (std::size_t i = from + count; i-- > from;) {
                if (codes[i] == ' ') {
                    cut = i;
                    break;
                }
            }
            // "ab cd" with four fitting finds the space at 2: the line is "ab " and the next
            // starts at 3. With no space found, `cut` stays at from + count and the word is split.
            const bool atSpace = cut < from + count && codes[cut] == ' ';
            lines.push_back(layout(codes, from, atSpace ? cut + 1 : cut));
            from = atSpace ? cut + 1 : cut;
        }
        lines.push_back(layout(codes, from, end));
        start = end + 1;
    }
    int width = key.wrapWidth > 0 && spaced ? key.wrapWidth : 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    if (width <= 0) return {};
    // The last line takes its full height, not a skip: three lines at height 23 and skip 24 make
    // 71.
    const int imageHeight = height + skip * static_cast<int>(lines.size() - 1);

    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(imageHeight));
    std::vector<unsigned char> glyphPixels;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // Never negative, since `width` is at least the widest line. Centring rounds down: a slack
        // of 5 puts 2 on the left.
        const int slack = width - line.width;
        const int left = key.alignment == TextAlign::Left    ? 0
                         : key.alignment == TextAlign::Right ? slack
                                                             : slack / 2;
        const int baseline = static_cast<int>(n) * skip + ascent;
        for (const Glyph& g : line.glyphs) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&font, g.index, scale, scale, &x0, &y0, &x1, &y1);
            const int w = x1 - x0, h = y1 - y0;
            // Glyphs without ink, such as a space, paint nothing; their advance is already in the
            // later pen positions.
            if (w <= 0 || h <= 0) continue;
            glyphPixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            stbtt_MakeGlyphBitmap(&font, glyphPixels.data(), w, h, w, scale, scale, g.index);
            for (int y = 0; y < h; ++y) {
                // y0 counts down from the baseline, so it is negative above it: baseline 19 and y0
                // -14 start at row 5.
                const int row = baseline + y0 + y;
                if (row < 0 || row >= imageHeight) continue;
                for (int x = 0; x < w; ++x) {
                    const int column = left + g.x + x0 + x;
                    // Ink may begin left of the pen, where x0 is negative; whatever falls outside
                    // the picture is dropped.
                    if (column < 0 || column >= width) continue;
                    unsigned char& c = coverage[static_cast<std::size_t>(row * width + column)];
                    // Neighbouring glyphs can overlap, so coverage adds up and stops at 255
                    // instead of wrapping.
                    c = static_cast<unsigned char>(
                        std::min(255, c + glyphPixels[static_cast<std::size_t>(y * w + x)]));
                }
            }
        }
    }
    PixelImage image{width, imageHeight, std::vector<std::uint32_t>(coverage.size())};
    // The multiplication copies the byte into all four channels: 0x80 becomes 0x80808080, white
    // premultiplied by its coverage.
    for (std::size_t i = 0; i < coverage.size(); ++i) image.pixels[i] = coverage[i] * 0x01010101u;
    return image;
}

}  // namespace engine
