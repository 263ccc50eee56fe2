/*
 * Turns a GameConfig into a running scene and answers the window's close button and resizing. The
 * seed, clock, platform services and first language go into the scene before it is built, so that
 * whatever the build reads is already there. Closing is decided by Master; with no Master there is
 * no level to settle, and the game may close at once.
 */
#include "game/game.h"

#include <random>

#include "engine/platform/platform_services.h"
#include "game/flow/master.h"
#include "game/profile/desktop_settings.h"
#include "game/shared/app_identity.h"
#include "game/scene/canvas_shape.h"
#include "game/scene/main_scene.h"
#include "game/shared/language.h"

namespace game {

Game::Game(const GameConfig& config) : config_(config) {
    scene_.screenSize = {kCanvasWidth, kCanvasHeight};
    // A seed of 0 counts as given; only an absent one draws from the random device.
    scene_.random.Seed(config.seed ? *config.seed : std::random_device{}());
    if (config.clockNow) scene_.clock.SetNow(*config.clockNow);
    auto& services = scene_.GetSystem<engine::PlatformServices>();
    services.platform = config.platform;
    services.assets = engine::Assets(config.contentRoot);
    auto& language = scene_.GetSystem<Language>();
    language.folder = config.localeFolder;
    // The system's language first, so the screens are built in it; the player's choice, then this run's, over it.
    language.Use(ChooseLanguage(config.systemLanguages));
    scene::BuildMainScene(scene_);
    scene_.FlushDestroyed();
    std::string wanted = config.language;
    if (wanted.empty() && DesktopSettings::instance != nullptr) wanted = DesktopSettings::instance->language();
    // With "fr" in the config a saved "de" is not even read. A code already in use is not loaded
    // again and leaves languageProblem_ empty.
    if (!wanted.empty() && wanted != language.code()) languageProblem_ = language.Use(wanted).problem;
}

bool Game::CloseRequested() { return Master::instance == nullptr || Master::instance->MayClose(); }

bool Game::CloseConfirmed() const { return Master::instance != nullptr && Master::instance->closeConfirmed; }

void Game::FitScreen(int width, int height) { scene_.screenSize = scene::CanvasFor(width, height); }

}  // namespace game
