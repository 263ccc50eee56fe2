/*
 * Times the offscreen renderer on one fixed board scene under different amounts of change between
 * two drawings. Each benchmark builds its own BoardScene, gets a renderer from MakeRenderer and
 * gives up if there is none. All but the start-up benchmark draw once before the timed loop, which
 * leaves the first drawing's one-off work out of the figure. Inside the loop a benchmark then
 * invalidates the renderer, turns pawns or merely steps the scene, and draws again; the start-up
 * one makes a new renderer in each iteration instead.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/effects/particle_effect.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/profile/save_file.h"
#include "game/scene/symbol_values.h"
#include "game/shared/app_identity.h"

namespace {

using engine::Color;
using engine::Rgb;
using engine::Vec2;
using engine::Vec3;

constexpr Color kFaces[4] = {Rgb(0x2b2b33), Rgb(0xf2efe6), Rgb(0x3d7dd8), Rgb(0xf08c2e)};

// A full board as the game shows it: 36 pawns (some mid-turn and lifted), a halo behind each, two bursts in
// flight, the title and a bar of buttons and icons; each face with its symbol when asked.
struct BoardScene {
    engine::Scene scene;

    // Everything is placed by fixed arithmetic on the row, column and index, so each benchmark
    // starts from the same layout and only the symbols differ.
    explicit BoardScene(bool symbols = false) {
        scene.screenSize = {game::kCanvasWidth, game::kCanvasHeight};
        engine::Node& eye = scene.root().CreateChild("camera");
        eye.localPosition = {0, 0, -10};
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.fieldOfView = 68;
        camera.backgroundColor = Rgb(0x1d2b3a);

        std::vector<engine::MaterialRef> materials;
        // One material per colour, shared by the pawns that show it, so a mark set below reaches
        // all of them at once.
        for (const Color c : kFaces) materials.push_back(std::make_shared<engine::Material>("face", c));
        if (symbols) {
            const auto marks = game::scene::FaceMarks();
            for (std::size_t i = 0; i < materials.size(); ++i) materials[i]->mark = marks[i];
        }
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 6; ++col) {
                const int i = row * 6 + col;
                // Centres the six columns on x = 0, from -2.5 to 2.5, and lifts the rows by 0.6,
                // so they run from -1.9 to 3.1.
                const Vec3 cell{static_cast<float>(col) - 2.5f, static_cast<float>(row) - 2.5f + 0.6f, 0};
                engine::Node& pawn = scene.root().CreateChild("pawn");
                pawn.localPosition = cell;
                const bool turning = i % 5 == 0;
                // Every fifth pawn is caught at an angle of its own: pawn 5 stands at -90 - 35 =
                // -125 degrees, and pawn 30 at -120, as 210 wraps to 30. Pawn 0 adds nothing to
                // the -90 of a resting pawn and is only lifted.
                pawn.localEulerAngles = {turning ? -90.0f - static_cast<float>(i * 7 % 180) : -90.0f, 0, 0};
                // The camera stands at z = -10, so a negative z brings the pawn towards it.
                if (turning) pawn.localPosition.z = -0.4f;
                auto& mesh = pawn.AddComponent<engine::MeshRenderer>();
                mesh.radius = 0.44f;
                mesh.thickness = 0.14f;
                // Two neighbouring colours for the two faces, wrapping at the end: pawn 3 gets
                // colours 3 and 0.
                mesh.sharedMaterials = {materials[static_cast<std::size_t>(i % 4)],
                                        materials[static_cast<std::size_t>((i + 1) % 4)]};

                engine::Node& halo = scene.root().CreateChild("halo");
                // Set from the cell and not from the pawn, so the halo of a lifted pawn stays down
                // on the board.
                halo.localPosition = cell + Vec3{0, 0, 0.249f};
                auto& sprite = halo.AddComponent<engine::SpriteRenderer>();
                sprite.sprite = "halo";
                sprite.size = {1.25f, 1.25f};
                sprite.color = kFaces[static_cast<std::size_t>(i % 4)];
            }
        }
        for (const Vec3 at : {Vec3{-1, 1, -0.5f}, Vec3{1.5f, -1, -0.5f}}) {
            engine::Node& burst = scene.root().CreateChild("burst");
            burst.localPosition = at;
            // The node is inactive while the effect is added, so the start colour is already set
            // when the burst becomes active.
            burst.SetActive(false);
            burst.AddComponent<engine::ParticleEffect>().startColor = Rgb(0xffbb6b);
            burst.SetActive(true);
        }
        // Six frames are 0.1 s of flight. They run before the canvas exists, so only the board and
        // the bursts are stepped here.
        for (int i = 0; i < 6; ++i) scene.Frame(1.0f / 60);  // the bursts spread out

        engine::Node& canvas = scene.root().CreateChild("canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::Node& title = AddRect(canvas, {540, 1660}, {1000, 200});
        auto& text = title.AddComponent<engine::Text>();
        text.text = "Turnstone";
        text.fontSize = 120;
        text.bold = true;
        const char* icons[] = {"coin", "heart", "star", "lock", "chest", "emblem", "tick", "cross", "ring", "circle"};
        for (int i = 0; i < 5; ++i) {
            const float x = 120 + 210 * static_cast<float>(i);
            // Five columns 210 apart, at x = 120 to 960. The lower row puts the first five icons
            // on buttons; the upper row shows the last five bare.
            AddImage(canvas, {x, 180}, {190, 150}, "rounded", Rgb(0x34495e));
            AddImage(canvas, {x, 180}, {100, 100}, icons[i], Rgb(0xf0c040));
        }
        for (int i = 0; i < 5; ++i) {
            const float x = 120 + 210 * static_cast<float>(i);
            AddImage(canvas, {x, 1850}, {90, 90}, icons[5 + i], Rgb(0xffffff));
        }
        AddImage(canvas, {540, 1460}, {800, 40}, "rounded", Rgb(0x101820));
        // Laid over a dark bar of the same rect, which stays visible along the 40% the fill leaves
        // open.
        engine::Image& gauge = AddImage(canvas, {540, 1460}, {800, 40}, "rounded", Rgb(0x6fcf6f));
        gauge.fillMethod = engine::FillMethod::Horizontal;
        gauge.fillAmount = 0.6f;
        engine::Image& timer = AddImage(canvas, {960, 1560}, {120, 120}, "circle", Rgb(0xff8060));
        timer.fillMethod = engine::FillMethod::Radial;
        timer.fillAmount = 0.7f;
        AddImage(canvas, {540, 1560}, {300, 80}, "square", Rgb(0x000000, 0.4f));
    }

    // Both anchors sit on the same corner of the parent, so positions and sizes are plain canvas
    // units.
    engine::Node& AddRect(engine::Node& parent, Vec2 centre, Vec2 size) {
        engine::Node& node = parent.CreateChild("rect");
        auto& rt = node.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        return node;
    }
    engine::Image& AddImage(engine::Node& parent, Vec2 centre, Vec2 size, const char* sprite, Color color) {
        auto& image = AddRect(parent, centre, size).AddComponent<engine::Image>();
        image.sprite = sprite;
        image.color = color;
        return image;
    }
};

// Returns null after marking the benchmark as skipped, so a caller has to test the result before
// drawing with it.
std::unique_ptr<engine::OffscreenRenderer> MakeRenderer(benchmark::State& state, int width = game::kCanvasWidth,
                                                       int height = game::kCanvasHeight) {
    std::string error;
    auto renderer = engine::OffscreenRenderer::Create(width, height, error);
    if (!renderer) state.SkipWithError(error.c_str());
    return renderer;
}

// One whole frame of the board scene at the given pixel size, with the faces' symbols or without, once every
// picture and text is made.
void BM_RenderBoard(benchmark::State& state) {
    BoardScene board(state.range(2) != 0);
    auto renderer = MakeRenderer(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!renderer) return;
    renderer->Draw(board.scene);
    // BENCH_SCREENSHOT=path saves the frame being measured, to look at it.
    if (const char* path = std::getenv("BENCH_SCREENSHOT")) (void)game::WriteFileAtomically(path, renderer->Png());
    for (auto _ : state) {
        // The scene is never stepped here, so without this the renderer would find nothing changed
        // and the loop would time an empty drawing.
        renderer->Invalidate();
        renderer->Draw(board.scene);
    }
}
// The arguments are width, height and whether the faces carry symbols.
BENCHMARK(BM_RenderBoard)
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond);

// A frame in which one pawn turns a little, as the hint shakes it, at the 540 x 960 window: the scene's own
// frame, then the damaged region only.
void BM_RenderOneShakingPawn(benchmark::State& state) {
    BoardScene board;
    auto renderer = MakeRenderer(state, 540, 960);
    if (!renderer) return;
    engine::Node* pawn = board.scene.root().Find("pawn");
    renderer->Draw(board.scene);
    float tilt = 0;
    for (auto _ : state) {
        // Climbs by one degree to 11, then drops to -10, so the angle differs from the last one in
        // every iteration and there is always something to redraw.
        tilt = tilt > 10 ? -10 : tilt + 1;
        pawn->localEulerAngles.z = tilt;
        board.scene.Frame(1.0f / 60);
        renderer->Draw(board.scene);
    }
}
BENCHMARK(BM_RenderOneShakingPawn)->Unit(benchmark::kMicrosecond);

// A frame in which every pawn turns a little, at the 540 x 960 window: no stone is as it was, each drawn anew.
void BM_RenderEveryPawnTurning(benchmark::State& state) {
    BoardScene board;
    auto renderer = MakeRenderer(state, 540, 960);
    if (!renderer) return;
    std::vector<engine::Node*> pawns;
    // Picks the 36 pawns out of the root's children by name, passing over camera, halos, bursts
    // and canvas. The scene keeps ownership; the pointers hold because no node is removed during
    // the run.
    for (const auto& child : board.scene.root().children()) {
        if (child->name == "pawn") pawns.push_back(child.get());
    }
    renderer->Draw(board.scene);
    float tilt = 0;
    for (auto _ : state) {
        // Half a degree a frame up to 10.5, then back to -10; no two frames in a row share an
        // angle.
        tilt = tilt > 10 ? -10 : tilt + 0.5f;
        for (engine::Node* pawn : pawns) pawn->localEulerAngles.z = tilt;
        board.scene.Frame(1.0f / 60);
        renderer->Draw(board.scene);
    }
}
BENCHMARK(BM_RenderEveryPawnTurning)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed: the scene's own frame and the walk that finds so.
void BM_RenderUnchanged(benchmark::State& state) {
    BoardScene board;
    auto renderer = MakeRenderer(state, 540, 960);
    if (!renderer) return;
    renderer->Draw(board.scene);
    for (auto _ : state) {
        board.scene.Frame(1.0f / 60);
        renderer->Draw(board.scene);
    }
}
BENCHMARK(BM_RenderUnchanged)->Unit(benchmark::kMicrosecond);

// Start-up: the renderer made and its first frame drawn, pictures, fonts and text included.
void BM_CreateAndRenderFirstFrame(benchmark::State& state) {
    BoardScene board;
    for (auto _ : state) {
        // The renderer lives for one iteration, so no picture or text it made carries over to the
        // next, and its destruction is timed too. The scene is built once, outside the loop.
        auto renderer = MakeRenderer(state);
        if (!renderer) return;
        renderer->Draw(board.scene);
    }
}
BENCHMARK(BM_CreateAndRenderFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
