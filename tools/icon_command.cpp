/*
 * Paints the app icon in float RGB, turns it into bytes and writes it as a PNG. DrawAppIcon fills
 * a Canvas with a vertical gradient, then lays four discs over it from back to front, so the order
 * of the calls decides what stays visible. IconCommand checks its arguments before any drawing,
 * and reports failures through the exit status and a line on the error stream.
 */
#include "tools/icon_command.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/render/pictures.h"
#include "engine/render/png_file.h"
#include "game/profile/save_file.h"
#include "game/scene/menu_values.h"
#include "game/scene/scene_values.h"

namespace {

constexpr int kSmallestIcon = 16;
constexpr int kLargestIcon = 1024;

struct Canvas {
    int size;
    std::vector<float> rgb;

    // Moves each channel the fraction `alpha` of the way to `color`, so 1 replaces the pixel and 0
    // leaves it. The index is unchecked; callers keep x and y inside the canvas.
    void Blend(int x, int y, engine::Color color, float alpha) {
        float* p = &rgb[static_cast<std::size_t>((y * size + x) * 3)];
        p[0] += (color.r - p[0]) * alpha;
        p[1] += (color.g - p[1]) * alpha;
        p[2] += (color.b - p[2]) * alpha;
    }

    // A disc of `diameter` pixels centred at (cx, cy), drawn with the game's own circle picture.
    void Stone(float cx, float cy, int diameter, engine::Color color) {
        const engine::Picture disc = engine::DrawPicture("circle", diameter);
        const int left = static_cast<int>(cx - diameter * 0.5f);
        const int top = static_cast<int>(cy - diameter * 0.5f);
        for (int y = 0; y < diameter; ++y) {
            for (int x = 0; x < diameter; ++x) {
                const int px = left + x, py = top + y;
                if (px < 0 || py < 0 || px >= size || py >= size) continue;
                // Only the top byte of the picture's pixel is used, as coverage; the colour comes
                // from the argument. Partial coverage at the edge mixes with what is already
                // painted.
                const float alpha = static_cast<float>(disc.At(x, y) >> 24) / 255.0f;
                if (alpha > 0) Blend(px, py, color, alpha);
            }
        }
    }
};

}  // namespace

std::vector<std::uint8_t> DrawAppIcon(int size) {
    using namespace game::scene;
    Canvas canvas{size, std::vector<float>(static_cast<std::size_t>(size * size * 3))};
    for (int y = 0; y < size; ++y) {
        // The fraction stays below 1: at size 16 the last row uses 15/16 = 0.9375.
        const engine::Color row = engine::Lerp(kHomeColor1, kHomeColor2, static_cast<float>(y) / size);
        for (int x = 0; x < size; ++x) canvas.Blend(x, y, row, 1);
    }
    // Each stone a rim of its other face's colour under its own: the white over black, the orange over blue.
    const auto s = static_cast<float>(size);
    // At size 16, 8.64 is cut to 8 and 6.88 to 6, leaving a rim one pixel wide on each side.
    const int big = std::max(4, static_cast<int>(s * 0.54f));
    const int face = std::max(2, static_cast<int>(big * 0.86f));
    canvas.Stone(s * 0.38f, s * 0.40f, big, kPawnColors[0]);
    canvas.Stone(s * 0.38f, s * 0.40f, face, kPawnColors[1]);
    // Drawn after the white stone, so it lies on top where the two overlap.
    canvas.Stone(s * 0.64f, s * 0.64f, big, kPawnColors[2]);
    canvas.Stone(s * 0.64f, s * 0.64f, face, kPawnColors[3]);
    std::vector<std::uint8_t> bytes(canvas.rgb.size());
    // Clamping comes first because converting an out-of-range float to a byte is undefined; adding
    // 0.5 rounds to nearest, so 0.5 becomes 128.
    std::transform(canvas.rgb.begin(), canvas.rgb.end(), bytes.begin(),
                   [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); });
    return bytes;
}

int IconCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int size = 0;
    // The count is tested first, so args[0] is read only when it exists. Both size limits are
    // inclusive, and the upper one keeps size * size * 3 well within an int.
    const bool sized = args.size() == 2 &&
                       std::from_chars(args[0].data(), args[0].data() + args[0].size(), size).ec == std::errc{};
    if (!sized || size < kSmallestIcon || size > kLargestIcon) {
        err << "usage: turnstone-tool icon SIZE FILE   (SIZE from " << kSmallestIcon << " to " << kLargestIcon
            << " pixels)\n";
        return 2;
    }
    const std::vector<std::uint8_t> png = engine::EncodePng(size, size, DrawAppIcon(size));
    // An empty string means success. When encoding yields nothing, the write is skipped and the
    // target is not touched.
    const std::string error = png.empty() ? "cannot encode the icon as PNG" : game::WriteFileAtomically(args[1], png);
    if (!error.empty()) {
        err << "turnstone-tool: " << error << "\n";
        return 1;
    }
    out << "{\"icon\": " << size << "}\n";
    return 0;
}
