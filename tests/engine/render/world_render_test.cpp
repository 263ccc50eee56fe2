#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/particle_effect.h"
#include "engine/effects/trail.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

constexpr Color kFace0 = Rgb(0xe04030), kFace1 = Rgb(0x30a050), kFace2 = Rgb(0x3050d0), kFace3 = Rgb(0xf0c020);

class WorldRender : public RenderTest {
protected:
    Node& AddDisc(Vec3 position, Vec3 euler, Color slot0, Color slot1) {
        Node& node = scene.root().CreateChild("disc");
        node.localPosition = position;
        node.localEulerAngles = euler;
        auto& mesh = node.AddComponent<MeshRenderer>();
        mesh.shape = MeshShape::Disc;
        mesh.radius = 0.5f;
        mesh.thickness = 0.1f;
        mesh.sharedMaterials = {std::make_shared<Material>("a", slot0), std::make_shared<Material>("b", slot1)};
        return node;
    }
    // A square quad at z 5, red at the top and blue at the bottom.
    MeshRenderer& AddGradientQuad(float side) {
        Node& node = scene.root().CreateChild("backdrop");
        node.localPosition = {0, 0, 5};
        auto& quad = node.AddComponent<MeshRenderer>();
        quad.shape = MeshShape::Quad;
        quad.size = {side, side, 0};
        auto material = std::make_shared<Material>();
        material->SetColor("_Color1", Rgb(0xff0000));
        material->SetColor("_Color2", Rgb(0x0000ff));
        quad.sharedMaterials = {material};
        return quad;
    }
};

TEST_F(WorldRender, ATurnedDiscShowsTheFaceTowardTheCameraAndTheBackgroundAroundIt) {
    Node& left = AddDisc({-1.5f, 0, 0}, {-90, 0, 0}, kFace0, kFace1);
    Node& right = AddDisc({1.5f, 0.5f, 0}, {90, 0, 0}, kFace2, kFace3);
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld(left.WorldPosition()), kFace0));
    EXPECT_TRUE(Near(PixelAtWorld(right.WorldPosition()), kFace3));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), kBackground));
    EXPECT_TRUE(Near(PixelAtWorld({-1.5f, 0.7f, 0}), kBackground));
    EXPECT_TRUE(Near(renderer->PixelAt(0, 0), kBackground));
}

TEST_F(WorldRender, ATurnIsDrawnByItsProjectedHeightAndALiftGrowsByPerspective) {
    // Half-way through a turn the face is half as tall; lifted toward the camera it is wider than its radius.
    AddDisc({-1.5f, 0, 0}, {-30, 0, 0}, kFace0, kFace1);
    // At z = -2 the disc is 8 from the camera, so on the plane z = 0 its radius of 0.5 looks like
    // 0.5 x 10 / 8 = 0.625, which takes in the point at 0.56.
    AddDisc({0, 0, -2}, {-90, 0, 0}, kFace2, kFace3);
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({-1.5f, 0.2f, 0}), kFace0));
    EXPECT_TRUE(Near(PixelAtWorld({-1.5f, 0.4f, 0}), kBackground));
    EXPECT_FALSE(Near(PixelAtWorld({-1.5f, -0.25f, 0}), kFace0));  // the rim band shows below the face
    EXPECT_TRUE(Near(PixelAtWorld({0.56f, 0, 0}), kFace2));
}

TEST_F(WorldRender, EdgeOnADiscShowsOnlyItsDarkerRim) {
    AddDisc({0, 0, 0}, {0, 0, 0}, kFace0, kFace1);
    renderer->Draw(scene);
    const Color rim = PixelAtWorld({0, 0, -0.5f});
    EXPECT_FALSE(Near(rim, kBackground));
    EXPECT_LT(rim.r, kFace0.r);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0.2f, 0}), kBackground));
}

TEST_F(WorldRender, NearerThingsDrawOverFartherOnesWhateverTheTreeOrder) {
    // The nearer disc is added first, so drawing in tree order would let the second disc cover the
    // shared point at x 0.1.
    AddDisc({0, 0, -1}, {-90, 0, 0}, kFace0, kFace1);
    AddDisc({0.5f, 0, 1}, {-90, 0, 0}, kFace2, kFace3);
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({0.1f, 0, -1}), kFace0));
    EXPECT_TRUE(Near(PixelAtWorld({0.8f, 0, 1}), kFace2));
}

TEST_F(WorldRender, AQuadFillsItsRectWithItsTopToBottomGradient) {
    AddGradientQuad(4);
    renderer->Draw(scene);
    const Color top = PixelAtWorld({0, 1.95f, 5}), middle = PixelAtWorld({0, 0, 5}),
                bottom = PixelAtWorld({0, -1.95f, 5});
    EXPECT_GT(top.r, 0.95f);
    EXPECT_GT(bottom.b, 0.95f);
    EXPECT_NEAR(middle.r, 0.5f, 0.02f);
    EXPECT_NEAR(middle.b, 0.5f, 0.02f);
    EXPECT_TRUE(Near(PixelAtWorld({2.1f, 0, 5}), kBackground));
}

// A backdrop's rows run on into the bars beside the screen, so a wide window shows the screen's own colours there.
TEST_F(WorldRender, ABackdropFillsTheBarsBesideTheScreenWithItsRows) {
    MeshRenderer& quad = AddGradientQuad(40);
    quad.backdrop = true;
    std::string error;
    auto wide = OffscreenRenderer::Create(600, 300, error);
    ASSERT_TRUE(wide) << error;
    wide->Draw(scene);
    for (const int row : {20, 150, 280}) {
        SCOPED_TRACE(row);
        const Color inside = wide->PixelAt(300, row);
        EXPECT_FALSE(Near(inside, Rgb(0x000000)));
        EXPECT_TRUE(Near(wide->PixelAt(5, row), inside)) << "the left bar";
        EXPECT_TRUE(Near(wide->PixelAt(594, row), inside)) << "the right bar";
    }
    quad.backdrop = false;
    wide->Draw(scene);
    EXPECT_TRUE(Near(wide->PixelAt(5, 150), Rgb(0x000000))) << "any other quad stays inside the screen";
}

// Where a backdrop leaves the camera's background to see, above and below it or through it, that background shows.
TEST_F(WorldRender, TheBackgroundShowsWhereABackdropLeavesItToSee) {
    const struct {
        const char* name;
        float side;
        float alpha;
        bool backgroundAtTop;  // at the top row, outside a short backdrop
        float middleRed;       // red at the centre: the gradient's middle, over the background when see-through
    } cases[] = {
        {"over every row", 40, 1, false, 0.5f},
        {"short", 8, 1, true, 0.5f},
        {"see-through", 40, 0.5f, false, 0.25f + kBackground.r * 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer& quad = AddGradientQuad(c.side);
        quad.backdrop = true;
        quad.sharedMaterials[0]->SetColor("_Color1", {1, 0, 0, c.alpha});
        quad.sharedMaterials[0]->SetColor("_Color2", {0, 0, 1, c.alpha});
        renderer->Invalidate();
        renderer->Draw(scene);
        EXPECT_EQ(Near(renderer->PixelAt(135, 0), kBackground), c.backgroundAtTop);
        EXPECT_NEAR(PixelAtWorld({0, 0, 5}).r, c.middleRed, 0.02f);
        quad.node().SetActive(false);
    }
}

TEST_F(WorldRender, AnEdgeBlendsByHowMuchOfEachPixelItCovers) {
    // The quad's left edge lands on pixel 100.5 of the 270-pixel row: pixel 100 is half covered.
    const float left = (100.5f / 0.25f - 540) * 10 / camera->FocalLength();
    Node& node = scene.root().CreateChild("quad");
    node.localPosition = {left + 0.5f, 0, 0};
    auto& quad = node.AddComponent<MeshRenderer>();
    quad.shape = MeshShape::Quad;
    quad.size = {1, 1, 0};
    quad.sharedMaterials = {std::make_shared<Material>("quad", kFace3)};
    renderer->Draw(scene);
    EXPECT_TRUE(Near(renderer->PixelAt(99, 240), kBackground));
    EXPECT_TRUE(Near(renderer->PixelAt(100, 240), Lerp(kBackground, kFace3, 0.5f), 3.0f / 255));
    EXPECT_TRUE(Near(renderer->PixelAt(101, 240), kFace3));
}

TEST_F(WorldRender, ABoxShowsItsCameraFacingSide) {
    Node& node = scene.root().CreateChild("box");
    auto& box = node.AddComponent<MeshRenderer>();
    box.shape = MeshShape::Box;
    box.size = {1, 1, 1};
    box.sharedMaterials = {std::make_shared<Material>("box", kFace1)};
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, -0.5f}), kFace1));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0.8f, 0}), kBackground));
}

TEST_F(WorldRender, ASpriteIsItsPictureTintedAndSizedInWorldUnits) {
    Node& node = scene.root().CreateChild("sprite");
    node.localPosition = {1, -1, 0};
    auto& sprite = node.AddComponent<SpriteRenderer>();
    sprite.sprite = "ring";
    sprite.size = {2, 2};
    sprite.color = kFace3;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({1, -1, 0}), kBackground));  // the ring's hole
    EXPECT_TRUE(Near(PixelAtWorld({1 + 0.86f, -1, 0}), kFace3, 0.03f));
    EXPECT_TRUE(Near(PixelAtWorld({1 + 1.1f, -1, 0}), kBackground));
}

TEST_F(WorldRender, ASpriteTurnedInItsPlaneTurnsItsPicture) {
    Node& node = scene.root().CreateChild("sprite");
    node.localEulerAngles = {0, 0, 45};
    auto& sprite = node.AddComponent<SpriteRenderer>();
    sprite.sprite = "star";
    sprite.size = {2, 2};
    sprite.color = kFace1;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), kFace1, 0.03f));
    // The star's top point now leans to the upper left, and the lower half is clear straight below.
    EXPECT_TRUE(Near(PixelAtWorld({-0.55f, 0.5f, 0}), kFace1, 0.03f));
    // Without the turn the star's top point would lie on this axis. This point and the one before
    // are both about 0.75 from the centre, so only their direction differs.
    EXPECT_TRUE(Near(PixelAtWorld({0, 0.75f, 0}), kBackground, 0.03f));
}

// A burst draws tinted dots at its particles; one played unseen draws nothing, though its particles fly as they would.
TEST_F(WorldRender, AParticleBurstDrawsTintedDotsAtItsParticlesUnlessUnseen) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "unseen");
        Node& node = scene.root().CreateChild("burst");
        node.SetActive(false);
        auto& burst = node.AddComponent<ParticleEffect>();
        burst.startColor = kFace1;
        burst.sizeMin = burst.sizeMax = 0.3f;
        burst.shown = shown;
        node.SetActive(true);  // plays: every particle still at the node
        ASSERT_FALSE(burst.particles().empty());
        renderer->Draw(scene);
        EXPECT_TRUE(Near(PixelAtWorld(burst.particles().front().position), shown ? kFace1 : kBackground, 0.03f));
        node.SetActive(false);
    }
}

// Each face's mark lies on that face: it shows with its face, upright whichever face is up, squeezed as the disc
// turns, and a ring's hole shows the face again.
TEST_F(WorldRender, AFaceMarkShowsOnItsOwnFaceOnlyAndTurnsWithIt) {
    constexpr Color kMark0 = Rgb(0xffffff), kMark1 = Rgb(0x101010);
    // Face 0: a ring of kMark0; face 1: a bar across the top half only, so its way up shows.
    const auto ring = std::make_shared<const FaceMark>(FaceMark{{
        {{{-0.9f, -0.9f}, {0.9f, -0.9f}, {0.9f, 0.9f}, {-0.9f, 0.9f}}, kMark0},
        {{{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, kFace0},
    }});
    const auto bar = std::make_shared<const FaceMark>(FaceMark{{{{{-0.6f, 0.2f}, {0.6f, 0.2f}, {0.6f, 0.7f}, {-0.6f, 0.7f}}, kMark1}}});
    const struct {
        const char* name;
        float turn;    // degrees about x; -90 shows face 0
        float offset;  // world units above and below the centre, as seen
        Color centre;
        Color above;
        Color below;
    } cases[] = {
        {"face 0", -90, 0.22f, kFace0, kMark0, kMark0},
        {"face 1", 90, 0.22f, kFace1, kMark1, kFace1},
        {"face 1 a full turn on", -270, 0.22f, kFace1, kMark1, kFace1},
        {"face 0 half turned", -30, 0.15f, kFace0, kMark0, kMark0},  // the ring squeezed to half its height
    };
    Node& disc = AddDisc({0, 0, 0}, {0, 0, 0}, kFace0, kFace1);
    auto& mesh = *disc.GetComponent<MeshRenderer>();
    mesh.sharedMaterials[0]->mark = ring;
    mesh.sharedMaterials[1]->mark = bar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        disc.localEulerAngles = {c.turn, 0, 0};
        renderer->Draw(scene);
        EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), c.centre));
        EXPECT_TRUE(Near(PixelAtWorld({0, c.offset, 0}), c.above));
        EXPECT_TRUE(Near(PixelAtWorld({0, -c.offset, 0}), c.below));
    }
}

// The frame after a mark is put on a face, or taken off, draws the disc again though it has not moved.
TEST_F(WorldRender, AMarkPutOnOrTakenOffIsDrawnAtTheNextFrame) {
    Node& disc = AddDisc({0, 0, 0}, {-90, 0, 0}, kFace0, kFace1);
    const MaterialRef face = disc.GetComponent<MeshRenderer>()->sharedMaterials[0];
    renderer->Draw(scene);
    ASSERT_TRUE(Near(PixelAtWorld({0, 0, 0}), kFace0));
    face->mark = std::make_shared<const FaceMark>(
        FaceMark{{{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, kFace2}}});
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), kFace2));
    face->mark = nullptr;
    renderer->Draw(scene);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), kFace0));
}

// Stones standing still, tilted and flat, while a spot passes over them and one of them turns: each frame redrawn
// where it changed shows what drawing all of it shows.
TEST_F(WorldRender, DiscsRedrawnUnderSomethingMovingShowWhatAWholeFrameShows) {
    AddDisc({-1.2f, 0.4f, 0}, {-90, 0, 0}, kFace0, kFace1);
    AddDisc({0.3f, 0.2f, 0}, {-60, 0, 15}, kFace2, kFace3);
    Node& turning = AddDisc({1.4f, -0.3f, 0}, {-90, 0, 0}, kFace1, kFace0);
    Node& spot = scene.root().CreateChild("spot");
    auto& sprite = spot.AddComponent<SpriteRenderer>();
    sprite.sprite = "circle";
    sprite.size = {0.6f, 0.6f};
    sprite.color = {1, 1, 1, 0.5f};
    std::string error;
    auto whole = OffscreenRenderer::Create(270, 480, error);
    ASSERT_TRUE(whole) << error;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        spot.localPosition = {-2.0f + 0.35f * static_cast<float>(frame), 0.3f, -0.5f};
        if (frame >= 6) turning.localEulerAngles = {-90.0f + 20.0f * static_cast<float>(frame - 5), 0, 0};
        const std::vector<PixelRect> drawn = renderer->Draw(scene);
        const bool drawnWhole = frame > 0 && drawn.size() == 1 && drawn.front() == PixelRect{0, 0, 270, 480};
        whole->Invalidate();
        whole->Draw(scene);
        EXPECT_FALSE(drawnWhole) << "only the spot's and the turning stone's rects";
        EXPECT_EQ(renderer->FirstDifferingRow(*whole), -1);
    }
}

TEST_F(WorldRender, ATrailIsARibbonAlongItsPoints) {
    Node& node = scene.root().CreateChild("comet");
    auto& trail = node.AddComponent<Trail>();
    // The five frames below take less than 0.1 seconds, so with a time of 10 no point of the trail
    // runs out.
    trail.time = 10;
    trail.startWidth = trail.endWidth = 0.3f;
    trail.startColor = trail.endColor = kFace0;
    for (int i = 0; i <= 4; ++i) {
        node.localPosition = {-2.0f + static_cast<float>(i), 1, 0};
        scene.Frame(1.0f / 60);
    }
    renderer->Draw(scene);
    // x -0.5 lies between the points left at -1 and 0, so the ribbon has to join them. Half its
    // width is 0.15, which leaves y 1.4 clear.
    EXPECT_TRUE(Near(PixelAtWorld({-0.5f, 1, 0}), kFace0));
    EXPECT_TRUE(Near(PixelAtWorld({-0.5f, 1.4f, 0}), kBackground));
}

TEST_F(WorldRender, WithoutACameraTheScreenStaysBlack) {
    Scene empty;
    renderer->Draw(empty);
    EXPECT_TRUE(Near(renderer->PixelAt(135, 240), Rgb(0x000000)));
}

}  // namespace
}  // namespace engine
