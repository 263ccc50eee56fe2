#include "game/game.h"

#include <random>

#include "engine/platform/platform_services.h"
#include "game/flow/master.h"
#include "game/shared/app_identity.h"
#include "game/scene/canvas_shape.h"
#include "game/scene/main_scene.h"

namespace game {

Game::Game(const GameConfig& config) : config_(config) {
    scene_.screenSize = {kCanvasWidth, kCanvasHeight};
    scene_.random.Seed(config.seed ? *config.seed : std::random_device{}());
    if (config.clockNow) scene_.clock.SetNow(*config.clockNow);
    auto& services = scene_.GetSystem<engine::PlatformServices>();
    services.platform = config.platform;
    services.assets = engine::Assets(config.contentRoot);
    scene::BuildMainScene(scene_);
    scene_.FlushDestroyed();
}

bool Game::CloseRequested() { return Master::instance == nullptr || Master::instance->MayClose(); }

bool Game::CloseConfirmed() const { return Master::instance != nullptr && Master::instance->closeConfirmed; }

void Game::FitScreen(int width, int height) { scene_.screenSize = scene::CanvasFor(width, height); }

}  // namespace game
