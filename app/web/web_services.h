#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/platform/device_services.h"
#include "engine/platform/platform.h"

namespace app::web {

// Where the page mounts the browser's storage (IndexedDB) before the game starts.
inline constexpr const char* kFilesDirectory = "/save";

// navigator.vibrate where the browser has it (phones); nothing elsewhere.
class WebVibrator final : public engine::Vibrator {
public:
    bool Present() const override;
    void Vibrate(std::int64_t milliseconds) override;
};

// The files directory as the page mounted it: refused when the browser keeps nothing, copied to IndexedDB after
// each write. One at a time, so that the page's word of a failed copy finds it.
class WebFilesStore final : public engine::FilesStore {
public:
    WebFilesStore();
    WebFilesStore(const WebFilesStore&) = delete;
    WebFilesStore& operator=(const WebFilesStore&) = delete;
    ~WebFilesStore() override;

    bool Refused() const override;
    void Persist() override;

    static WebFilesStore* current;
};

// A download of the file, and a file chosen by the player read back in; the page reloads to start again.
class WebFileTransfer final : public engine::FileTransfer {
public:
    WebFileTransfer();
    WebFileTransfer(const WebFileTransfer&) = delete;
    WebFileTransfer& operator=(const WebFileTransfer&) = delete;
    ~WebFileTransfer() override;

    void Offer(const std::filesystem::path& file) override;
    void Pick(std::function<void(std::vector<std::uint8_t>)> picked) override;
    void Restart() override;

    static WebFileTransfer* current;
    std::function<void(std::vector<std::uint8_t>)> picked;
};

// The sounds through Web Audio. Browsers let a page play only after a gesture: the page starts its audio at the
// first tap, and a sound asked for before that, or while the tab is hidden, is not heard.
class WebAudioOut final : public engine::AudioOut {
public:
    void Play(const engine::Sound& sound) override;
    bool HasDevice() override;
};

// The browser's services together, owned by the web front end for the game's whole life.
struct WebServices {
    WebVibrator vibrator;
    WebFilesStore store;
    WebFileTransfer transfer;
    WebAudioOut audio;

    // The services set on a platform whose files directory is kFilesDirectory.
    void Attach(engine::Platform& platform);
};

}  // namespace app::web
