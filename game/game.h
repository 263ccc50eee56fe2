#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {
struct Platform;
}

namespace game {

struct GameConfig {
    std::optional<std::uint32_t> seed;  // a random one when absent
    std::filesystem::path contentRoot;
    engine::Platform* platform = nullptr;   // without one the profile is kept in memory only
    std::optional<std::int64_t> clockNow;   // pins the wall clock (local ticks) from the start, for tests
    std::filesystem::path localeFolder;     // the catalogues, CODE.mo; none: English alone
    std::vector<std::string> systemLanguages;  // what the system or the browser asks for, most wanted first
    std::string language;                   // this run's language over the player's choice and the system's
};

// Builds the scene and owns everything in it; destroying it clears every manager's instance.
class Game {
public:
    explicit Game(const GameConfig& config);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Scene& scene() { return scene_; }
    const GameConfig& config() const { return config_; }
    engine::Activity Frame(float dt) { return scene_.Frame(dt); }
    // Lays the screens out for a display of this many pixels; the next frame follows.
    void FitScreen(int width, int height);
    // The window's close button: true when the game may close now; otherwise it asks the player first, and
    // CloseConfirmed turns true once the player chooses to go.
    bool CloseRequested();
    bool CloseConfirmed() const;
    // Why the language asked for is not the one shown (an unknown code, a catalogue that does not read), or empty.
    const std::string& languageProblem() const { return languageProblem_; }

private:
    GameConfig config_;
    engine::Scene scene_;
    std::string languageProblem_;
};

}  // namespace game
