#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

// A Normal level of the intro and a SuperHard level of the loop: one goal and a short game, two goals and a long one.
const game::LevelData kOneColour{{game::Goal::White}, {0}, {30}, game::DifficultyLevel::Normal, 20};
const game::LevelData kTwoGoals{
    {game::Goal::Blue, game::Goal::GroupBlackWhiteBlueOrange}, {0, 10}, {45, 3}, game::DifficultyLevel::SuperHard, 25};

// Whole games, one per iteration; "games" is the rate per second of one core. The allocations counted are those
// of the games after the first, which sizes the bot's boards.
void PlayLevel(benchmark::State& state, const game::LevelData& data, game::BotPolicy policy) {
    game::PlayerBot bot({game::scene::kNbMinForExplosion, game::scene::kNbMinFirstFlip, game::scene::kNbMinNextFlip},
                        game::scene::kTutoPredefinedSpawn);
    engine::Random random{1};
    bot.Play(data, Standard(), policy, {}, random);
    const long before = allocations.load();
    long moves = 0;
    for (auto _ : state) {
        const game::GameOutcome outcome = bot.Play(data, Standard(), policy, {}, random);
        moves += outcome.movesPlayed;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["movesPerGame"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
    state.counters["allocationsPerGame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_GreedyOneColour(benchmark::State& state) { PlayLevel(state, kOneColour, game::BotPolicy::Greedy); }
void BM_GreedyTwoGoals(benchmark::State& state) { PlayLevel(state, kTwoGoals, game::BotPolicy::Greedy); }
void BM_RandomOneColour(benchmark::State& state) { PlayLevel(state, kOneColour, game::BotPolicy::Random); }
void BM_LookaheadOneColour(benchmark::State& state) { PlayLevel(state, kOneColour, game::BotPolicy::Lookahead); }
BENCHMARK(BM_GreedyOneColour);
BENCHMARK(BM_GreedyTwoGoals);
BENCHMARK(BM_RandomOneColour);
BENCHMARK(BM_LookaheadOneColour);

}  // namespace
