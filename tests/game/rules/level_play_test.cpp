#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/rules/player_bot.h"
#include "game/scene/level_kinds.h"
#include "game/scene/scene_values.h"
#include "tests/game/rules/level_design_rule.h"

namespace game {
namespace {

// Few games, so the bands are checked loosely; the README's table is the full measurement.
constexpr std::int32_t kGames = 150;
constexpr double kSlack = 0.1;
// The random player's band holds from here on.
constexpr std::int32_t kRandomBandFrom = 11;
const std::filesystem::path kContent = TURNSTONE_SOURCE_DIR "/content";

bool Within(double rate, const level_rule::Band& band) {
    return rate >= band.low / 100.0 - kSlack && rate <= band.high / 100.0 + kSlack;
}

// Every shipped record played by the bot on a fixed seed: its difficulty is what the games make of it.
TEST(LevelPlay, EveryRecordPlaysAsItsDifficultySays) {
    std::string error;
    const auto rule = level_rule::ReadDesignRule(kContent / "Levels" / "README.md", error);
    ASSERT_TRUE(rule) << error;
    const engine::Assets assets(kContent);
    PlayerBot bot(scene::kMoveThresholds);
    for (std::int32_t level = 1; level <= kLevelRecords; ++level) {
        const auto data = LoadLevelData(assets, level);
        ASSERT_TRUE(data) << data.error;
        const LevelKindTraits& kind = scene::kLevelKinds[static_cast<std::size_t>(KindOfLevel(false, level, 0))];
        const level_rule::WinBands& bands = rule->wins[static_cast<std::size_t>(data.value->difficulty)];
        const std::string name = "level " + std::to_string(level) + " (" + LevelDataPath(level) + ")";

        engine::Random random{1};
        const double greedy = PlayGames(bot, *data.value, kind, BotPolicy::Greedy, {}, kGames, random).WinRate();
        EXPECT_TRUE(Within(greedy, bands.greedy)) << name << ": the greedy player wins " << greedy;
        if (level < kRandomBandFrom || data.value->difficulty != DifficultyLevel::Normal) continue;
        const double any = PlayGames(bot, *data.value, kind, BotPolicy::Random, {}, kGames, random).WinRate();
        EXPECT_TRUE(Within(any, bands.random)) << name << ": the random player wins " << any;
    }
}

}  // namespace
}  // namespace game
