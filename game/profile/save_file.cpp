#include "game/profile/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/platform/app_files.h"
#include "engine/platform/file_descriptor.h"

namespace game {
namespace {

// The error number comes in as an argument, read before the string building here can change errno.
std::string Why(const char* action, const std::filesystem::path& path, int error) {
    return std::string("cannot ") + action + " " + path.string() + ": " + std::strerror(error);
}

// A write may take only part of the bytes, so the span shrinks by what was written until nothing
// is left. On failure errno is left for the caller.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// save.bin gives .save.bin.tmp-, the start of every name TemporaryBeside makes for that file.
std::string TemporaryPrefix(const std::filesystem::path& path) {
    std::string prefix(1, '.');
    return prefix.append(path.filename().string()).append(".tmp-");
}

// A name no other writer, in this process or another, is using at the moment.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path, unsigned attempt) {
    // The process id keeps processes apart and the counter keeps threads apart. The counter also
    // moves on at each attempt, so a retry gets a new name.
    static std::atomic<unsigned> serial{0};
    std::string name = TemporaryPrefix(path);
    name.append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(serial.fetch_add(1)))
        .append("-")
        .append(std::to_string(attempt));
    return path.parent_path() / name;
}

// Where a chain of symbolic links ends: the file a player linked elsewhere is the one to keep up to date, and
// replacing the link would silently leave its target behind. A loop, or a link that cannot be read, is an error.
std::filesystem::path LinkTarget(const std::filesystem::path& path, int& error) {
    constexpr int kMostLinks = 40;  // as the kernel allows
    std::filesystem::path target = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
        if (links == kMostLinks) {
            error = ELOOP;
            return target;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            error = ec.value();
            return target;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

// Only a regular file, or nothing yet, may be replaced: renaming over a FIFO or a device would swap a file in for
// it, and writing into one could wait for ever or lose the bytes.
bool MayReplace(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& link, std::span<const std::uint8_t> bytes) {
    if (link.filename().empty()) return "cannot write " + link.string() + ": the path names no file";
    int linkError = 0;
    const std::filesystem::path path = LinkTarget(link, linkError);
    if (linkError != 0) return Why("follow", link, linkError);
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const auto notAFile = [&] { return "cannot replace " + path.string() + ": not a regular file"; };
    // Looked at before anything is written beside it, and again just before it is replaced.
    if (!MayReplace(path)) return notAFile();

    std::filesystem::path temporary;
    int fd = -1;
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
        temporary = TemporaryBeside(path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return Why("create", temporary, errno);
    }
    if (fd < 0) return Why("create", temporary, EEXIST);
    engine::FileDescriptor file(fd);

    const auto abandon = [&](const char* action, const std::filesystem::path& what) {
        const int error = errno;
        if (file.valid()) file.Close();
        ::unlink(temporary.c_str());
        return Why(action, what, error);
    };
    if (!WriteAll(file.get(), bytes)) return abandon("write", temporary);
    if (::fsync(file.get()) != 0) return abandon("flush", temporary);
    if (file.Close() != 0) return abandon("close", temporary);
    if (!MayReplace(path)) {
        ::unlink(temporary.c_str());
        return notAFile();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("replace", path);

    // Without this the rename itself may not survive a power cut.
    engine::FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.valid()) return Why("open folder", folder, errno);
    // Some file systems cannot flush a folder; the rename is then as durable as they make it.
    if (::fsync(directory.get()) != 0 && errno != EINVAL) return Why("flush folder", folder, errno);
    return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& link) {
    int linkError = 0;
    const std::filesystem::path path = LinkTarget(link, linkError);
    if (linkError != 0) return;
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    std::filesystem::directory_iterator entries(path.parent_path().empty() ? "." : path.parent_path(), ec);
    for (; !ec && entries != std::filesystem::directory_iterator{}; entries.increment(ec)) {
        const std::filesystem::directory_entry& entry = *entries;
        std::error_code ignored;
        if (entry.path().filename().string().starts_with(prefix) && entry.is_regular_file(ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const std::string& stem,
                                               const std::string& extension) {
    constexpr int kNames = 16;
    for (int n = 1; n <= kNames; ++n) {
        std::string name = stem;
        if (n > 1) name.append("-").append(std::to_string(n));
        const std::filesystem::path to = file.parent_path() / name.append(extension);
        if (engine::RenameUnlessTaken(file, to)) return to;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
        // A file system that cannot rename without replacing: a link refuses a taken name just the same.
        if (::link(file.c_str(), to.c_str()) == 0) {
            if (::unlink(file.c_str()) == 0) return to;
            ::unlink(to.c_str());
            return std::nullopt;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace game
