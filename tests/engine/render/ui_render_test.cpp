/*
 * Checks what the renderer makes of canvases holding images, text and scroll views. The tests
 * build a small node tree in canvas units, call Draw, then read colours back, either at a canvas
 * position or at a raw pixel. The fixture's screen is 270 x 480 pixels for a 1080 x 1920 canvas,
 * so four canvas units make one pixel and bounds in raw pixels are a quarter of those in the tree.
 * A change to the tree shows only after the next Draw, and a renderer keeps its picture between
 * draws, so several tests hold a partly redrawn picture against one drawn whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xd03020), kBlue = Rgb(0x2040c0);

// Adds canvas building to the render fixture. The helpers hand back references into the shared
// scene, so a test can alter a node between two draws.
class UiRender : public RenderTest {
protected:
    Node& AddCanvas(int sortingOrder = 0) {
        Node& node = scene.root().CreateChild("canvas");
        node.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return node;
    }
    // A rect of the given size whose centre sits at `centre` on the screen.
    Node& AddRect(Node& parent, Vec2 centre, Vec2 size) {
        Node& node = parent.CreateChild("rect");
        auto& rt = node.AddComponent<RectTransform>();
        // Both anchors on the parent's zero corner make anchoredPosition an offset from that
        // corner and sizeDelta the full size. Under a canvas the offset is the screen position;
        // under a nested rect it is not: in a 400 x 400 view centred on (540, 960), {0, 0} lands
        // on (340, 760).
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        return node;
    }
    // The default square covers its whole rect, so a probe close to an edge tests the rect and not
    // the outline of a picture.
    Image& AddImage(Node& parent, Vec2 centre, Vec2 size, Color color, const char* sprite = "square") {
        auto& image = AddRect(parent, centre, size).AddComponent<Image>();
        image.color = color;
        image.sprite = sprite;
        return image;
    }
};

// A world sprite draws under the UI, unless it is on the overlay layer: an item flying to a counter stays in sight.
TEST_F(UiRender, OnlyTheOverlayLayerOfTheWorldDrawsOverTheUi) {
    Node& canvas = AddCanvas();
    // The plate covers the whole canvas, so blue can only be seen where a sprite is drawn after
    // the UI.
    AddImage(canvas, {540, 960}, {1080, 1920}, kRed);
    Node& under = scene.root().CreateChild("under");
    under.localPosition = {-2, 0, 0};
    Node& over = scene.root().CreateChild("over");
    over.localPosition = {2, 0, 0};
    over.layer = Layers::kOverlay;
    for (Node* node : {&under, &over}) {
        auto& sprite = node->AddComponent<SpriteRenderer>();
        sprite.sprite = "square";
        sprite.color = kBlue;
    }
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({-2, 0, 0}), kRed));
    EXPECT_TRUE(Near(PixelAtWorld({2, 0, 0}), kBlue));
}

// A world sprite sliding under a plain image, opaque or see-through: each frame redrawn where it changed shows what
// drawing all of it shows, and the sprite shows through only the see-through plate.
TEST_F(UiRender, APlainImageHidesWhatSlidesUnderItOnlyWhenOpaque) {
    Node& canvas = AddCanvas();
    Image& plate = AddImage(canvas, {540, 960}, {600, 600}, kRed);
    Node& under = scene.root().CreateChild("under");
    auto& sprite = under.AddComponent<SpriteRenderer>();
    sprite.sprite = "square";
    sprite.color = kBlue;
    std::string error;
    // This second renderer has the fixture's pixel size, as the two pictures are compared row by
    // row.
    auto whole = OffscreenRenderer::Create(270, 480, error);
    ASSERT_TRUE(whole) << error;
    for (const float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        // The fixture's renderer is not invalidated here, so it must notice by itself both the
        // plate's new alpha and the sprite's jump back to its starting place.
        plate.color.a = alpha;
        for (int frame = 0; frame < 10; ++frame) {
            SCOPED_TRACE(frame);
            // Runs from -2.5 to 2 in steps of half a unit, so the sprite starts left of the
            // centre, passes behind the plate and moves on to the right.
            const float x = -2.5f + 0.5f * static_cast<float>(frame);
            under.localPosition = {x, 0, 0};
            renderer->Draw(scene);
            // Invalidate makes the next Draw start afresh; without it this renderer too would
            // redraw only what changed and be no measure for the other.
            whole->Invalidate();
            whole->Draw(scene);
            EXPECT_EQ(renderer->FirstDifferingRow(*whole), -1);
            // At frame 5 x is -2.5 + 0.5 * 5 = 0, the middle of the plate. With alpha 1 the blend
            // is plain red, with 0.5 an even mix; the tolerance leaves room for rounding.
            if (frame == 5) {
                EXPECT_TRUE(Near(PixelAtScreen({540, 960}), Lerp(kBlue, kRed, alpha), 2.5f / 255));
            }
        }
    }
}

// The rect spans 1340 to 1460 in height, so the probe at 1480 lies 20 units, or five pixels,
// outside it.
TEST_F(UiRender, AnImageFillsItsRectWithItsColourAndAGroupAtAlphaZeroHidesIt) {
    Node& canvas = AddCanvas();
    Image& image = AddImage(canvas, {300, 1400}, {200, 120}, kRed);
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen({300, 1400}), kRed));
    EXPECT_TRUE(Near(PixelAtScreen({300, 1480}), kBackground));

    auto& group = image.node().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen({300, 1400}), Lerp(kBackground, kRed, 0.5f), 2.5f / 255));

    // The image's own group goes back to full, so only the group on the canvas above it can hide
    // the image: a group acts on what lies beneath its node.
    group.alpha = 1;
    canvas.AddComponent<CanvasGroup>().alpha = 0;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen({300, 1400}), kBackground));
}

TEST_F(UiRender, LaterSiblingsDrawOnTopAndHigherCanvasOrdersOverLowerOnes) {
    // The canvas with the higher order is created first, so drawing in tree order alone would put
    // red over blue at (300, 600).
    Node& upper = AddCanvas(1);
    Node& lower = AddCanvas(0);
    AddImage(upper, {300, 600}, {100, 100}, kBlue);
    AddImage(lower, {300, 600}, {300, 300}, kRed);
    AddImage(lower, {700, 600}, {300, 300}, kRed);
    AddImage(lower, {700, 600}, {100, 100}, kBlue);
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen({300, 600}), kBlue));
    EXPECT_TRUE(Near(PixelAtScreen({700, 600}), kBlue));
    // 120 units from the centre is inside the red square's half side of 150 and outside the blue
    // one's 50, which shows that red was drawn under the blue.
    EXPECT_TRUE(Near(PixelAtScreen({700, 720}), kRed));
}

TEST_F(UiRender, AnUnknownPictureNameDrawsASquare) {
    AddImage(AddCanvas(), {540, 960}, {200, 200}, kBlue, "no such picture");
    renderer->Draw(scene);
    // A probe 95 units out both ways is close to the corner of the 200-unit square; a disc of
    // radius 100 would miss it, being about 134 away.
    EXPECT_TRUE(Near(PixelAtScreen({540 + 95, 960 + 95}), kBlue));
}

TEST_F(UiRender, APictureIsTintedAndKeepsItsAspectWhenAsked) {
    Image& image = AddImage(AddCanvas(), {540, 960}, {600, 200}, kRed, "circle");
    // The picture shrinks to the rect's shorter side, a disc 200 across, so it ends 100 units from
    // the centre.
    image.preserveAspect = true;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen({540, 960}), kRed, 3.0f / 255));
    EXPECT_TRUE(Near(PixelAtScreen({540 + 150, 960}), kBackground));  // stretched, the circle would reach here
}

// A size of a picture first needed frames after the picture was first drawn is drawn again, to the same pixels
// as when it was needed at once: plainly, and as the radial fill's texture.
TEST_F(UiRender, APictureSizeNeededLaterDrawsAsItWouldHaveAtFirst) {
    // Collects the picture row by row, so index i stands for column i % width and row i / width,
    // as the failure message below works out.
    const auto pixels = [](const OffscreenRenderer& r) {
        std::vector<Color> all;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x) all.push_back(r.PixelAt(x, y));
        }
        return all;
    };
    Node& canvas = AddCanvas();
    // The two discs meet at x = 550 without overlapping, so neither hides a fault in the other.
    Image& plain = AddImage(canvas, {300, 960}, {500, 500}, kRed, "circle");
    Image& radial = AddImage(canvas, {800, 960}, {500, 500}, kBlue, "circle");
    radial.fillMethod = FillMethod::Radial;
    radial.fillAmount = 0.6f;
    // This draw has to come before the resize: it makes the renderer meet the pictures at 125
    // pixels across, before 90 units call for about 22.
    renderer->Draw(scene);
    for (Image* image : {&plain, &radial}) image->node().GetComponent<RectTransform>()->sizeDelta = {90, 90};
    renderer->Draw(scene);
    std::string error;
    const auto fresh = OffscreenRenderer::Create(renderer->width(), renderer->height(), error);
    ASSERT_TRUE(fresh) << error;
    // The fresh renderer has only ever seen the small size, so its pixels are those of a picture
    // needed at once. The comparison allows no tolerance.
    fresh->Draw(scene);
    const std::vector<Color> later = pixels(*renderer), atOnce = pixels(*fresh);
    for (std::size_t i = 0; i < later.size(); ++i) {
        ASSERT_TRUE(Near(later[i], atOnce[i], 0)) << "pixel " << i % renderer->width() << ", " << i / renderer->width();
    }
}

// Pairs a fill with one point it must reach and one it must leave bare, so a fill from the wrong
// side fails at both or at least one of them.
struct FillCase {
    FillMethod method;
    float amount;
    Vec2 filled, empty;  // offsets from the centre of a 400 x 400 rect
};

class UiFill : public UiRender, public testing::WithParamInterface<FillCase> {};

TEST_P(UiFill, CutsTheImageByItsFillAmount) {
    const FillCase& c = GetParam();
    Image& image = AddImage(AddCanvas(), {540, 960}, {400, 400}, kRed);
    image.fillMethod = c.method;
    image.fillAmount = c.amount;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen(Vec2{540, 960} + c.filled), kRed));
    EXPECT_TRUE(Near(PixelAtScreen(Vec2{540, 960} + c.empty), kBackground));
}

// Offsets run from -200 to 200. Half a horizontal fill covers -200 to 0; a quarter of a vertical
// one covers -200 to -100, so -150 is filled and -20 is not. The radial fill takes the quarter
// with both offsets positive first and the one at (-100, 100) last, which 0.75 still leaves bare.
// A full fill reaches 190 and stops at the rect's edge at 200.
INSTANTIATE_TEST_SUITE_P(Methods, UiFill,
                         testing::Values(FillCase{FillMethod::Horizontal, 0.5f, {-100, 0}, {100, 0}},
                                         FillCase{FillMethod::Vertical, 0.25f, {0, -150}, {0, -20}},
                                         FillCase{FillMethod::Radial, 0.25f, {100, 100}, {-100, 100}},
                                         FillCase{FillMethod::Radial, 0.75f, {-100, -100}, {-100, 100}},
                                         FillCase{FillMethod::Vertical, 1, {0, 190}, {0, 210}}));

TEST_F(UiRender, ScrollContentShowsOnlyInsideTheScrollView) {
    Node& view = AddRect(AddCanvas(), {540, 960}, {400, 400});
    view.AddComponent<ScrollRect>();
    // Centred on the view's corner at (340, 760), the image reaches up to 1760. It would cover the
    // probe at 1200 if the view, which ends at 1160, did not cut it.
    AddImage(view, {0, 0}, {2000, 2000}, kRed);
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen({540, 960}), kRed));
    EXPECT_TRUE(Near(PixelAtScreen({540, 1200}), kBackground));
}

// A change far from a scroll view redraws only around itself; what comes after the view is still drawn right.
TEST_F(UiRender, AChangeBelowAScrollViewIsDrawnWhenOnlyItsAreaIsRedrawn) {
    Node& canvas = AddCanvas();
    Node& view = AddRect(canvas, {540, 1700}, {800, 300});
    view.AddComponent<ScrollRect>();
    // The view's corner is at (140, 1550), so the first square is centred on (340, 1700), the
    // point probed at the end.
    for (int i = 0; i < 3; ++i) AddImage(view, {200.0f + 200 * i, 150}, {100, 100}, kBlue);  // from its corner
    Image& low = AddImage(canvas, {540, 300}, {200, 200}, kRed);
    renderer->Draw(scene);
    ASSERT_TRUE(Near(PixelAtScreen({540, 300}), kRed));
    // Only the colour changes, not the place or size, and that alone must get the area redrawn.
    low.color = kBlue;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtScreen({540, 300}), kBlue));
    EXPECT_TRUE(Near(PixelAtScreen({340, 1700}), kBlue)) << "the view's content is kept as it was";
}

TEST_F(UiRender, TextDrawsInsideItsRect) {
    Node& node = AddRect(AddCanvas(), {540, 960}, {800, 200});
    auto& text = node.AddComponent<Text>();
    text.text = "Turnstone 42 ×";
    text.fontSize = 80;
    text.color = Rgb(0xffffff);
    renderer->Draw(scene);
    int lit = 0, outside = 0;
    for (int y = 0; y < renderer->height(); ++y) {
        for (int x = 0; x < renderer->width(); ++x) {
            if (Near(renderer->PixelAt(x, y), kBackground)) continue;
            // The rect's 140 to 940 by 860 to 1060 units, divided by four; the upper bounds are
            // the first pixels outside it.
            const bool inRect = x >= 35 && x < 235 && y >= 215 && y < 265;
            (inRect ? lit : outside) += 1;
        }
    }
    // Rules out a blank picture, which would pass the check for stray pixels.
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRender, TextWrapsAtTheRectWidthAndStaysCentredVertically) {
    Node& node = AddRect(AddCanvas(), {540, 960}, {400, 600});
    auto& text = node.AddComponent<Text>();
    text.text = "many words that cannot fit on one line";
    text.fontSize = 60;
    renderer->Draw(scene);
    // The bounds start inside out, so the first lit pixel replaces all four. With nothing lit the
    // height would come out negative and fail the check below.
    int top = renderer->height(), bottom = -1, left = renderer->width(), right = -1;
    for (int y = 0; y < renderer->height(); ++y) {
        for (int x = 0; x < renderer->width(); ++x) {
            if (Near(renderer->PixelAt(x, y), kBackground)) continue;
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        }
    }
    // The rect is 100 x 150 pixels around (135, 240): several lines, no wider than it.
    EXPECT_GE(left, 85);
    EXPECT_LE(right, 185);
    // A 60-unit font is 15 pixels high on this screen, so a single line could not span more than
    // 40.
    EXPECT_GT(bottom - top, 40);
    // The slack is there because the lit pixels need not lie evenly about the middle of the lines:
    // letters rise and hang by different amounts.
    EXPECT_NEAR((top + bottom) * 0.5, 240, 6);
}

// Gives the pixel column expected of one alignment; which column of the text is measured depends
// on the alignment.
struct AlignCase {
    TextAlign alignment;
    int edge;  // where the lit pixels start (left), centre (centre) or end (right), within a few pixels
};

class UiTextAlign : public UiRender, public testing::WithParamInterface<AlignCase> {};

TEST_P(UiTextAlign, PlacesTheLineAtItsSideOfTheRect) {
    // The rect runs from pixel 35 to 235; a short word is about 40 pixels wide.
    Node& node = AddRect(AddCanvas(), {540, 960}, {800, 200});
    auto& text = node.AddComponent<Text>();
    text.text = "Tap";
    text.fontSize = 80;
    text.alignment = GetParam().alignment;
    renderer->Draw(scene);
    int left = renderer->width(), right = -1;
    for (int x = 0; x < renderer->width(); ++x) {
        for (int y = 200; y < 280; ++y) {
            if (Near(renderer->PixelAt(x, y), kBackground)) continue;
            left = std::min(left, x), right = std::max(right, x);
        }
    }
    const TextAlign alignment = GetParam().alignment;
    // Takes the side the text is held to, as the opposite one moves with the width of the font's
    // letters.
    const int measured = alignment == TextAlign::Left    ? left
                         : alignment == TextAlign::Right ? right
                                                         : (left + right) / 2;
    EXPECT_NEAR(measured, GetParam().edge, 4);
    EXPECT_LT(right - left, 60);
}

// The right edge is 234 because 235 is the first column past the rect; the centre is (35 + 235) /
// 2 = 135.
INSTANTIATE_TEST_SUITE_P(Sides, UiTextAlign,
                         testing::Values(AlignCase{TextAlign::Left, 35}, AlignCase{TextAlign::Center, 135},
                                         AlignCase{TextAlign::Right, 234}));

// On a screen twice the canvas, a large disc's edge is as sharp as at the canvas's own size: its picture is
// drawn for the larger screen, not stretched twice as far.
TEST(UiRenderAtSize, ALargePictureKeepsItsSharpEdgeOnAScreenTwiceTheCanvas) {
    // Indexed by the scale itself, 1 or 2, so slot 0 stays at zero.
    int blendedAt[3] = {};
    for (const int scale : {1, 2}) {
        std::string error;
        auto renderer = OffscreenRenderer::Create(1080 * scale, 1920 * scale, error);
        ASSERT_TRUE(renderer) << error;
        testing_support::PortraitScene scene;
        Node& canvas = scene.root().CreateChild("canvas");
        canvas.AddComponent<Canvas>();
        auto& rt = canvas.CreateChild("disc").AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = {540, 960};
        rt.sizeDelta = {1000, 1000};
        auto& image = rt.node().AddComponent<Image>();
        image.sprite = "circle";
        image.color = kRed;
        renderer->Draw(scene);
        // The row through the disc's centre crosses its edge at a right angle, so no slant widens
        // the blend.
        const int row = 960 * scale;
        int blended = 0;  // pixels of the edge, neither the disc nor the black around it
        // Stops at the middle of the screen so that only the left edge is counted, near pixel 40
        // at scale 1 and 80 at scale 2.
        for (int x = 0; x < 540 * scale; ++x) {
            const Color c = renderer->PixelAt(x, row);
            if (!Near(c, kRed) && !Near(c, Rgb(0x000000))) ++blended;
        }
        blendedAt[scale] = blended;
    }
    // An edge with no blended pixels at all would make the comparison below say nothing about
    // sharpness.
    EXPECT_GT(blendedAt[1], 0);
    // Stretching would double the width of the blend: with 2 blended pixels at scale 1 it would
    // give about 4, and the limit is 3.
    EXPECT_LE(blendedAt[2], blendedAt[1] + 1);
}

}  // namespace
}  // namespace engine
