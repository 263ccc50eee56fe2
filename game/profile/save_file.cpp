#include "game/profile/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>

namespace game {
namespace {

std::string Why(const char* action, const std::filesystem::path& path, int error) {
    return std::string("cannot ") + action + " " + path.string() + ": " + std::strerror(error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Close reports what a failed delayed write comes back as; the destructor has no one to tell.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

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

// A name no other writer, in this process or another, is using at the moment.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path, unsigned attempt) {
    static std::atomic<unsigned> serial{0};
    std::string name(1, '.');
    name.append(path.filename().string())
        .append(".tmp-")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(serial.fetch_add(1)))
        .append("-")
        .append(std::to_string(attempt));
    return path.parent_path() / name;
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (path.filename().empty()) return "cannot write " + path.string() + ": the path names no file";
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();

    std::filesystem::path temporary;
    int fd = -1;
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
        temporary = TemporaryBeside(path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return Why("create", temporary, errno);
    }
    if (fd < 0) return Why("create", temporary, EEXIST);
    Descriptor file(fd);

    const auto abandon = [&](const char* action, const std::filesystem::path& what) {
        const int error = errno;
        if (file.valid()) file.Close();
        ::unlink(temporary.c_str());
        return Why(action, what, error);
    };
    if (!WriteAll(file.get(), bytes)) return abandon("write", temporary);
    if (::fsync(file.get()) != 0) return abandon("flush", temporary);
    if (file.Close() != 0) return abandon("close", temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("replace", path);

    // Without this the rename itself may not survive a power cut.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.valid()) return Why("open folder", folder, errno);
    // Some file systems cannot flush a folder; the rename is then as durable as they make it.
    if (::fsync(directory.get()) != 0 && errno != EINVAL) return Why("flush folder", folder, errno);
    return {};
}

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return {std::nullopt, Why("open", path, errno)};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return {std::nullopt, Why("inspect", path, errno)};
    if (!S_ISREG(status.st_mode)) return {std::nullopt, "cannot read " + path.string() + ": not a regular file"};
    const auto tooLarge = [&] {
        return FileBytes{std::nullopt, "cannot read " + path.string() + ": larger than the " +
                                           std::to_string(maxBytes) + " bytes allowed"};
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();

    // The size is only a first guess: a file may grow while it is read, and must still stop at maxBytes.
    const std::size_t limit = maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
    std::vector<std::uint8_t> bytes(std::min(limit, static_cast<std::size_t>(status.st_size) + 1));
    std::size_t total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total >= limit) return tooLarge();
            bytes.resize(std::min(limit, std::max<std::size_t>(2 * total, 4096)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + total, bytes.size() - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, Why("read", path, errno)};
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    if (total > maxBytes) return tooLarge();
    bytes.resize(total);
    return {std::move(bytes), {}};
}

}  // namespace game
