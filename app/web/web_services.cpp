/*
 * Connects the engine's platform services to the browser: the C++ methods call short JavaScript
 * functions, and the page answers through the extern "C" functions at the end. Those callbacks are
 * given no object, so they find theirs through the static current pointers, which constructors set
 * and destructors clear. A picked file travels from Pick to the page's file dialog, into memory
 * from turnstone_bytes, then through turnstone_file_picked to the stored callback. Attach hands
 * out pointers to the services' own members, so they must outlive the platform's use of them.
 */
#include "app/web/web_services.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

namespace app::web {
namespace {

// clang-format off
EM_JS(void, VibrateNow, (int milliseconds), {
    if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
});

EM_JS(int, CanVibrate, (), {
    return typeof navigator.vibrate === 'function' ? 1 : 0;
});

// Only the state 'kept' counts as storage: with no store object, or in any other state, the answer
// is refused.
EM_JS(int, StorageRefused, (), {
    const store = Module.turnstoneStore;
    return store && store.state === 'kept' ? 0 : 1;
});

EM_JS(int, ReducedMotionAsked, (), {
    return Module.turnstoneReducedMotion ? 1 : 0;
});

EM_JS(void, PersistNow, (), {
    if (Module.turnstoneStore) Module.turnstoneStore.persist();
});

// A missing file (storage refused before the first save) offers nothing.
EM_JS(void, OfferFile, (const char* path, const char* name), {
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (error) {
        return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

// A dialog closed without a file calls nothing back. HEAPU8 is looked up after the allocation,
// because growing the heap replaces that view.
EM_JS(void, PickFile, (), {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.pvs,application/octet-stream';
    input.addEventListener('change', () => {
        const file = input.files && input.files[0];
        if (!file) return;
        file.arrayBuffer().then((buffer) => {
            const bytes = new Uint8Array(buffer);
            const at = _turnstone_bytes(bytes.length);
            HEAPU8.set(bytes, at);
            _turnstone_file_picked(at, bytes.length);
        });
    });
    input.click();
});

// Once the last save is in IndexedDB.
EM_JS(void, RestartWhenKept, (), {
    const store = Module.turnstoneStore;
    const reload = () => location.reload();
    if (store && (store.syncing || store.again)) {
        // Reloading in the middle of a save could lose it, so the reload waits for the page's
        // event and runs once.
        window.addEventListener('turnstone-saved', reload, { once: true });
    } else {
        reload();
    }
});

// Web Audio stands in for the sound device: a browser without it plays nothing, as a machine without a card.
EM_JS(int, CanPlaySound, (), {
    return (typeof AudioContext !== 'undefined' || typeof webkitAudioContext !== 'undefined') ? 1 : 0;
});

// A sound due while the audio context is not running or the page is hidden is dropped, not queued.
// Each play gets a new source node, since a node can start only once; the buffer is shared.
EM_JS(void, PlaySamples, (const float* samples, int count, int rate), {
    const audio = Module.turnstoneAudio;
    if (!audio || audio.state !== 'running' || document.hidden) return;
    // A sound is made once and kept by the game, so its buffer is made once too.
    const cache = Module.turnstoneSounds || (Module.turnstoneSounds = new Map());
    const key = samples + ':' + count;
    let buffer = cache.get(key);
    if (!buffer) {
        buffer = audio.createBuffer(1, count, rate);
        // The pointer is a byte address and HEAPF32 counts floats, hence the shift: address 4096
        // is index 1024. The samples are copied, so later heap growth does not touch the buffer.
        buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
        cache.set(key, buffer);
    }
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start();
});
// clang-format on

}  // namespace

// One instance at a time is expected: a constructor takes the slot, and a destructor empties it
// without checking whose it is.
WebFilesStore* WebFilesStore::current = nullptr;
WebFileTransfer* WebFileTransfer::current = nullptr;

bool WebVibrator::Present() const { return CanVibrate() != 0; }

void WebVibrator::Vibrate(std::int64_t milliseconds) { VibrateNow(static_cast<int>(milliseconds)); }

WebFilesStore::WebFilesStore() { current = this; }

WebFilesStore::~WebFilesStore() { current = nullptr; }

bool WebFilesStore::Refused() const { return StorageRefused() != 0; }

void WebFilesStore::Persist() { PersistNow(); }

WebFileTransfer::WebFileTransfer() { current = this; }

WebFileTransfer::~WebFileTransfer() { current = nullptr; }

void WebFileTransfer::Offer(const std::filesystem::path& file) {
    // Both strings are read before the call returns, so the temporary from filename() lives long
    // enough.
    OfferFile(file.c_str(), file.filename().c_str());
}

void WebFileTransfer::Pick(std::function<void(std::vector<std::uint8_t>)> whenPicked) {
    // Stored before the dialog opens, since the answer comes long after this returns. A second
    // Pick replaces the callback of the first.
    picked = std::move(whenPicked);
    PickFile();
}

void WebFileTransfer::Restart() { RestartWhenKept(); }

void WebAudioOut::Play(const engine::Sound& sound) {
    // Web Audio throws on a buffer of zero frames.
    if (sound.samples.empty()) return;
    PlaySamples(sound.samples.data(), static_cast<int>(sound.samples.size()), engine::kAudioSampleRate);
}

bool WebAudioOut::HasDevice() { return CanPlaySound() != 0; }

void WebServices::Attach(engine::Platform& platform) {
    platform.vibrator = &vibrator;
    platform.filesStore = &store;
    platform.fileTransfer = &transfer;
    platform.audio = &audio;
    // Read once here; a later change of the page's flag does not reach the platform.
    platform.reducedMotion = ReducedMotionAsked() != 0;
}

}  // namespace app::web

// What the page calls back.
extern "C" {

// The page's copy of the files directory into IndexedDB failed (quota).
EMSCRIPTEN_KEEPALIVE void turnstone_storage_lost() {
    if (app::web::WebFilesStore::current != nullptr) app::web::WebFilesStore::current->lost.Raise();
}

// Room for a picked file's bytes, handed back, and freed, by turnstone_file_picked.
EMSCRIPTEN_KEEPALIVE std::uint8_t* turnstone_bytes(int count) {
    // At least one byte is asked for, as malloc(0) may return null: an empty file still gets a
    // real address.
    return static_cast<std::uint8_t*>(std::malloc(count > 0 ? static_cast<std::size_t>(count) : 1));
}

EMSCRIPTEN_KEEPALIVE void turnstone_file_picked(std::uint8_t* bytes, int count) {
    // Copied first, so the page's block is freed even when nobody is waiting for the file. A count
    // of zero or less gives an empty vector.
    std::vector<std::uint8_t> file(bytes, bytes + (count > 0 ? count : 0));
    std::free(bytes);
    app::web::WebFileTransfer* transfer = app::web::WebFileTransfer::current;
    if (transfer != nullptr && transfer->picked) transfer->picked(std::move(file));
}

}
