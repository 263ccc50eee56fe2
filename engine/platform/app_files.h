#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

using EnvironmentLookup = std::function<const char*(const char*)>;

// The process environment; a name that is not set gives nullptr.
const char* SystemEnvironment(const char* name);

// Where an app keeps its own files (a save file): the override when given, else $XDG_DATA_HOME/APP_FOLDER when
// that is an absolute path, else $HOME/.local/share/APP_FOLDER.
std::filesystem::path AppFilesDirectory(std::string_view appFolder,
                                        const std::optional<std::filesystem::path>& overrideDir,
                                        const EnvironmentLookup& getenv = SystemEnvironment);

// Creates the directory and its parents; false with an error naming the path when that is not possible.
bool EnsureDirectory(const std::filesystem::path& dir, std::string& error);

// Renames the file unless the new name is taken: false, with errno EEXIST then, or as the system set it.
bool RenameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to);

// A folder held by one owner at a time, across processes, for as long as the lock lives; the system lets go of it
// when its process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(int fd) : fd_(fd) {}
    FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int fd_;
};

struct FolderLockAttempt {
    std::optional<FolderLock> lock;
    bool heldElsewhere = false;  // another owner has it; else the folder could not be locked at all (error says why)
    std::string error;
};

// Never waits for the other owner.
FolderLockAttempt LockFolder(const std::filesystem::path& dir);

}  // namespace engine
