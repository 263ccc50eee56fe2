/*
 * Reads a whole regular file into memory up to a byte limit, or says why it could not. The path is
 * checked before the open and the descriptor again after it, since another file may take the name
 * in between. The buffer then grows until read reports the end, and one byte past the limit is
 * enough to refuse the file.
 */
#include "engine/platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/platform/file_descriptor.h"

namespace engine {
namespace {

std::string Why(const char* action, const std::filesystem::path& path, int error) {
    return std::string("cannot ") + action + " " + path.string() + ": " + std::strerror(error);
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    const auto refused = [&](const char* action, int error) {
        // ENOTDIR means a parent in the path is not a folder, so nothing can exist at that path
        // either.
        const bool missing = error == ENOENT || error == ENOTDIR;
        return FileBytes{std::nullopt, Why(action, path, error), missing ? ReadProblem::Missing : ReadProblem::Refused};
    };
    const auto notAFile = [&] {
        return FileBytes{std::nullopt, "cannot read " + path.string() + ": not a regular file", ReadProblem::Refused};
    };
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return refused("open", errno);
    if (!S_ISREG(status.st_mode)) return notAFile();
    // Should a FIFO take the file's place after the look above, opening it still returns at once.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) return refused("open", errno);
    if (::fstat(file.get(), &status) != 0) return refused("inspect", errno);
    if (!S_ISREG(status.st_mode)) return notAFile();
    const auto tooLarge = [&] {
        return FileBytes{std::nullopt,
                         "cannot read " + path.string() + ": larger than the " + std::to_string(maxBytes) +
                             " bytes allowed",
                         ReadProblem::TooLarge};
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();

    // The size is only a first guess: a file may grow while it is read, and must still stop at maxBytes.
    const std::size_t limit = maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
    // The spare byte lets the end be seen without growing: a 10-byte file gets 11 bytes of room,
    // the first read fills 10 and the next returns 0.
    std::vector<std::uint8_t> bytes(std::min(limit, static_cast<std::size_t>(status.st_size) + 1));
    std::size_t total = 0;
    for (;;) {
        // Room is made before reading, because a read of zero bytes returns 0 and would pass for
        // the end of the file. With a limit of 100, a full 11-byte buffer grows to 101, not 4096.
        if (total == bytes.size()) {
            if (total >= limit) return tooLarge();
            bytes.resize(std::min(limit, std::max<std::size_t>(2 * total, 4096)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + total, bytes.size() - total);
        if (got < 0) {
            // A signal came before any byte was read; total is unchanged, so the same read is
            // tried again.
            if (errno == EINTR) continue;
            return refused("read", errno);
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    if (total > maxBytes) return tooLarge();
    // Drops the unfilled room; an empty file gives an empty vector, not nullopt.
    bytes.resize(total);
    return {std::move(bytes), {}};
}

}  // namespace engine
