/*
 * Works out where an app keeps its own files, creates that folder, moves a file without replacing
 * another, and holds a folder for one owner at a time. Working out the path creates nothing, so
 * EnsureDirectory has to run before LockFolder, which opens only a folder that exists. The lock
 * lives in an open descriptor that FolderLock owns and closes.
 */
#include "engine/platform/app_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path HomeDirectory(const EnvironmentLookup& getenv) {
    // An empty HOME counts as unset, as it would give the relative path .local/share.
    if (const char* home = getenv("HOME"); home != nullptr && *home != '\0') return home;
    // A session without HOME (a service, a bare container) still has an account entry.
    if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr) {
        return account->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

const char* SystemEnvironment(const char* name) { return std::getenv(name); }

std::filesystem::path AppFilesDirectory(std::string_view appFolder,
                                        const std::optional<std::filesystem::path>& overrideDir,
                                        const EnvironmentLookup& getenv) {
    if (overrideDir) return *overrideDir;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* data = getenv("XDG_DATA_HOME"); data != nullptr && std::filesystem::path(data).is_absolute()) {
        return std::filesystem::path(data) / appFolder;
    }
    return HomeDirectory(getenv) / ".local" / "share" / appFolder;
}

bool RenameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__EMSCRIPTEN__)
    // A browser's file system has no renameat2, and no other process to take the name between look and move.
    struct stat taken {};
    // lstat does not follow links, so a dangling link counts as taken too; rename would replace
    // it.
    if (::lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
#else
    // The kernel checks and moves in one step, so no other process can take the name in between.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#endif
}

bool EnsureDirectory(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that was already there, so the folder itself
    // is checked instead.
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    error = "cannot create directory " + dir.string() + ": " + ec.message();
    return false;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLockAttempt LockFolder(const std::filesystem::path& dir) {
    // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep
    // the lock after its owner is gone.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto failed = [&](const char* action, bool heldElsewhere) {
        // Saved first, because close may change errno.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        return FolderLockAttempt{std::nullopt, heldElsewhere,
                                 std::string("cannot ") + action + " " + dir.string() + ": " + std::strerror(error)};
    };
    if (fd < 0) return failed("open folder", false);
    // flock belongs to this one open, so a second attempt fails with EWOULDBLOCK even within the
    // same process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return failed("lock", errno == EWOULDBLOCK);
    return {FolderLock(fd), false, {}};
}

}  // namespace engine
