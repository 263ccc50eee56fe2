#include "app/sdl_audio.h"

#include <dlfcn.h>
#include <malloc.h>

#include <span>

namespace app {
namespace {

constexpr Uint16 kBufferFrames = 512;  // about 11 ms: short enough that a tap is heard with it

// ALSA's own error printer writes to the terminal when there is no card; SDL then tries the next driver or
// stays silent, so what ALSA says is only noise. Loaded here first, SDL's later load shares its handler.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(&IgnoreAlsaMessage);
}

// Without a device nothing of the attempt is needed again: ALSA's parsed configuration, which it keeps, and what
// the attempt left free on the heaps go back.
void LetGoOfTheAttempt() {
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        auto* freeConfig = reinterpret_cast<int (*)()>(dlsym(alsa, "snd_config_update_free_global"));
        if (freeConfig != nullptr) freeConfig();
        dlclose(alsa);
    }
    malloc_trim(0);
}

}  // namespace

SdlAudioOut::~SdlAudioOut() {
    if (opener_.joinable()) opener_.join();
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOut::StartOpening() {
    if (state_ != State::Closed) return;
    state_ = State::Opening;
    opener_ = std::thread(&SdlAudioOut::Open, this);
}

void SdlAudioOut::Open() {
    QuietAlsa();
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = engine::kAudioSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = kBufferFrames;
        want.callback = &SdlAudioOut::Fill;
        want.userdata = this;
        SDL_AudioSpec have{};
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    {
        std::lock_guard lock(mutex_);
        device_ = device;
        state_ = device != 0 ? State::Open : State::Missing;
        if (device != 0) {
            SDL_LockAudioDevice(device);
            for (const engine::Sound* sound : waiting_) mixer_.Add(*sound);
            SDL_UnlockAudioDevice(device);
            if (!waiting_.empty()) SDL_PauseAudioDevice(device, 0);
        }
        waiting_.clear();
    }
    answered_.notify_all();
    // The audio layer keeps a thread that polls for new cards: without a device it would wake the game for
    // nothing, and its end takes a while, here off the game's own thread.
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        LetGoOfTheAttempt();
    }
}

void SdlAudioOut::Play(const engine::Sound& sound) {
    std::unique_lock lock(mutex_);
    switch (state_) {
        case State::Closed:
            waiting_.push_back(&sound);
            StartOpening();
            return;
        case State::Opening: waiting_.push_back(&sound); return;
        case State::Missing: return;
        case State::Open: break;
    }
    lock.unlock();
    // Stays paused until the first sound, so a silent game never wakes the audio thread.
    SDL_LockAudioDevice(device_);
    mixer_.Add(sound);
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlAudioOut::HasDevice() {
    std::unique_lock lock(mutex_);
    StartOpening();
    answered_.wait(lock, [this] { return state_ == State::Open || state_ == State::Missing; });
    return state_ == State::Open;
}

void SdlAudioOut::Fill(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<SdlAudioOut*>(self);
    out->mixer_.Mix(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace app
