#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <vector>

#include "engine/platform/assets.h"
#include "game/rules/level_data.h"
#include "game/rules/player_bot.h"
#include "game/scene/level_kinds.h"
#include "game/scene/scene_values.h"

// Every allocation of the process is counted, so a run can tell how many a game makes. The replaced operators pair
// malloc with free, which the compiler cannot see through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const game::LevelKindTraits& Standard() {
    return game::scene::kLevelKinds[static_cast<std::size_t>(game::LevelKind::Standard)];
}

// The shipped records of the 6 x 6 levels, 2 to 151.
std::vector<game::LevelData> Records() {
    const engine::Assets assets(TURNSTONE_SOURCE_DIR "/content");
    std::vector<game::LevelData> records;
    for (std::int32_t level = 2; level <= 151; ++level) records.push_back(*game::LoadLevelData(assets, level).value);
    return records;
}

// Whole games, one per iteration, of each shipped record in turn; "games" is the rate per second of one core. The
// allocations counted are those of the games after a first round of every record, which sizes the bot's boards.
void PlayRecords(benchmark::State& state, game::BotPolicy policy) {
    const std::vector<game::LevelData> records = Records();
    game::PlayerBot bot(game::scene::kMoveThresholds);
    engine::Random random{1};
    for (const game::LevelData& record : records) bot.Play(record, Standard(), policy, {}, random);
    const long before = allocations.load();
    long moves = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const game::GameOutcome outcome = bot.Play(records[next], Standard(), policy, {}, random);
        next = (next + 1) % records.size();
        moves += outcome.movesPlayed;
        benchmark::DoNotOptimize(outcome);
    }
    const auto games = static_cast<double>(state.iterations());
    state.counters["games"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["movesPerGame"] = static_cast<double>(moves) / games;
    state.counters["allocationsPerGame"] = static_cast<double>(allocations.load() - before) / games;
}

void BM_GreedyRecords(benchmark::State& state) { PlayRecords(state, game::BotPolicy::Greedy); }
void BM_RandomRecords(benchmark::State& state) { PlayRecords(state, game::BotPolicy::Random); }
void BM_LookaheadRecords(benchmark::State& state) { PlayRecords(state, game::BotPolicy::Lookahead); }
BENCHMARK(BM_GreedyRecords);
BENCHMARK(BM_RandomRecords);
BENCHMARK(BM_LookaheadRecords);

}  // namespace
