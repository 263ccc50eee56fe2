/*
 * Blends premultiplied 0xAARRGGBB pixels over a target's rows on the processor. The image draws
 * cut their rect to the target's clip, then pass one row at a time to BlendRow, which with SSE2
 * takes four pixels a step and leaves the rest of the row to BlendPixels. A resized draw first
 * samples each row into a buffer, from taps worked out for each axis. Images must be premultiplied
 * before they are composited, while Fill and BlendRamp take straight colours and premultiply them
 * themselves. Writes are bounded by the clip alone, so the clip has to lie within the target's
 * memory.
 */
#include "engine/render/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/damage.h"
#include "engine/render/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

using pixel::Div255, pixel::Times, pixel::kR, pixel::kG, pixel::kB, pixel::kA;

// Premultiplied "over", one pixel at a time: the tail of a row, and everything on processors without SSE2.
template <bool kTinted>
void BlendPixels(const std::uint8_t* src, std::uint8_t* dst, int count, const std::uint16_t (&mul)[4]) {
    for (int i = 0; i < 4 * count; i += 4) {
        std::uint16_t c[4];
        for (int k = 0; k < 4; ++k) c[k] = kTinted ? Times(src[i + k], mul[k]) : src[i + k];
        // Taken from the alpha after tinting, so a faded image lets more of the destination
        // through. Red 128 with alpha 128 over white keeps 127: red becomes 128 + 127 = 255 and
        // green 0 + 127 = 127. No channel may exceed its alpha, or the sum could pass 255 and wrap
        // in the cast below.
        const auto keep = static_cast<std::uint16_t>(255 - c[kA]);
        for (int k = 0; k < 4; ++k) dst[i + k] = static_cast<std::uint8_t>(c[k] + Times(dst[i + k], keep));
    }
}

#if defined(__SSE2__)
// Two pixels as eight 16-bit channels, tinted, over two destination pixels.
template <bool kTinted>
__m128i Over(__m128i s, __m128i d, __m128i mul) {
    // The low half of the product is enough: 255 * 255 = 65025 still fits an unsigned 16-bit lane.
    if constexpr (kTinted) s = Div255(_mm_mullo_epi16(s, mul));
    // Each pixel's alpha (channel 3) into all four of its channels.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, keep)));
}

template <bool kTinted>
void BlendRow(const std::uint8_t* src, std::uint8_t* dst, int count, const std::uint16_t (&mul)[4]) {
    const __m128i zero = _mm_setzero_si128();
    // _mm_set_epi16 takes the highest lane first, so this puts mul[0] ... mul[3] in lanes 0-3 and
    // again in 4-7, the order in which the pixels' bytes are widened.
    const __m128i m = _mm_set_epi16(static_cast<short>(mul[3]), static_cast<short>(mul[2]), static_cast<short>(mul[1]),
                                    static_cast<short>(mul[0]), static_cast<short>(mul[3]), static_cast<short>(mul[2]),
                                    static_cast<short>(mul[1]), static_cast<short>(mul[0]));
    // Where all four source pixels are 0 the destination stays as it is, and untinted where all four alphas are
    // 255 it becomes the source: the blend would give exactly that.
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xffu << (8 * kA)));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Unaligned loads and stores, since a clipped row may begin at any pixel.
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
        // Compares whole pixels, not just alphas: a pixel with alpha 0 but some colour left would
        // still add that colour.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xffff) continue;
        if (!kTinted && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), alphas)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * i));
        // Interleaving with zero widens bytes to 16-bit lanes: pixels 0 and 1 go into low, 2 and 3
        // into high, and the pack below puts them back in that order.
        const __m128i low = Over<kTinted>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), m);
        const __m128i high = Over<kTinted>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), m);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_packus_epi16(low, high));
    }
    // The last 0 to 3 pixels, one at a time, so nothing past the row is read or written.
    BlendPixels<kTinted>(src + 4 * i, dst + 4 * i, count - i, mul);
}
#else
template <bool kTinted>
void BlendRow(const std::uint8_t* src, std::uint8_t* dst, int count, const std::uint16_t (&mul)[4]) {
    BlendPixels<kTinted>(src, dst, count, mul);
}
#endif

// One premultiplied colour over a run of pixels.
void BlendSolidRow(std::uint8_t* __restrict dst, int count, const std::uint16_t (&colour)[4], std::uint16_t keep) {
    // The colour must be premultiplied and keep must be 255 less its alpha; together they hold
    // each sum within a byte.
    const std::uint16_t c0 = colour[0], c1 = colour[1], c2 = colour[2], c3 = colour[3];
    for (int i = 0; i < 4 * count; i += 4) {
        dst[i] = static_cast<std::uint8_t>(c0 + Times(dst[i], keep));
        dst[i + 1] = static_cast<std::uint8_t>(c1 + Times(dst[i + 1], keep));
        dst[i + 2] = static_cast<std::uint8_t>(c2 + Times(dst[i + 2], keep));
        dst[i + 3] = static_cast<std::uint8_t>(c3 + Times(dst[i + 3], keep));
    }
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xff; }

// Where the centre of destination pixel `d` samples the source along one axis.
float MapAxis(float d, int destLength, int sourceLength, int destBorder, int sourceBorder) {
    const auto dl = static_cast<float>(destLength), sl = static_cast<float>(sourceLength);
    // Without both borders, or when the two destination borders would leave no middle, the axis
    // stretches evenly; this also keeps the last division from being by zero.
    if (destBorder <= 0 || sourceBorder <= 0 || 2 * destBorder >= destLength) return d * sl / dl;
    const auto db = static_cast<float>(destBorder), sb = static_cast<float>(sourceBorder);
    // Each border scales by itself and the middle takes up the rest, meeting at the joints. With
    // 40 source pixels bordered by 8 drawn to 100 bordered by 10: 5 maps to 4, 95 to 40 - 4 = 36,
    // and 50 to 8 + 40 * 24 / 80 = 20.
    if (d < db) return d * sb / db;
    if (d > dl - db) return sl - (dl - d) * sb / db;
    return sb + (d - db) * (sl - 2 * sb) / (dl - 2 * db);
}

// Weights in 256ths: two bytes weighted and summed stay within sixteen bits.
constexpr std::uint32_t kWhole = 256;

struct Taps {
    int first, second;
    std::uint32_t weight;  // of the second, 0 ... kWhole
};

Taps TapsAt(int d, int destLength, int sourceLength, int destBorder, int sourceBorder) {
    // Pixel centres lie at halves: half is added to reach the destination's centre and taken off
    // again to count from the source's centres. Going from 2 pixels to 4, pixel 1 gives 1.5 * 2 /
    // 4 - 0.5 = 0.25, so taps 0 and 1 with weight 64 of 256.
    const float s = MapAxis(static_cast<float>(d) + 0.5f, destLength, sourceLength, destBorder, sourceBorder) - 0.5f;
    const float base = std::floor(s);
    const int i = static_cast<int>(base);
    // Past either end both taps clamp to the same edge pixel, so the weight no longer matters
    // there. sourceLength must be at least 1 for the clamp to have a valid range; the callers
    // return early on an empty source. The weight can round up to the full 256, which leaves the
    // first tap nothing.
    return {std::clamp(i, 0, sourceLength - 1), std::clamp(i + 1, 0, sourceLength - 1),
            static_cast<std::uint32_t>((s - base) * static_cast<float>(kWhole) + 0.5f)};
}

// The taps of destination pixels from ... to of an axis destLength long.
std::vector<Taps> AxisTaps(int from, int to, int destLength, int sourceLength, int destBorder, int sourceBorder) {
    std::vector<Taps> taps;
    // Needs to >= from, as a negative difference would become a huge size here.
    taps.reserve(static_cast<std::size_t>(to - from));
    for (int d = from; d < to; ++d) taps.push_back(TapsAt(d, destLength, sourceLength, destBorder, sourceBorder));
    return taps;
}

#if !defined(__SSE2__)
// Two 0xAARRGGBB words weighted channel by channel, two channels a multiply, rounded.
std::uint32_t Mixed(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = kWhole - weight;
    // Two channels share a word, 16 bits apart. The most one can reach is 255 * 256 + 128 = 65408,
    // below 65536, so it never carries into its neighbour; 0x800080 adds the rounding half to
    // both.
    const std::uint32_t rb = ((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight + 0x800080u) >> 8 & 0xff00ffu;
    const std::uint32_t ag = ((a >> 8 & 0xff00ffu) * keep + (b >> 8 & 0xff00ffu) * weight + 0x800080u) >> 8 & 0xff00ffu;
    return rb | ag << 8;
}
#endif

// One row of the source resized: across by the column taps, between the two rows `rows` names. Mixed across
// first, then between the rows, each rounded, the same with SSE2 as without.
void SampleRow(const PixelImage& source, const Taps* columns, int count, Taps rows, std::uint32_t* out) {
    // Both rows may be the same one, at the source's top or bottom edge. Mixing premultiplied
    // pixels keeps a transparent neighbour from bleeding colour into an edge.
    const std::uint32_t* top = source.pixels.data() + static_cast<std::ptrdiff_t>(rows.first) * source.width;
    const std::uint32_t* bottom = source.pixels.data() + static_cast<std::ptrdiff_t>(rows.second) * source.width;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), whole = _mm_set1_epi16(static_cast<short>(kWhole));
    const __m128i down = _mm_set1_epi16(static_cast<short>(rows.weight));
    const __m128i up = _mm_sub_epi16(whole, down);
    // Two destination pixels at once, each register holding one source pixel for each: lanes 0-3 the first's,
    // 4-7 the second's.
    const auto pair = [&](const std::uint32_t* row, int a, int b) {
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[a])),
                                                    _mm_cvtsi32_si128(static_cast<int>(row[b]))),
                                 zero);
    };
    const auto mix = [&](__m128i a, __m128i b, __m128i weight) {
        // The sum peaks at 255 * 256 + 128 = 65408, which fits only as an unsigned value, hence
        // the logical shift rather than the arithmetic one.
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(whole, weight)), _mm_mullo_epi16(b, weight)),
                          half),
            8);
    };
    const auto two = [&](const Taps& t, const Taps& u) {
        // The two destination pixels have weights of their own: t's fills the low four lanes, u's
        // the high four.
        const __m128i across = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(t.weight)),
                                                  _mm_set1_epi16(static_cast<short>(u.weight)));
        const __m128i above = mix(pair(top, t.first, u.first), pair(top, t.second, u.second), across);
        const __m128i below = mix(pair(bottom, t.first, u.first), pair(bottom, t.second, u.second), across);
        const __m128i mixed = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(above, up), _mm_mullo_epi16(below, down)), half), 8);
        return _mm_packus_epi16(mixed, zero);
    };
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), two(columns[i], columns[i + 1]));
    }
    // An odd last pixel is paired with itself and only its low 32 bits are stored, so neither
    // columns nor out is touched past count.
    if (i < count) out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(two(columns[i], columns[i])));
#else
    for (int i = 0; i < count; ++i) {
        const Taps t = columns[i];
        out[i] = Mixed(Mixed(top[t.first], top[t.second], t.weight), Mixed(bottom[t.first], bottom[t.second], t.weight),
                       rows.weight);
    }
#endif
}

// Premultiplied tinting: colours scale by tint and alpha, alpha by alpha.
struct Multipliers {
    // Indexed by kR ... kA, the place of each channel among a pixel's bytes, not in the order r,
    // g, b, a.
    std::uint16_t channel[4];
    bool tinted;
};

Multipliers MultipliersOf(Tint tint) {
    Multipliers m{};
    // The image's colours already carry its own alpha, so they need the tint's alpha as well as
    // its colour: red 200 at alpha 128 multiplies by about 200 * 128 / 255 = 100.
    m.channel[kR] = Times(tint.r, tint.a);
    m.channel[kG] = Times(tint.g, tint.a);
    m.channel[kB] = Times(tint.b, tint.a);
    m.channel[kA] = tint.a;
    m.tinted = IsTinted(tint);
    return m;
}

void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int count, const Multipliers& m) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(src);
    auto* to = reinterpret_cast<std::uint8_t*>(dst);
    // The choice is made once a row, so the pixel loops are compiled separately for each case and
    // don't test it again.
    if (m.tinted) {
        BlendRow<true>(from, to, count, m.channel);
    } else {
        BlendRow<false>(from, to, count, m.channel);
    }
}

}  // namespace

PixelImage Premultiplied(const Picture& picture) {
    // A Picture is square, its one size serving as both width and height.
    PixelImage image{picture.size, picture.size, std::vector<std::uint32_t>(picture.pixels.size())};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t p = picture.pixels[i], a = p >> 24;
        // Adding 127 rounds to the nearest. 0x80ff8000 has alpha 128, so red 255 becomes 128 and
        // green 128 becomes 64, giving 0x80804000.
        const auto times = [a](std::uint32_t c) -> std::uint32_t { return (c * a + 127) / 255; };
        image.pixels[i] = a << 24 | times(Channel(p, 16)) << 16 | times(Channel(p, 8)) << 8 | times(Channel(p, 0));
    }
    return image;
}

std::vector<std::uint32_t> Straight(const PixelImage& image) {
    std::vector<std::uint32_t> out(image.pixels.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint32_t p = image.pixels[i], a = p >> 24;
        // Nothing can be recovered at alpha 0, and dividing by it must be avoided; the pixel stays
        // the 0 that out was filled with.
        if (a == 0) continue;
        // Rounds to the nearest, capped for a colour greater than its alpha. 0x80804000 returns to
        // 0x80ff8000, but low alphas lose detail: at alpha 1 a channel can only come back as 0 or
        // 255.
        const auto undo = [a](std::uint32_t c) { return std::min<std::uint32_t>((c * 255 + a / 2) / a, 255); };
        out[i] = a << 24 | undo(Channel(p, 16)) << 16 | undo(Channel(p, 8)) << 8 | undo(Channel(p, 0));
    }
    return out;
}

PixelImage Resample(const PixelImage& source, int width, int height, int sourceBorder, int destBorder) {
    PixelImage out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(width * height, 0)))};
    // An empty source leaves the result at the size asked for, fully transparent.
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return out;
    // The column taps are the same for each row, so they are worked out once; the row taps follow
    // as each row comes.
    const auto columns = AxisTaps(0, width, width, source.width, destBorder, sourceBorder);
    for (int y = 0; y < height; ++y) {
        SampleRow(source, columns.data(), width, TapsAt(y, height, source.height, destBorder, sourceBorder),
                  out.pixels.data() + static_cast<std::ptrdiff_t>(y) * width);
    }
    return out;
}

void CompositeResampled(const PixelTarget& target, const PixelRect& rect, const PixelImage& source, Tint tint,
                        int sourceBorder, int destBorder) {
    if (tint.a == 0 || source.width <= 0 || source.height <= 0) return;
    const PixelRect drawn = Intersection(rect, target.clip);
    if (Empty(drawn)) return;
    // Columns count from the rect's own left edge, not the clipped one, so clipping doesn't shift
    // the sampling: a rect at -10 clipped at 0 begins with the taps of its column 10.
    const auto columns =
        AxisTaps(drawn.x - rect.x, drawn.x + drawn.width - rect.x, rect.width, source.width, destBorder, sourceBorder);
    const Multipliers m = MultipliersOf(tint);
    // One row's buffer, overwritten by each SampleRow before BlendRow reads it.
    std::vector<std::uint32_t> sampled(static_cast<std::size_t>(drawn.width));
    for (int row = drawn.y; row < drawn.y + drawn.height; ++row) {
        SampleRow(source, columns.data(), drawn.width,
                  TapsAt(row - rect.y, rect.height, source.height, destBorder, sourceBorder), sampled.data());
        BlendRow(sampled.data(), target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride + drawn.x,
                 drawn.width, m);
    }
}

bool IsTinted(Tint tint) { return tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255; }

PixelImage Tinted(const PixelImage& image, Tint tint) {
    // These must stay the multipliers MultipliersOf gives, through the same Times, or a tinted
    // copy would land differently from a tint applied while compositing.
    const std::uint32_t r = Times(tint.r, tint.a), g = Times(tint.g, tint.a), b = Times(tint.b, tint.a), a = tint.a;
    PixelImage out{image.width, image.height, std::vector<std::uint32_t>(image.pixels.size())};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        const auto times = [](std::uint32_t c, std::uint32_t m) -> std::uint32_t {
            return Times(static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(m));
        };
        out.pixels[i] = times(p >> 24, a) << 24 | times(p >> 16 & 0xff, r) << 16 | times(p >> 8 & 0xff, g) << 8 |
                        times(p & 0xff, b);
    }
    return out;
}

void Composite(const PixelTarget& target, int x, int y, const PixelImage& image, Tint tint) {
    if (tint.a == 0) return;
    const PixelRect drawn = Intersection({x, y, image.width, image.height}, target.clip);
    if (Empty(drawn)) return;
    const Multipliers m = MultipliersOf(tint);
    for (int row = drawn.y; row < drawn.y + drawn.height; ++row) {
        // Skips the image's rows and columns that were clipped away: drawn at x = -3 with the clip
        // from 0, each row starts at image column 3. The offsets are widened before multiplying so
        // that large images don't overflow an int.
        BlendRow(image.pixels.data() + static_cast<std::ptrdiff_t>(row - y) * image.width + (drawn.x - x),
                 target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride + drawn.x, drawn.width, m);
    }
}

void Fill(const PixelTarget& target, const PixelRect& rect, Tint color) {
    if (color.a == 0) return;
    const int left = std::max(rect.x, target.clip.x),
              right = std::min(rect.x + rect.width, target.clip.x + target.clip.width);
    const int top = std::max(rect.y, target.clip.y),
              bottom = std::min(rect.y + rect.height, target.clip.y + target.clip.height);
    if (left >= right || top >= bottom) return;
    // An opaque colour hides what is beneath, so whole words are written without reading the
    // target.
    if (color.a == 255) {
        const std::uint32_t word = 0xffu << 24 | std::uint32_t{color.r} << 16 | std::uint32_t{color.g} << 8 | color.b;
        for (int row = top; row < bottom; ++row) {
            std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride + left, right - left, word);
        }
        return;
    }
    std::uint16_t premultiplied[4];
    premultiplied[kR] = Times(color.r, color.a);
    premultiplied[kG] = Times(color.g, color.a);
    premultiplied[kB] = Times(color.b, color.a);
    premultiplied[kA] = color.a;
    // Black at alpha 128 keeps 127 of 255: white beneath turns to 127 grey, and its alpha stays
    // 128 + 127 = 255.
    const auto keep = static_cast<std::uint16_t>(255 - color.a);
    for (int row = top; row < bottom; ++row) {
        auto* dst =
            reinterpret_cast<std::uint8_t*>(target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride + left);
        BlendSolidRow(dst, right - left, premultiplied, keep);
    }
}

void BlendRamp(const PixelTarget& target, int x, int y, int count, int origin, const float (&at)[4],
               const float (&step)[4]) {
    const PixelRect& c = target.clip;
    if (y < c.y || y >= c.y + c.height) return;
    // When the run misses the clip, from is not below to and nothing below draws.
    const int from = std::max(x, c.x), to = std::min(x + count, c.x + c.width);
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
#if defined(__SSE2__)
    // Each pixel's four channels in one register, laid out as the frame's bytes; its colour follows from its own
    // column alone, worked out the same whichever pixel it is paired with.
    float start[4], slope[4];
    // Reorders red, green, blue, alpha into byte order. The half added here makes the later
    // truncation round to the nearest.
    start[kR] = at[0] + 0.5f, start[kG] = at[1] + 0.5f, start[kB] = at[2] + 0.5f, start[kA] = at[3] + 0.5f;
    slope[kR] = step[0], slope[kG] = step[1], slope[kB] = step[2], slope[kA] = step[3];
    const __m128 base = _mm_loadu_ps(start), rise = _mm_loadu_ps(slope);
    const __m128 zero = _mm_setzero_ps(), top = _mm_set1_ps(255.0f);
    const __m128i bytes = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    static_assert(kA == 3, "alpha is each pixel's fourth channel");
    const __m128i opaque = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto colour = [&](int at) {
        // Measured from origin for each pixel rather than added up along the row, so clipping
        // changes no colour and errors don't build up. Here at is the column, hiding the array of
        // that name. A channel at 0 with a step of 25.5 gives 26 one column on and 51 after two.
        const __m128 v = _mm_add_ps(base, _mm_mul_ps(_mm_set1_ps(static_cast<float>(at - origin)), rise));
        return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, zero), top));
    };
    // Two pixels over what lies under them, as eight 16-bit channels.
    const auto over = [&](__m128i straight, __m128i under) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(straight, 0xff), 0xff);
        // Setting the alpha lanes to 255 lets one multiplication serve all four channels: colours
        // become colour * alpha / 255, while alpha becomes 255 * alpha / 255, which is itself.
        const __m128i lit = _mm_or_si128(straight, opaque);
        return _mm_add_epi16(Div255(_mm_mullo_epi16(lit, alpha)),
                             Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(under, bytes), _mm_sub_epi16(full, alpha))));
    };
    int i = from;
    for (; i + 2 <= to; i += 2) {
        __m128i* out = reinterpret_cast<__m128i*>(row + i);
        const __m128i blended = over(_mm_packs_epi32(colour(i), colour(i + 1)), _mm_loadl_epi64(out));
        _mm_storel_epi64(out, _mm_packus_epi16(blended, bytes));
    }
    if (i < to) {
        // The odd last pixel is worked out as a pair with itself, but only its own word is read
        // from and written to the row.
        const __m128i straight = _mm_packs_epi32(colour(i), colour(i));
        const __m128i blended = over(straight, _mm_cvtsi32_si128(static_cast<int>(row[i])));
        row[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(blended, bytes)));
    }
#else
    for (int i = from; i < to; ++i) {
        std::uint16_t channel[4];
        for (int k = 0; k < 4; ++k) {
            const float v = at[k] + static_cast<float>(i - origin) * step[k] + 0.5f;
            // Clamped before the cast, since a ramp may run past either end of the range and a
            // float that doesn't fit the integer type has no defined conversion.
            channel[k] = static_cast<std::uint16_t>(std::min(std::max(v, 0.0f), 255.0f));
        }
        const std::uint16_t alpha = channel[3];
        std::uint16_t premultiplied[4];
        premultiplied[kR] = Times(channel[0], alpha);
        premultiplied[kG] = Times(channel[1], alpha);
        premultiplied[kB] = Times(channel[2], alpha);
        premultiplied[kA] = alpha;
        BlendSolidRow(reinterpret_cast<std::uint8_t*>(row + i), 1, premultiplied, static_cast<std::uint16_t>(255 - alpha));
    }
#endif
}

}  // namespace engine
