#pragma once

#include <span>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 48000;

enum class Waveform { Sine, Triangle, Noise };

// One voice of a synthesised sound: a pitch gliding from `startHz` to `endHz` over `seconds`, starting `delay`
// seconds in, shaped by a linear attack and release so it starts and stops at silence.
struct Tone {
    Waveform wave = Waveform::Sine;
    float startHz = 440;
    float endHz = 440;
    float delay = 0;
    float seconds = 0.1f;
    float volume = 0.3f;
    float attack = 0.004f;
    float release = 0.03f;
};

// Mono samples in [-1, 1] at kAudioSampleRate.
struct Sound {
    std::vector<float> samples;
};

// The tones summed; a noise tone draws from a fixed sequence, so a sound is the same every time it is made.
Sound Synthesize(std::span<const Tone> tones);

// Where sounds are played; a device, or a recording for tests.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void Play(const Sound& sound) = 0;  // the sound outlives its playing
    // False on a machine with no sound device, where playing is silent.
    virtual bool HasDevice() = 0;
};

class RecordingAudioOut final : public AudioOut {
public:
    std::vector<const Sound*> played;
    bool device = true;
    void Play(const Sound& sound) override { played.push_back(&sound); }
    bool HasDevice() override { return device; }
};

// A sound made from its tones the first time it is played: one never played costs neither time nor memory.
// The tones outlive it.
class ToneSound {
public:
    ToneSound() = default;
    explicit ToneSound(std::span<const Tone> tones) : tones_(tones) {}
    const Sound& Get();

private:
    std::span<const Tone> tones_;
    Sound sound_;
    bool made_ = false;
};

// Sums the sounds under way into a buffer; each plays once from its start. Sounds start and end at silence, so
// adding or dropping one never clicks; the sum is clamped to [-1, 1].
class Mixer {
public:
    void Add(const Sound& sound);
    void Mix(std::span<float> out);
    bool Idle() const { return voices_.empty(); }

private:
    struct Voice {
        const Sound* sound;
        std::size_t at;
    };
    std::vector<Voice> voices_;
};

}  // namespace engine
