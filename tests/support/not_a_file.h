#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

// Something at a file's place that is not a file to open: each must be neither waited on nor written over.
struct NotAFile {
    const char* name;
    void (*make)(const std::filesystem::path& at);
};

inline const std::vector<NotAFile>& NotAFiles() {
    static const std::vector<NotAFile> kinds = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a loop of links", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); }},
        {"a link to a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    return kinds;
}

}  // namespace testing_support
