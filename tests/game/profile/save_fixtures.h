/*
 * Gives the profile tests byte-level file access on top of the shared text and folder helpers,
 * which it brings into their namespace.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/save_fixtures.h"
#include "tests/support/temp_folder.h"

namespace game::testing {

using testing_support::ReadText;

using testing_support::kSaveFixtures;
using testing_support::SaveFixturePath;

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

// Replaces what the file held; an empty vector leaves an empty file. Binary mode keeps line-end
// bytes unchanged.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using testing_support::TempFolderTest;

}  // namespace game::testing
