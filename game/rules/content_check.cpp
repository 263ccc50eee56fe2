#include "game/rules/content_check.h"

#include "game/rules/board_config.h"
#include "game/rules/level_data.h"

namespace game {

std::vector<std::string> ContentProblems(const engine::Assets& assets) {
    std::vector<std::string> problems;
    for (std::int32_t level = 1; level <= kLevelRecords; ++level) {
        if (auto record = LoadLevelData(assets, level); !record) problems.push_back(std::move(record.error));
    }
    // Only the one-move bonus levels play layouts: bonus level 2n - 1 plays layout n.
    for (std::int32_t n = 1; n <= kOneShotLayouts; ++n) {
        if (auto layout = LoadBoardConfig1Shot(assets, 2 * n - 1); !layout) problems.push_back(std::move(layout.error));
    }
    return problems;
}

}  // namespace game
