#pragma once

#include <filesystem>

#include "engine/core/system.h"
#include "engine/platform/assets.h"
#include "engine/platform/platform.h"

namespace engine {

class Scene;

// The device and the game's content, reachable from every component of a scene.
class PlatformServices : public System {
public:
    explicit PlatformServices(Scene&) {}

    Platform* platform = nullptr;
    Assets assets{std::filesystem::path{}};
};

}  // namespace engine
