#pragma once

#include <SDL.h>

#include "engine/audio/sound.h"

namespace app {

// The sound card through SDL: the game's sounds mixed on SDL's audio thread. Without a device it stays silent.
class SdlAudioOut final : public engine::AudioOut {
public:
    SdlAudioOut();
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;
    ~SdlAudioOut() override;

    void Play(const engine::Sound& sound) override;

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    engine::Mixer mixer_;  // touched only under the device's lock
};

}  // namespace app
