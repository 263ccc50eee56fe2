/*
 * Draws random layouts for the board and lets a developer keep, reload or replace them by key.
 * GenerateBoardConfig fills currentBoardConfig, which saving flattens and reloading hands back to
 * the board. The board is reached only through the two callbacks, and a request does nothing while
 * its callback is unset.
 */
#include "game/board/board_config_generator.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/rules/math_helper.h"

namespace game {

namespace {
constexpr int kConfigCodeLength = 8;
}  // namespace

void BoardConfigGenerator::Awake() { RegisterInstance(); }

void BoardConfigGenerator::Update(float /*dt*/) {
    if (!active) return;
    const engine::Input& input = scene().input;
    // Keeping comes before drawing, so with both keys pressed in one frame the old layout is saved
    // before a new one replaces it.
    if (input.GetKeyDown(keys.keepLayout)) savedConfigs.push_back(SaveBoardConfig());
    if (input.GetKeyDown(keys.reloadLayout)) ReloadCurrentBoardConfig();
    if (input.GetKeyDown(keys.newLayout)) NewBoardConfig();
}

// Returns a reference to currentBoardConfig, which the next call overwrites; a caller that needs
// the layout longer must copy it.
const std::vector<std::vector<PawnState>>& BoardConfigGenerator::GenerateBoardConfig(int nbRow, int nbColumn,
                                                                                       int nbPawnType) {
    nbRows = nbRow;
    nbColumns = nbColumn;
    nbPawnTypes = nbPawnType;
    currentConfigCode = GetRandomString(kConfigCodeLength);
    engine::Random& random = scene().random;
    currentBoardConfig.assign(nbRow, std::vector<PawnState>(nbColumn));
    for (std::vector<PawnState>& row : currentBoardConfig) {
        for (PawnState& cell : row) {
            // The order of the two draws is part of the result: swapping them gives other layouts
            // from the same random state.
            cell.x = random.Range(0, nbPawnType);
            cell.y = random.Range(0, 2);
        }
    }
    return currentBoardConfig;
}

std::string BoardConfigGenerator::GetRandomString(int size) const {
    engine::Random random(ClockSeed());
    std::string code;
    for (int i = 0; i < size; ++i) code += characterSet[random.Range(0, static_cast<int>(characterSet.size()))];
    return code;
}

// Row after row: entry r * nbColumns + c, which is r * nbRows + c on the square boards layouts are made for.
BoardConfig BoardConfigGenerator::SaveBoardConfig() const {
    BoardConfig layout;
    for (const std::vector<PawnState>& row : currentBoardConfig) {
        layout.config.insert(layout.config.end(), row.begin(), row.end());
    }
    return layout;
}

void BoardConfigGenerator::ReloadCurrentBoardConfig() {
    if (reloadBoardConfig) reloadBoardConfig(currentBoardConfig);
}

void BoardConfigGenerator::NewBoardConfig() {
    if (newBoardConfig) newBoardConfig();
}

}  // namespace game
