#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/sound.h"

namespace app {

// The sound card through SDL: the game's sounds mixed on SDL's audio thread. Nothing of SDL's audio is loaded
// until a sound is due; the device is then opened on a thread of its own, so neither starting the game nor a
// machine without a device ever waits for it. Without a device it stays silent.
class SdlAudioOut final : public engine::AudioOut {
public:
    SdlAudioOut() = default;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;
    ~SdlAudioOut() override;

    void Play(const engine::Sound& sound) override;
    // Opens the device if no sound has yet, and waits for the answer.
    bool HasDevice() override;

private:
    enum class State { Closed, Opening, Open, Missing };

    // On the opening thread: the device, and the sounds asked for while it opened.
    void Open();
    // Under mutex_: starts opening once.
    void StartOpening();
    static void Fill(void* self, Uint8* stream, int bytes);

    std::mutex mutex_;
    std::condition_variable answered_;
    State state_ = State::Closed;
    std::vector<const engine::Sound*> waiting_;  // asked for while the device opened
    std::thread opener_;
    SDL_AudioDeviceID device_ = 0;
    engine::Mixer mixer_;  // touched only under the device's lock
};

}  // namespace app
