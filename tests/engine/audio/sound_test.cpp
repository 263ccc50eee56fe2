#include "engine/audio/sound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The largest step between two samples: a click is a step far larger than the tone's own.
float LargestStep(const std::vector<float>& samples) {
    // Stays 0 for fewer than two samples, as the loop then has no pair to compare.
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

TEST(Synthesize, ToneStartsAndEndsInSilenceWithNoStepLargerThanItsOwnSlope) {
    const Tone tones[] = {{Waveform::Sine, 660, 440, 0, 0.1f, 0.5f, 0.004f, 0.03f},
                          {Waveform::Triangle, 300, 300, 0.05f, 0.1f, 0.5f, 0.004f, 0.03f}};
    const Sound sound = Synthesize(tones);
    // The later tone starts at 0.05 s and lasts 0.1 s, so the sound runs to 0.15 s, rounded up to
    // whole samples, plus one.
    ASSERT_EQ(sound.samples.size(), static_cast<std::size_t>(std::ceil(0.15f * kAudioSampleRate)) + 1);
    EXPECT_NEAR(sound.samples.front(), 0, 1e-3f);
    EXPECT_NEAR(sound.samples.back(), 0, 1e-3f);
    // Two tones of amplitude 0.5 at most 660 Hz move at most 2 pi f A / rate per sample each.
    EXPECT_LT(LargestStep(sound.samples), 2 * 3.1416f * 660 * 1.0f / kAudioSampleRate + 1e-3f);
    for (const float s : sound.samples) EXPECT_LE(std::abs(s), 1.0f);
}

TEST(Synthesize, NoiseIsTheSameEveryTime) {
    const Tone noise[] = {{Waveform::Noise, 0, 0, 0, 0.05f, 0.3f, 0.002f, 0.02f}};
    // Exact equality: noise has to come from a repeatable sequence, not from a source that moves
    // on between calls.
    EXPECT_EQ(Synthesize(noise).samples, Synthesize(noise).samples);
}

// Made once, when first played: the same samples as made at once, in the same place every time after.
TEST(ToneSound, IsTheSynthesisedSoundKeptFromItsFirstPlay) {
    static constexpr Tone tones[] = {{Waveform::Sine, 880, 660, 0, 0.04f, 0.3f, 0.003f, 0.02f}};
    ToneSound sound(tones);
    const Sound& first = sound.Get();
    EXPECT_EQ(first.samples, Synthesize(tones).samples);
    EXPECT_EQ(&sound.Get(), &first);
}

TEST(Mixer, SumsItsVoicesInAnyBufferSizeAndForgetsThoseThatEnded) {
    const Sound a{{0.1f, 0.2f, 0.3f}};
    const Sound b{{0.5f, 0.5f, 0.5f, 0.5f, 0.5f}};
    const Sound loud{{0.9f, 0.9f}};
    Mixer whole;
    whole.Add(a);
    whole.Add(b);
    whole.Add(loud);
    std::vector<float> out(6);
    whole.Mix(out);
    // The first sum is 0.1 + 0.5 + 0.9 = 1.5 and is held at 1; the third is 0.3 + 0.5 = 0.8, as
    // the loud sound has ended. The sixth lies past the longest sound and is silence.
    EXPECT_EQ(out, (std::vector<float>{1.0f, 1.0f, 0.8f, 0.5f, 0.5f, 0.0f}));
    EXPECT_TRUE(whole.Idle());

    Mixer chunks;
    chunks.Add(a);
    chunks.Add(b);
    // The split after two samples falls inside both sounds, so each voice must remember its place
    // between calls.
    std::vector<float> first(2), second(4);
    chunks.Mix(first);
    EXPECT_FALSE(chunks.Idle());
    chunks.Mix(second);
    EXPECT_EQ(first, (std::vector<float>{0.6f, 0.7f}));
    EXPECT_EQ(second, (std::vector<float>{0.8f, 0.5f, 0.5f, 0.0f}));
    EXPECT_TRUE(chunks.Idle());
}

}  // namespace
}  // namespace engine
