#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// A vibrator the platform reaches on its own, without the Android bridge (a browser's).
class Vibrator {
public:
    virtual ~Vibrator() = default;
    // Whether the device has one to drive (a phone's browser); pulses go nowhere otherwise.
    virtual bool Present() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

// Where the files directory is kept beyond the process, when that is not the disk itself: a browser copies it
// into its own storage after each write, and may refuse to keep anything (a private window, no quota).
class FilesStore {
public:
    virtual ~FilesStore() = default;
    // Nothing written to the files directory will last.
    virtual bool Refused() const = 0;
    // After each completed write; a copy that fails later is told through `lost`.
    virtual void Persist() = 0;

    Event<> lost;
};

// The player moves a file between the app's files directory and their own, where the platform has no folder
// of its own to show them (a browser).
class FileTransfer {
public:
    virtual ~FileTransfer() = default;
    // The file handed to the player to keep, under its own name.
    virtual void Offer(const std::filesystem::path& file) = 0;
    // Asks the player for a file; `picked` has its bytes, later, only when one is chosen.
    virtual void Pick(std::function<void(std::vector<std::uint8_t>)> picked) = 0;
    // The app starts again from its files, once they are kept.
    virtual void Restart() = 0;
};

// For tests.
class RecordingVibrator final : public Vibrator {
public:
    bool present = true;
    std::vector<std::int64_t> pulses;
    bool Present() const override { return present; }
    void Vibrate(std::int64_t milliseconds) override { pulses.push_back(milliseconds); }
};

class RecordingFilesStore final : public FilesStore {
public:
    bool refused = false;
    int persisted = 0;
    bool Refused() const override { return refused; }
    void Persist() override { ++persisted; }
};

class RecordingFileTransfer final : public FileTransfer {
public:
    std::vector<std::filesystem::path> offered;
    std::function<void(std::vector<std::uint8_t>)> picking;  // the last Pick's, until a test answers it
    int restarts = 0;
    void Offer(const std::filesystem::path& file) override { offered.push_back(file); }
    void Pick(std::function<void(std::vector<std::uint8_t>)> picked) override { picking = std::move(picked); }
    void Restart() override { ++restarts; }
};

}  // namespace engine
