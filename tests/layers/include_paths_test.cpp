#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The include path of a line that climbs out of a folder: "..", anywhere in it, reaches a folder the include root
// of a layer never linked, from a file or through a link to its own folder, so it would pass the layer gate.
std::optional<std::string> ClimbingInclude(const std::string& line) {
    static const std::regex include(R"(^\s*#\s*include(_next)?\s*["<]([^">]*)[">])");
    static const std::regex climbing(R"((^|/)\.\.(/|$))");
    std::smatch match;
    if (!std::regex_search(line, match, include)) return std::nullopt;
    const std::string path = match[2];
    if (!std::regex_search(path, climbing)) return std::nullopt;
    return path;
}

TEST(IncludePaths, AnIncludeThatClimbsOutOfAFolderIsFound) {
    struct Case {
        const char* line;
        bool climbs;
    };
    const Case cases[] = {
        {R"(#include "../menus/coin_counter_manager.h")", true},
        {R"(#include "game/board/../menus/coin_counter_manager.h")", true},
        {R"(  #  include "../../engine/core/node.h")", true},
        {R"(#include <../secret.h>)", true},
        {R"(#include_next "sub/..")", true},
        {R"(#include "game/menus/coin_counter_manager.h")", false},
        {R"(#include "./pawn.h")", false},
        {R"(#include "game/rules/a..b.h")", false},
        {R"(#include <vector>)", false},
        {R"(// #include "../menus/old.h" said the comment)", false},
        {R"(const char* text = "#include \"../x.h\"";)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ClimbingInclude(c.line).has_value(), c.climbs) << c.line;
}

// The layers are kept apart by what each one's include root holds; a relative include would walk round that.
TEST(IncludePaths, NoSourceOfTheGameItsEngineAppOrToolsClimbsOutOfItsFolder) {
    std::vector<std::string> found;
    std::size_t files = 0;
    for (const char* folder : {"engine", "game", "app", "tools"}) {
        const std::filesystem::path root = std::filesystem::path(TURNSTONE_SOURCE_DIR) / folder;
        ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (const auto path = ClimbingInclude(line)) {
                    found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + *path);
                }
            }
        }
    }
    EXPECT_GT(files, 0u);
    EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
