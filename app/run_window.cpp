#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <limits>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runs.h"
#include "app/sdl_audio.h"
#include "app/sdl_keys.h"
#include "app/tap_script.h"
#include "app/window_placement.h"
#include "app/x11_frames.h"
#include "engine/platform/platform.h"
#include "game/autoplay.h"
#include "engine/render/font_lookup.h"
#include "engine/render/window_renderer.h"

namespace app {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A hitch while things move is shown as a slower frame, not a jump.
constexpr float kMaxActiveFrame = 0.1f;

// A mouse, not a finger standing in for one: only a mouse rests over the screen between clicks.
bool FromMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }

// Feeds one event to the game's input; false when the window closes.
bool Dispatch(const SDL_Event& e, engine::WindowRenderer& renderer, game::Game& game) {
    engine::Scene& scene = game.scene();
    engine::Input& input = scene.input;
    switch (e.type) {
        // Not the window's close button, which comes as a window event: an interrupt from the terminal.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return !game.CloseRequested();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) game.FitScreen(e.window.data1, e.window.data2);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) renderer.Invalidate();
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.Hover(std::nullopt);
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                scene.shown = false;
            }
            if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                scene.shown = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            input.Hover(std::nullopt);
            if (e.button.button == SDL_BUTTON_LEFT) input.Press(renderer.WindowToScreenPoint(scene, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.Release(renderer.WindowToScreenPoint(scene, e.button.x, e.button.y));
            if (FromMouse(e.button.which)) input.Hover(renderer.WindowToScreenPoint(scene, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (input.pointerHeld) input.Move(renderer.WindowToScreenPoint(scene, e.motion.x, e.motion.y));
            if (!input.pointerHeld && FromMouse(e.motion.which)) {
                input.Hover(renderer.WindowToScreenPoint(scene, e.motion.x, e.motion.y));
            }
            break;
        case SDL_FINGERDOWN: input.Hover(std::nullopt); break;
        case SDL_KEYDOWN: {
            const std::optional<engine::Key> key = KeyOf(e.key.keysym.sym, e.key.keysym.mod);
            if (key && (e.key.repeat == 0 || engine::RepeatsWhenHeld(*key))) input.PressKey(*key);
            break;
        }
        default: break;
    }
    return true;
}

// SDL falls back to drivers that draw nowhere; a player asking for a window wants a real one.
bool DrawsNowhere(const char* driver) {
    const std::string name = driver ? driver : "";
    return std::getenv("SDL_VIDEODRIVER") == nullptr && (name == "offscreen" || name == "dummy");
}

Placement UsableArea(int display) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) return {0, 0, 1280, 720};
    return {r.x, r.y, r.w, r.h};
}

// The display whose area holds the centre of the place, else the first.
int DisplayOf(const Placement& p) {
    const SDL_Point centre{p.x + p.width / 2, p.y + p.height / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return i;
    }
    return 0;
}

// Where the window was last, brought onto a display that is there now; else a first place on the first display.
Placement OpeningPlacement(const std::filesystem::path& settings) {
    if (const std::optional<Placement> remembered = settings.empty() ? std::nullopt : ReadPlacement(settings)) {
        return KeptOnDisplay(*remembered, UsableArea(DisplayOf(*remembered)));
    }
    return FirstPlacement(UsableArea(0));
}

void RememberPlacement(SDL_Window* window, const std::filesystem::path& settings) {
    if (settings.empty() || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
    Placement p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    WritePlacement(settings, p);
}

struct FoundFonts {
    std::vector<std::string> files;  // empty when a pattern matches nothing
    std::string error;
};

FoundFonts FindFonts(const engine::RendererOptions& options) {
    FoundFonts found;
    found.files = engine::FindFontFiles({options.fontPattern, options.boldFontPattern}, options.fontDirectories, found.error);
    return found;
}

}  // namespace

void ShowDesktopMessage(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Turnstone", message.c_str(), nullptr);
}

int RunWindow(const Options& options, const game::GameConfig& config, const ContentCheck& playable) {
    // The game takes no typed text, so X's input method needs no table of compose sequences: reading it was a
    // fifth of the start's CPU. A table the player names is still read.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // SDL connects to the session bus as it starts; where no bus is named (a bare X server), D-Bus would spawn
    // dbus-launch to look for one and wait for it. The game needs nothing of the bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    // Fontconfig reads its whole configuration to find the fonts: it does so while SDL connects to the display.
    engine::RendererOptions rendererOptions;
    std::future<FoundFonts> fonts = std::async(std::launch::async, FindFonts, rendererOptions);
    // The close button asks the game first: it may be in the middle of a level that would lose its life.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const bool ready = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!ready || DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        std::fprintf(stderr,
                     "turnstone: no display to open a window on (%s).\n"
                     "Start it from a desktop session, or draw without one: turnstone --screenshot out.png --at 1.5\n",
                     ready ? "no X11 or Wayland display found" : SDL_GetError());
        if (ready) SDL_Quit();
        return 1;
    }
    if (playable && !playable()) {
        SDL_Quit();
        return 1;
    }
    // Only a window plays sound: headless and screenshot runs never open a device.
    SdlAudioOut audio;
    if (config.platform != nullptr) config.platform->audio = &audio;
    // The game touches no part of SDL: it is built while the window and its renderer are made.
    std::future<std::unique_ptr<game::Game>> building =
        std::async(std::launch::async, [&config] { return std::make_unique<game::Game>(config); });
    const std::filesystem::path files = config.platform ? config.platform->filesDirectory : std::filesystem::path{};
    const std::filesystem::path settings = files.empty() ? files : files / kWindowSettingsFile;
    const Placement opening = OpeningPlacement(settings);
    SDL_Window* window =
        SDL_CreateWindow("Turnstone", opening.x, opening.y, opening.width, opening.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        std::fprintf(stderr, "turnstone: cannot open a window: %s\n", SDL_GetError());
        building.wait();
        if (config.platform != nullptr) config.platform->audio = nullptr;
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        std::string error;
        FoundFonts found = fonts.get();
        rendererOptions.fontFiles = std::move(found.files);
        auto renderer = rendererOptions.fontFiles.empty() ? nullptr
                                                          : engine::WindowRenderer::Create(window, error, rendererOptions, X11SharedFrames(window));
        const std::unique_ptr<game::Game> built = building.get();
        if (!renderer) {
            std::fprintf(stderr, "turnstone: %s\n", rendererOptions.fontFiles.empty() ? found.error.c_str() : error.c_str());
            status = 1;
        } else {
            game::Game& game = *built;
            if (!game.languageProblem().empty()) {
                std::fprintf(stderr, "turnstone: language: %s\n", game.languageProblem().c_str());
            }
            engine::Scene& scene = game.scene();
            int width = 0, height = 0;
            SDL_GetWindowSize(window, &width, &height);
            game.FitScreen(width, height);
            TapScript taps(options.taps, options.keys, options.points);
            std::optional<game::Autoplay> autoplay;
            if (options.autoplay) autoplay.emplace(*options.autoplay, options.seed.value_or(0));
            auto last = SteadyClock::now();
            bool running = true;
            bool wasActive = true;
            bool redraw = true;  // the window needs the last frame again, or a timed wake-up may change it
            long frames = 0;
            while (running) {
                SDL_Event event;
                while (running && SDL_PollEvent(&event)) {
                    redraw = true;
                    running = Dispatch(event, *renderer, game);
                }
                // Closing quits at once: every change that matters is already saved.
                if (!running || game.CloseConfirmed()) break;
                const auto now = SteadyClock::now();
                float dt = std::chrono::duration<float>(now - last).count();
                last = now;
                // After a sleep the whole span counts, so waits due during it end on time.
                if (wasActive) dt = std::min(dt, kMaxActiveFrame);
                taps.Feed(scene.input, scene.clock.time + dt);
                if (autoplay && !scene.input.pointerDown) autoplay->Feed(scene);
                const engine::Activity activity = game.Frame(dt);
                if (wasActive || redraw) {
                    renderer->Draw(scene);
                    renderer->Present();
                    redraw = false;
                }
                ++frames;
                if (options.frames && frames >= *options.frames) break;
                // A run of a set number of frames never sleeps for want of something due: it would never end.
                const bool active = !activity.Idle() || !taps.Done() || autoplay.has_value() || options.frames.has_value();
                // A screen come to rest hands back the pages what it let go of left free on the heaps.
                if (wasActive && !active) malloc_trim(0);
                wasActive = active;
                if (wasActive) {
                    const auto frameTime = std::chrono::duration<double>(1.0 / std::max(1, scene.targetFrameRate));
                    const auto left = now + std::chrono::duration_cast<SteadyClock::duration>(frameTime) - SteadyClock::now();
                    if (left > SteadyClock::duration::zero()) {
                        SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
                    }
                } else if (std::isfinite(activity.wakeIn)) {
                    const double ms = std::ceil(activity.wakeIn * 1000);
                    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(ms, double{std::numeric_limits<int>::max()})));
                    redraw = true;
                } else {
                    // Nothing is due: only input or the window wakes the game.
                    SDL_WaitEvent(nullptr);
                }
            }
        }
    }
    if (config.platform != nullptr) config.platform->audio = nullptr;  // the device closes as this function ends
    RememberPlacement(window, settings);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace app
