#include "game/game.h"

#include <random>

#include "game/scene/main_scene.h"

namespace game {

Game::Game(const GameConfig& config) : config_(config) {
    scene_.random.Seed(config.seed ? *config.seed : std::random_device{}());
    scene::BuildMainScene(scene_);
    scene_.FlushDestroyed();
}

}  // namespace game
