#include "app/sdl_audio.h"

#include <span>

namespace app {
namespace {

constexpr Uint16 kBufferFrames = 512;  // about 11 ms: short enough that a tap is heard with it

}  // namespace

SdlAudioOut::SdlAudioOut() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = engine::kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioOut::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // Stays paused until the first sound, so a silent game never wakes the audio thread.
    if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioOut::~SdlAudioOut() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::Play(const engine::Sound& sound) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_.Add(sound);
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOut::Fill(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<SdlAudioOut*>(self);
    out->mixer_.Mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace app
