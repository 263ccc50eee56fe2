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

#include "tests/support/temp_folder.h"

namespace game::testing {

using testing_support::ReadText;

// The golden save files, each with a .json beside it giving every field's value.
inline const char* const kSaveFixtures[] = {"new_profile", "played_profile", "other_lengths", "null_array"};

inline std::filesystem::path SaveFixturePath(const std::string& file) {
    return std::filesystem::path(TURNSTONE_SOURCE_DIR "/../shared/fixtures/save") / file;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using testing_support::TempFolderTest;

}  // namespace game::testing
