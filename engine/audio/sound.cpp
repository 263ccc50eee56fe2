/*
 * Turns lists of tones into sample buffers and mixes playing sounds into an output block.
 * Synthesize adds each tone, as waveform times envelope times volume, into one buffer; ToneSound
 * does this on its first Get and keeps the result. Mixer holds only pointers and read positions,
 * so a sound must stay in place until its voice has run out.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

float Envelope(const Tone& tone, float t) {
    const float in = tone.attack > 0 ? std::min(1.0f, t / tone.attack) : 1.0f;
    // The lower of the two ramps wins, so a tone too short for both never reaches full level. With
    // attack 0.004, t = 0.002 gives 0.5.
    const float out = tone.release > 0 ? std::min(1.0f, (tone.seconds - t) / tone.release) : 1.0f;
    return std::max(0.0f, std::min(in, out));
}

float Shape(Waveform wave, double phase, std::uint32_t& noise) {
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
        case Waveform::Triangle: return static_cast<float>(4 * std::abs(phase - std::floor(phase + 0.5)) - 1);
        case Waveform::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits over 2^23 give [0, 2), shifted to [-1, 1).
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0;
}

}  // namespace

Sound Synthesize(std::span<const Tone> tones) {
    float length = 0;
    for (const Tone& tone : tones) length = std::max(length, tone.delay + tone.seconds);
    Sound sound;
    sound.samples.assign(static_cast<std::size_t>(std::ceil(length * kAudioSampleRate)) + 1, 0.0f);
    for (const Tone& tone : tones) {
        const auto first = static_cast<std::size_t>(tone.delay * kAudioSampleRate);
        const auto count = static_cast<std::size_t>(tone.seconds * kAudioSampleRate);
        double phase = 0;
        std::uint32_t noise = 22222u;
        for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
            const float t = static_cast<float>(i) / kAudioSampleRate;
            // A tone of zero seconds has a count of 0, so this never divides by zero.
            const float hz = tone.startHz + (tone.endHz - tone.startHz) * (t / tone.seconds);
            sound.samples[first + i] += tone.volume * Envelope(tone, t) * Shape(tone.wave, phase, noise);
            // Phase is accumulated because the pitch glides: each sample advances by its own
            // frequency, with no jump in the wave. Wrapping keeps it in [0, 1).
            phase += static_cast<double>(hz) / kAudioSampleRate;
            phase -= std::floor(phase);
        }
    }
    for (float& s : sound.samples) s = std::clamp(s, -1.0f, 1.0f);
    return sound;
}

const Sound& ToneSound::Get() {
    if (!made_) sound_ = Synthesize(tones_);
    made_ = true;
    return sound_;
}

void Mixer::Add(const Sound& sound) {
    if (!sound.samples.empty()) voices_.push_back({&sound, 0});
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = voice.sound->samples;
        // Cannot underflow: Add refuses empty sounds and finished voices are erased below, so
        // voice.at is less than the size here.
        const std::size_t n = std::min(out.size(), samples.size() - voice.at);
        for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.at + i];
        voice.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.sound->samples.size(); });
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
