#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The golden save files, each with a .json beside it giving every field's value.
inline const char* const kSaveFixtures[] = {"new_profile", "played_profile", "other_lengths", "null_array"};

inline std::filesystem::path SaveFixturePath(const std::string& file) {
    return std::filesystem::path(TURNSTONE_SOURCE_DIR) / "tests" / "data" / "save" / file;
}

}  // namespace testing_support
