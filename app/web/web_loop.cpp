#include "app/web/web_loop.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/browser_keys.h"
#include "app/tap_script.h"
#include "engine/render/web/web_renderer.h"

namespace app {
namespace {

constexpr const char* kCanvas = "#canvas";
// A hitch while things move is shown as a slower frame, not a jump.
constexpr double kMaxActiveFrame = 0.1;
// The longest sleep when nothing is due, so the wall clock is read now and then.
constexpr double kMaxSleep = 1.0;
constexpr double kFrozenStep = 1.0 / 60;

EM_JS(void, CountDrawnFrame, (), {
    Module.turnstoneFrames = (Module.turnstoneFrames || 0) + 1;
    if (!Module.turnstoneFirstFrame) {
        Module.turnstoneFirstFrame = true;
        window.dispatchEvent(new Event('turnstone-first-frame'));
    }
});

EM_JS(void, MarkFrozen, (), { Module.turnstoneFrozen = true; });

// Where the canvas stands in the page, in CSS pixels: a pointer's client position less it is on the canvas.
EM_JS(double, CanvasLeft, (), { return Module.canvas.getBoundingClientRect().left; });
EM_JS(double, CanvasTop, (), { return Module.canvas.getBoundingClientRect().top; });

struct WebGame {
    WebGame(const game::GameConfig& config, const Options& options) : game(config), taps(options.taps) {}
    game::Game game;
    TapScript taps;
    std::unique_ptr<engine::WebRenderer> renderer;
    double last = 0;          // ms, of the last frame
    bool wasActive = true;
    bool redraw = true;       // the canvas needs the frame again, or a timed wake-up may change it
    bool frameAsked = false;
    long wakeTimer = 0;
    bool hidden = false;
    bool frozen = false;
    int pointer = -1;         // the touch that plays; the others are ignored
    float pixelsPerCss = 1;
};

WebGame* g = nullptr;

void AskFrame();

// The canvas's drawing buffer at the device's pixels for its CSS size, and the layout for that shape.
void Fit() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    g->pixelsPerCss = cssWidth > 0 ? static_cast<float>(width / cssWidth) : 1.0f;
    if (width == g->renderer->width() && height == g->renderer->height()) return;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    std::string error;
    if (!g->renderer->Resize(width, height, error)) std::fprintf(stderr, "turnstone: %s\n", error.c_str());
    g->game.FitScreen(width, height);
    g->redraw = true;
}

void Draw() {
    if (g->renderer->Draw(g->game.scene())) CountDrawnFrame();
}

void Frame(double now) {
    engine::Scene& scene = g->game.scene();
    double dt = (now - g->last) / 1000;
    g->last = now;
    // After a sleep the whole span counts, so waits due during it end on time.
    if (g->wasActive) dt = std::min(dt, kMaxActiveFrame);
    dt = std::max(dt, 0.0);
    g->taps.Feed(scene.input, scene.clock.time + dt);
    const engine::Activity activity = g->game.Frame(static_cast<float>(dt));
    if (g->wasActive || g->redraw) {
        Draw();
        g->redraw = false;
    }
    g->wasActive = !activity.Idle() || !g->taps.Done();
    if (g->wasActive) {
        AskFrame();
    } else if (!g->hidden) {
        const bool due = activity.wakeIn <= kMaxSleep;
        g->wakeTimer = emscripten_set_timeout(
            [](void* due) {
                g->wakeTimer = 0;
                if (due != nullptr) g->redraw = true;
                AskFrame();
            },
            std::ceil(std::min<double>(activity.wakeIn, kMaxSleep) * 1000), due ? g : nullptr);
    }
}

EM_BOOL OnAnimationFrame(double now, void*) {
    g->frameAsked = false;
    if (!g->hidden && !g->frozen) Frame(now);
    return EM_FALSE;
}

void AskFrame() {
    if (g->frameAsked || g->hidden || g->frozen) return;
    if (g->wakeTimer != 0) {
        emscripten_clear_timeout(g->wakeTimer);
        g->wakeTimer = 0;
    }
    g->frameAsked = true;
    emscripten_request_animation_frame(OnAnimationFrame, nullptr);
}

engine::Vec2 ScreenPoint(long clientX, long clientY) {
    const double x = static_cast<double>(clientX) - CanvasLeft(), y = static_cast<double>(clientY) - CanvasTop();
    return g->renderer->PixelToScreenPoint(g->game.scene(), static_cast<float>(x + 0.5) * g->pixelsPerCss,
                                           static_cast<float>(y + 0.5) * g->pixelsPerCss);
}

// Input wakes the loop; frozen, the page shows its one frame and takes none.
bool Playing() {
    if (g->frozen) return false;
    g->redraw = true;
    AskFrame();
    return true;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0 || !Playing()) return EM_FALSE;
    engine::Input& input = g->game.scene().input;
    const engine::Vec2 at = ScreenPoint(e->clientX, e->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input.Press(at);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && input.pointerHeld) input.Release(at);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && input.pointerHeld) input.Move(at);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

// One finger plays: the first to touch, until it lifts.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    if (!Playing()) return EM_TRUE;
    engine::Input& input = g->game.scene().input;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const engine::Vec2 at = ScreenPoint(t.clientX, t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && g->pointer < 0) {
            g->pointer = static_cast<int>(t.identifier);
            input.Press(at);
        } else if (static_cast<int>(t.identifier) == g->pointer) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                input.Move(at);
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                input.Release(at);
                g->pointer = -1;
            }
        }
    }
    // Taken: no scroll, zoom or mouse events made up from the touch.
    return EM_TRUE;
}

// A key the game takes is the game's alone: Tab moves no focus out of the page, the arrows and Space scroll nothing.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::optional<engine::Key> key =
        KeyOfBrowser(e->key, {.shift = e->shiftKey != 0, .control = e->ctrlKey != 0, .alt = e->altKey != 0,
                              .meta = e->metaKey != 0});
    if (!key || !Playing()) return EM_FALSE;
    if (!e->repeat || engine::RepeatsWhenHeld(*key)) g->game.scene().input.PressKey(*key);
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    if (g->frozen) return EM_FALSE;
    Fit();
    AskFrame();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    g->hidden = e->hidden != 0;
    g->game.scene().shown = !g->hidden;
    if (g->hidden) {
        if (g->wakeTimer != 0) emscripten_clear_timeout(g->wakeTimer);
        g->wakeTimer = 0;
        return EM_FALSE;
    }
    // Back on screen: the time away counts as one sleep.
    g->wasActive = false;
    g->redraw = true;
    AskFrame();
    return EM_FALSE;
}

void Freeze(double at) {
    engine::Scene& scene = g->game.scene();
    const long frames = std::lround(std::ceil(at / kFrozenStep - 1e-9));
    for (long frame = 0; frame < frames; ++frame) {
        g->taps.Feed(scene.input, static_cast<double>(frame + 1) * kFrozenStep);
        g->game.Frame(static_cast<float>(kFrozenStep));
    }
    Draw();
    g->frozen = true;
    MarkFrozen();
}

}  // namespace

bool StartWebLoop(const game::GameConfig& config, const Options& options, std::optional<double> freezeAt,
                  const WebFonts& fonts, std::string& error) {
    auto renderer = engine::WebRenderer::Create(kCanvas, fonts.regular, fonts.bold, error);
    if (!renderer) return false;
    g = new WebGame(config, options);
    g->renderer = std::move(renderer);
    Fit();
    if (freezeAt) {
        Freeze(*freezeAt);
        return true;
    }
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    g->last = emscripten_get_now();
    AskFrame();
    return true;
}

}  // namespace app
