#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "game/rules/board_config.h"
#include "game/shared/development_keys.h"
#include "game/shared/board_types.h"

namespace game {

// Development tool: draws random layouts and, while active, drives the board with its keys of the development
// keymap: keep the layout, rebuild the board from it, draw a new one.
class BoardConfigGenerator : public engine::SingleInstance<BoardConfigGenerator> {
public:
    bool active = false;
    DevelopmentKeyMap keys{};
    std::string characterSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<std::vector<PawnState>> currentBoardConfig;  // [row][column]
    std::string currentConfigCode;                           // names the layout when it is kept
    int nbRows = 0;
    int nbColumns = 0;
    int nbPawnTypes = 0;

    // Wired by the scene to the board's ReloadBoardConfig and NewBoardConfigFromGenerator.
    std::function<void(const std::vector<std::vector<PawnState>>&)> reloadBoardConfig;
    std::function<void()> newBoardConfig;

    // Layouts kept with S in this run, for a developer to copy out; nothing writes them to storage.
    std::vector<BoardConfig> savedConfigs;

    void Awake() override;
    void Update(float dt) override;

    // Each cell draws its pair, then its face, from the scene's shared random.
    const std::vector<std::vector<PawnState>>& GenerateBoardConfig(int nbRow, int nbColumn, int nbPawnType);
    // Its own clock-seeded generator, so codes do not disturb the board's draws.
    std::string GetRandomString(int size) const;
    BoardConfig SaveBoardConfig() const;
    void ReloadCurrentBoardConfig();
    void NewBoardConfig();
};

}  // namespace game
