/*
 * Checks how the partly covered pixels at the ends of a row are blended. One test runs the same
 * cases through CoverEdgePixels and CoverEdgePixelsPlain and wants equal rows, with the ground
 * untouched outside the runs; the other works one pixel out by hand. Each case gives the left and
 * right edge at every sample row, together with the pixel runs where blending takes place.
 */
#include "engine/render/edge_coverage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr int kWidth = 24;

// A row of grounds that differ pixel by pixel: opaque, see-through and empty.
std::vector<std::uint32_t> Ground() {
    std::vector<std::uint32_t> row(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        const auto k = static_cast<std::uint32_t>(x);
        // The largest k to reach the opaque branch is 21, and 21 * 0x0c is 252, so no colour part
        // carries into the next or into the alpha.
        row[static_cast<std::size_t>(x)] = x % 3 == 0 ? 0xff000000u | k * 0x0a0b0cu : x % 3 == 1 ? 0x80402010u + k : 0;
    }
    return row;
}

// Each sample row covers the span from its left to its right. A left of 3e38 with a right of -3e38
// is an empty span that adds nothing, so with two such rows of four, a pixel well inside the
// others is half covered.
struct Case {
    const char* name;
    float lefts[kEdgeSamples], rights[kEdgeSamples];
    EdgeRuns runs;
    Tint color;
};

// The first four numbers of runs are the left run and the right run, each from its first pixel to
// one past its last. Where one run takes in both edges the right one is empty, as in 5, 5; the row
// with both edges has 2 to 4 and 19 to 21.
const Case kCases[] = {
    {"a left edge leaning", {3.1f, 3.6f, 4.2f, 4.9f}, {30, 30, 30, 30}, {3, 5, 5, 5, kWidth}, {240, 140, 50, 255}},
    {"a right edge leaning", {-5, -5, -5, -5}, {17.9f, 17.2f, 16.6f, 16.05f}, {16, 18, 18, 18, kWidth},
     {240, 140, 50, 255}},
    {"a flat top, long", {1.3f, 1.3f, 1.3f, 1.3f}, {21.7f, 21.7f, 21.7f, 21.7f}, {1, 22, 22, 22, kWidth},
     {30, 90, 200, 255}},
    {"samples no edge crossed", {3e38f, 2.5f, 2.5f, 3e38f}, {-3e38f, 11.5f, 11.5f, -3e38f}, {0, 13, 13, 13, kWidth},
     {250, 250, 245, 255}},
    {"see-through colour", {2.25f, 2.75f, 3.25f, 3.75f}, {9.75f, 9.25f, 8.75f, 8.25f}, {2, 10, 10, 10, 10},
     {200, 30, 60, 128}},
    {"one pixel", {7.5f, 7.5f, 7.5f, 7.5f}, {7.8f, 7.8f, 7.8f, 7.8f}, {7, 8, 8, 8, kWidth}, {10, 200, 10, 255}},
    {"three pixels, the last uncovered", {5, 5, 5, 5}, {7.2f, 6.9f, 6.4f, 6.1f}, {5, 8, 8, 8, 8}, {120, 60, 220, 255}},
    {"both edges of a row", {3.4f, 3.1f, 2.9f, 2.6f}, {19.2f, 19.6f, 19.9f, 20.3f}, {2, 4, 19, 21, 21},
     {60, 70, 80, 255}},
    {"a run cut short by the clip", {0.4f, 0.4f, 0.4f, 0.4f}, {23.6f, 23.6f, 23.6f, 23.6f}, {6, 13, 13, 13, 13},
     {240, 140, 50, 200}},
};

// The runs' pixels blend by coverage, the same with SSE2 as without, and nothing outside the runs changes, whether
// the row reaches past them or ends with them.
TEST(CoverEdgePixels, TheWideVersionDrawsWhatThePlainOneDraws) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> wide = Ground(), plain = Ground();
        CoverEdgePixels(wide.data(), c.lefts, c.rights, c.runs, c.color);
        CoverEdgePixelsPlain(plain.data(), c.lefts, c.rights, c.runs, c.color);
        EXPECT_EQ(wide, plain);
        const std::vector<std::uint32_t> ground = Ground();
        for (int x = 0; x < kWidth; ++x) {
            const auto i = static_cast<std::size_t>(x);
            // Only the wide row is held against the ground, which is enough because the plain row
            // was just compared with it.
            if ((x < c.runs.leftFrom || x >= c.runs.leftTo) && (x < c.runs.rightFrom || x >= c.runs.rightTo)) {
                EXPECT_EQ(wide[i], ground[i]) << x;
            }
        }
    }
}

TEST(CoverEdgePixels, APixelBlendsByTheShareItsSamplesCover) {
    // Samples covering 1, 3/4, 1/2 and 0 of pixel 4 over an opaque black ground: 9/16 of the colour.
    const float lefts[kEdgeSamples] = {4, 4.25f, 4.5f, 5}, rights[kEdgeSamples] = {9, 9, 9, 9};
    std::vector<std::uint32_t> row(8, 0xff000000u);
    CoverEdgePixels(row.data(), lefts, rights, {4, 6, 6, 6, 8}, {200, 80, 40, 255});
    EXPECT_EQ(row[4], 0xff702d16u);  // 200, 80, 40 at 143/255
    EXPECT_EQ(row[5], 0xffc85028u) << "covered whole";
    EXPECT_EQ(row[3], 0xff000000u);
}

}  // namespace
}  // namespace engine
