#include "engine/render/compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Byte positions of the channels of a 0xAARRGGBB word in memory.
constexpr bool kLittle = std::endian::native == std::endian::little;
constexpr int kB = kLittle ? 0 : 3, kG = kLittle ? 1 : 2, kR = kLittle ? 2 : 1, kA = kLittle ? 3 : 0;

// x / 255 rounded, exact for every product of two bytes; sixteen bits suffice, so many pixels go at once.
inline std::uint16_t Div255(std::uint16_t v) {
    v = static_cast<std::uint16_t>(v + 128);
    return static_cast<std::uint16_t>((v + (v >> 8)) >> 8);
}

inline std::uint16_t Times(std::uint16_t a, std::uint16_t b) { return Div255(static_cast<std::uint16_t>(a * b)); }

// Premultiplied "over", one pixel at a time: the tail of a row, and everything on processors without SSE2.
template <bool kTinted>
void BlendPixels(const std::uint8_t* src, std::uint8_t* dst, int count, const std::uint16_t (&mul)[4]) {
    for (int i = 0; i < 4 * count; i += 4) {
        std::uint16_t c[4];
        for (int k = 0; k < 4; ++k) c[k] = kTinted ? Times(src[i + k], mul[k]) : src[i + k];
        const auto keep = static_cast<std::uint16_t>(255 - c[kA]);
        for (int k = 0; k < 4; ++k) dst[i + k] = static_cast<std::uint8_t>(c[k] + Times(dst[i + k], keep));
    }
}

#if defined(__SSE2__)
__m128i Div255(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Two pixels as eight 16-bit channels, tinted, over two destination pixels.
template <bool kTinted>
__m128i Over(__m128i s, __m128i d, __m128i mul) {
    if constexpr (kTinted) s = Div255(_mm_mullo_epi16(s, mul));
    // Each pixel's alpha (channel 3) into all four of its channels.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, keep)));
}

template <bool kTinted>
void BlendRow(const std::uint8_t* src, std::uint8_t* dst, int count, const std::uint16_t (&mul)[4]) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i m = _mm_set_epi16(static_cast<short>(mul[3]), static_cast<short>(mul[2]), static_cast<short>(mul[1]),
                                    static_cast<short>(mul[0]), static_cast<short>(mul[3]), static_cast<short>(mul[2]),
                                    static_cast<short>(mul[1]), static_cast<short>(mul[0]));
    // Where all four source pixels are 0 the destination stays as it is, and untinted where all four alphas are
    // 255 it becomes the source: the blend would give exactly that.
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xffu << (8 * kA)));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xffff) continue;
        if (!kTinted && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), alphas)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + 4 * i));
        const __m128i low = Over<kTinted>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), m);
        const __m128i high = Over<kTinted>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), m);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), _mm_packus_epi16(low, high));
    }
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
    if (destBorder <= 0 || sourceBorder <= 0 || 2 * destBorder >= destLength) return d * sl / dl;
    const auto db = static_cast<float>(destBorder), sb = static_cast<float>(sourceBorder);
    if (d < db) return d * sb / db;
    if (d > dl - db) return sl - (dl - d) * sb / db;
    return sb + (d - db) * (sl - 2 * sb) / (dl - 2 * db);
}

struct Taps {
    int first, second;
    float weight;  // of the second
};

std::vector<Taps> AxisTaps(int destLength, int sourceLength, int destBorder, int sourceBorder) {
    std::vector<Taps> taps(static_cast<std::size_t>(destLength));
    for (int d = 0; d < destLength; ++d) {
        const float s =
            MapAxis(static_cast<float>(d) + 0.5f, destLength, sourceLength, destBorder, sourceBorder) - 0.5f;
        const float base = std::floor(s);
        const int i = static_cast<int>(base);
        taps[static_cast<std::size_t>(d)] = {std::clamp(i, 0, sourceLength - 1), std::clamp(i + 1, 0, sourceLength - 1),
                                             s - base};
    }
    return taps;
}

}  // namespace

PixelImage Premultiplied(const Picture& picture) {
    PixelImage image{picture.size, picture.size, std::vector<std::uint32_t>(picture.pixels.size())};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t p = picture.pixels[i], a = p >> 24;
        const auto times = [a](std::uint32_t c) -> std::uint32_t { return (c * a + 127) / 255; };
        image.pixels[i] = a << 24 | times(Channel(p, 16)) << 16 | times(Channel(p, 8)) << 8 | times(Channel(p, 0));
    }
    return image;
}

std::vector<std::uint32_t> Straight(const PixelImage& image) {
    std::vector<std::uint32_t> out(image.pixels.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint32_t p = image.pixels[i], a = p >> 24;
        if (a == 0) continue;
        const auto undo = [a](std::uint32_t c) { return std::min<std::uint32_t>((c * 255 + a / 2) / a, 255); };
        out[i] = a << 24 | undo(Channel(p, 16)) << 16 | undo(Channel(p, 8)) << 8 | undo(Channel(p, 0));
    }
    return out;
}

PixelImage Resample(const PixelImage& source, int width, int height, int sourceBorder, int destBorder) {
    PixelImage out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(width * height, 0)))};
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return out;
    const auto xs = AxisTaps(width, source.width, destBorder, sourceBorder);
    const auto ys = AxisTaps(height, source.height, destBorder, sourceBorder);
    const auto at = [&](int x, int y) { return source.pixels[static_cast<std::size_t>(y * source.width + x)]; };
    for (int y = 0; y < height; ++y) {
        const Taps ty = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Taps tx = xs[static_cast<std::size_t>(x)];
            const std::uint32_t p00 = at(tx.first, ty.first), p10 = at(tx.second, ty.first);
            const std::uint32_t p01 = at(tx.first, ty.second), p11 = at(tx.second, ty.second);
            std::uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const float top =
                    Lerp(static_cast<float>(Channel(p00, shift)), static_cast<float>(Channel(p10, shift)), tx.weight);
                const float bottom =
                    Lerp(static_cast<float>(Channel(p01, shift)), static_cast<float>(Channel(p11, shift)), tx.weight);
                result |= static_cast<std::uint32_t>(Lerp(top, bottom, ty.weight) + 0.5f) << shift;
            }
            out.pixels[static_cast<std::size_t>(y * width + x)] = result;
        }
    }
    return out;
}

bool IsTinted(Tint tint) { return tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255; }

PixelImage Tinted(const PixelImage& image, Tint tint) {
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
    const int left = std::max(x, target.clip.x), right = std::min(x + image.width, target.clip.x + target.clip.width);
    const int top = std::max(y, target.clip.y), bottom = std::min(y + image.height, target.clip.y + target.clip.height);
    if (left >= right || top >= bottom) return;
    // Premultiplied tinting: colours scale by tint and alpha, alpha by alpha.
    std::uint16_t mul[4];
    mul[kR] = Times(tint.r, tint.a);
    mul[kG] = Times(tint.g, tint.a);
    mul[kB] = Times(tint.b, tint.a);
    mul[kA] = tint.a;
    const bool tinted = IsTinted(tint);
    for (int row = top; row < bottom; ++row) {
        const auto* src = reinterpret_cast<const std::uint8_t*>(
            image.pixels.data() + static_cast<std::size_t>((row - y) * image.width + (left - x)));
        auto* dst =
            reinterpret_cast<std::uint8_t*>(target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride + left);
        if (tinted) {
            BlendRow<true>(src, dst, right - left, mul);
        } else {
            BlendRow<false>(src, dst, right - left, mul);
        }
    }
}

void Fill(const PixelTarget& target, const PixelRect& rect, Tint color) {
    if (color.a == 0) return;
    const int left = std::max(rect.x, target.clip.x),
              right = std::min(rect.x + rect.width, target.clip.x + target.clip.width);
    const int top = std::max(rect.y, target.clip.y),
              bottom = std::min(rect.y + rect.height, target.clip.y + target.clip.height);
    if (left >= right || top >= bottom) return;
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
    const auto keep = static_cast<std::uint16_t>(255 - color.a);
    for (int row = top; row < bottom; ++row) {
        auto* dst =
            reinterpret_cast<std::uint8_t*>(target.pixels + static_cast<std::ptrdiff_t>(row) * target.stride + left);
        BlendSolidRow(dst, right - left, premultiplied, keep);
    }
}

void CoverRow(const PixelTarget& target, int x, int y, Tint color, const float* coverage, int count) {
    const PixelRect& c = target.clip;
    if (y < c.y || y >= c.y + c.height) return;
    const int from = std::max(x, c.x), to = std::min(x + count, c.x + c.width);
    auto* row = reinterpret_cast<std::uint8_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride);
#if defined(__SSE2__)
    // The colour's channels with 255 for alpha, so one multiply by the pixel's alpha premultiplies all four.
    std::uint16_t channels[4];
    channels[kR] = color.r, channels[kG] = color.g, channels[kB] = color.b, channels[kA] = 255;
    const __m128i colour = _mm_set_epi16(0, 0, 0, 0, static_cast<short>(channels[3]), static_cast<short>(channels[2]),
                                         static_cast<short>(channels[1]), static_cast<short>(channels[0]));
    const __m128i zero = _mm_setzero_si128();
#endif
    for (int at = from; at < to; ++at) {
        const float covered = coverage[at - x];
        if (covered <= 0) continue;
        const auto alpha = static_cast<std::uint16_t>(static_cast<float>(color.a) * std::min(covered, 1.0f) + 0.5f);
#if defined(__SSE2__)
        const __m128i premultiplied = Div255(_mm_mullo_epi16(colour, _mm_set1_epi16(static_cast<short>(alpha))));
        const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
        std::uint32_t word = 0;
        std::memcpy(&word, row + 4 * at, sizeof word);
        const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), zero);
        const __m128i out = _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(d, keep)));
        word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, zero)));
        std::memcpy(row + 4 * at, &word, sizeof word);
#else
        std::uint16_t premultiplied[4];
        premultiplied[kR] = Times(color.r, alpha);
        premultiplied[kG] = Times(color.g, alpha);
        premultiplied[kB] = Times(color.b, alpha);
        premultiplied[kA] = alpha;
        BlendSolidRow(row + 4 * at, 1, premultiplied, static_cast<std::uint16_t>(255 - alpha));
#endif
    }
}

}  // namespace engine
