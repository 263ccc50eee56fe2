#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/sound.h"
#include "game/scene/sound_values.h"

namespace {

constexpr int kBufferFrames = 512;  // as the device asks for: 10.7 ms of sound

// A busy moment: a blast, a chain of steps and a win chime at once, kept going by adding them again as they end.
// The share of one core is the time per buffer over 10.7 ms.
void BM_MixBusyBuffer(benchmark::State& state) {
    const engine::Sound blast = engine::Synthesize(game::scene::kBlastTones);
    const engine::Sound step = engine::Synthesize(game::scene::kChainStepTones);
    const engine::Sound win = engine::Synthesize(game::scene::kWinTones);
    engine::Mixer mixer;
    std::vector<float> buffer(kBufferFrames);
    for (auto _ : state) {
        if (mixer.Idle()) {
            for (const engine::Sound* s : {&blast, &step, &step, &step, &win}) mixer.Add(*s);
        }
        mixer.Mix(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixBusyBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
