/*
 * Checks the icon tool at two levels. The pixel test calls DrawAppIcon directly and samples its
 * RGB bytes at three sizes, while the command tests run IconCommand through tools_testing::Invoke
 * and judge it by exit status, error text and what is left on disk.
 */
#include "tools/icon_command.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "game/scene/scene_values.h"
#include "tests/tools/tool_run.h"

namespace {

using tools_testing::Outcome;

Outcome Icon(const std::vector<std::string>& args) { return tools_testing::Invoke(IconCommand, args); }

// Does no bounds check, so the buffer's length must be verified first. At size 16, pixel (4, 5)
// starts at byte (5 * 16 + 4) * 3 = 252.
std::array<int, 3> Pixel(const std::vector<std::uint8_t>& rgb, int size, int x, int y) {
    const auto at = static_cast<std::size_t>((y * size + x) * 3);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Rounds to nearest just as DrawAppIcon does, so the colours can be compared exactly.
std::array<int, 3> Bytes(engine::Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// The white stone's face and the orange stone's face stand where they are drawn, over the background.
TEST(IconCommand, DrawsBothStonesOverTheHomeColours) {
    for (const int size : {16, 48, 256}) {
        const std::vector<std::uint8_t> rgb = DrawAppIcon(size);
        ASSERT_EQ(rgb.size(), static_cast<std::size_t>(size * size * 3));
        // This point lies up and left of the white face's centre, away from the orange stone,
        // which is drawn later and overlaps the white one.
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
    // In turn: no words, no file, a size under the minimum, a size that is no number, and one over
    // the maximum.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"32"}, {"8", file.string()}, {"big", file.string()}, {"2048", file.string()}}) {
        EXPECT_EQ(Icon(args).code, 2);
    }
    // Well-formed arguments with an unwritable target give 1, not the usage status 2.
    EXPECT_EQ(Icon({"32", "/no/such/folder/icon.png"}).code, 1);
}

// An icon goes only into a regular file: a full device or a FIFO is refused at once, and left as it was.
TEST(IconCommand, AnythingButARegularFileIsRefused) {
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("turnstone-icon-fifo-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for writing normally waits for a reader, so a command that merely opened its
    // target would hang here.
    for (const std::filesystem::path& target : {std::filesystem::path("/dev/full"), fifo}) {
        SCOPED_TRACE(target);
        const Outcome refused = Icon({"32", target.string()});
        EXPECT_EQ(refused.code, 1);
        EXPECT_NE(refused.err.find("not a regular file"), std::string::npos) << refused.err;
        // Also fails if the target was replaced by a finished icon.
        EXPECT_FALSE(std::filesystem::is_regular_file(target));
    }
    std::filesystem::remove(fifo);
}

}  // namespace
