/*
 * Checks the icon drawing at pixel level and the command that writes it to a PNG. The drawing test
 * calls DrawAppIcon directly and compares chosen pixels with the scene's pawn colours; the command
 * test goes through Icon and looks at exit codes and the file on disk.
 */
#include "tools/icon_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>

#include "game/scene/scene_values.h"
#include "tests/tools/tool_run.h"

namespace {

using tools_testing::Outcome;

Outcome Icon(const std::vector<std::string>& args) { return tools_testing::Invoke(IconCommand, args); }

// Pixels lie row by row, three bytes each: at size 16, x 4 and y 5 start at byte (5 * 16 + 4) * 3
// = 252.
std::array<int, 3> Pixel(const std::vector<std::uint8_t>& rgb, int size, int x, int y) {
    const auto at = static_cast<std::size_t>((y * size + x) * 3);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Adding 0.5 before the cast rounds to the nearest byte instead of cutting down: 0.5 gives 127.5,
// then 128.
std::array<int, 3> Bytes(engine::Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// The white stone's face and the orange stone's face stand where they are drawn, over the background.
TEST(IconCommand, DrawsBothStonesOverTheHomeColours) {
    for (const int size : {16, 48, 256}) {
        const std::vector<std::uint8_t> rgb = DrawAppIcon(size);
        ASSERT_EQ(rgb.size(), static_cast<std::size_t>(size * size * 3));
        // Positions are whole percentages of the side, cut down: at size 16 this is pixel (4, 5),
        // and the next check reads (10, 10).
        EXPECT_EQ(Pixel(rgb, size, size * 30 / 100, size * 34 / 100), Bytes(game::scene::kPawnColors[1])) << size;
        EXPECT_EQ(Pixel(rgb, size, size * 64 / 100, size * 64 / 100), Bytes(game::scene::kPawnColors[3])) << size;
        EXPECT_NE(Pixel(rgb, size, 0, size - 1), Bytes(game::scene::kPawnColors[1])) << size;
    }
}

TEST(IconCommand, WritesThePngOrRefusesWithItsReason) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("turnstone-icon-" + std::to_string(getpid()) + ".png");
    const Outcome written = Icon({"32", file.string()});
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    // Missing arguments and the sizes 8, "big" and 2048 are usage errors with code 2; a good size
    // with an unwritable path gives 1 below.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"32"}, {"8", file.string()}, {"big", file.string()}, {"2048", file.string()}}) {
        EXPECT_EQ(Icon(args).code, 2);
    }
    EXPECT_EQ(Icon({"32", "/no/such/folder/icon.png"}).code, 1);
}

}  // namespace
