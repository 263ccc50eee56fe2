#include "engine/platform/app_files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path HomeDirectory(const EnvironmentLookup& getenv) {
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

bool EnsureDirectory(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    error = "cannot create directory " + dir.string() + ": " + ec.message();
    return false;
}

}  // namespace engine
