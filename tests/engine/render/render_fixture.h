/*
 * Shared ground for the rendering tests: a scene with one camera, an offscreen renderer to draw
 * it, and helpers that read back pixels by target, screen or world position. SetUp builds the
 * scene but draws nothing, so a test adds its objects, calls Draw and then compares colours with
 * Near.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/world/camera.h"
#include "tests/support/portrait_scene.h"

namespace engine {

inline constexpr Color kBackground = Rgb(0x203040);

// Channels within one step of eight bits.
inline testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1.5f / 255) {
    // Compares red, green and blue; alpha is ignored. The 1.5 steps of slack allow a difference of
    // one step without tripping over floating-point error.
    const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance;
    if (near) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
                                       << "), want (" << expected.r * 255 << ", " << expected.g * 255 << ", "
                                       << expected.b * 255 << ")";
}

// A quarter-size portrait target and a scene with the camera at (0, 0, -10), 60 degrees of vertical view.
class RenderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = OffscreenRenderer::Create(270, 480, error);
        // On failure this ends SetUp and GoogleTest skips the test body, so tests may use renderer
        // and camera without checking for null.
        ASSERT_TRUE(renderer) << error;
        Node& eye = scene.root().CreateChild("camera");
        eye.localPosition = {0, 0, -10};
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 60;
        camera->backgroundColor = kBackground;
    }

    Color PixelAt(Vec2 pixel) const {
        // Floor picks the pixel that contains the point. A plain cast would round -0.5 up to 0 and
        // read inside the image for a point just outside it.
        return renderer->PixelAt(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
    }
    // The pixel where a world point lands, by the camera's own projection.
    Color PixelAtWorld(Vec3 world) const {
        // The depth in s.z is dropped, so a nearer object covering the point is what gets read.
        const Vec3 s = camera->WorldToScreenPoint(world);
        return PixelAt(renderer->ScreenToPixel({s.x, s.y}));
    }
    Color PixelAtScreen(Vec2 screenPoint) const { return PixelAt(renderer->ScreenToPixel(screenPoint)); }

    testing_support::PortraitScene scene;
    // Points to a component held by the scene's node, so it is not deleted here.
    Camera* camera = nullptr;
    std::unique_ptr<OffscreenRenderer> renderer;
};

}  // namespace engine
