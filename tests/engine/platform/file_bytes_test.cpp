/*
 * Checks that ReadFileBytes returns a whole file within a byte limit, or else an error text and a
 * ReadProblem that tells a missing file from a refused or too large one. The cases use real file
 * system objects: a FIFO, a symbolic link loop, a device, a file without read rights and a /proc
 * file.
 */
#include "engine/platform/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Replaces whatever the file held, and closes it on return so that a read straight after sees the
// bytes.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using ReadFileBytesTest = testing_support::TempFolderTest;

TEST_F(ReadFileBytesTest, ReadsTheWholeFileUpToTheLimit) {
    const auto path = folder() / "data.bin";
    const Bytes large(100'000, 0x5a);
    WriteBytes(path, large);
    // A file of exactly the limit is accepted; so is an empty file with a limit of 0 below.
    const FileBytes exact = ReadFileBytes(path, large.size());
    ASSERT_TRUE(exact.bytes) << exact.error;
    EXPECT_EQ(*exact.bytes, large);

    WriteBytes(path, {});
    const FileBytes empty = ReadFileBytes(path, 0);
    ASSERT_TRUE(empty.bytes) << empty.error;
    EXPECT_TRUE(empty.bytes->empty());
}

// Nothing at the path, something the game must leave alone, and a file larger than asked for are told apart; none
// of them blocks, a FIFO with no writer included.
TEST_F(ReadFileBytesTest, RefusalsNameThePathAndTheReason) {
    const auto path = folder() / "data.bin";
    WriteBytes(path, Bytes(1001, 1));
    const auto fifo = folder() / "fifo.bin";
    // A plain open for reading would wait here until a writer came, so a reader that blocks would
    // hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto loop = folder() / "loop.bin";
    // The link points to itself, so following it never reaches a file.
    std::filesystem::create_symlink(loop, loop);
    struct Case {
        std::filesystem::path path;
        std::size_t maxBytes;
        std::string error;
        ReadProblem problem;
    };
    // A path below a plain file counts as Missing, as nothing can exist there, but a link loop
    // counts as Refused because something does stand at the path. The 1001-byte file is one byte
    // over its limit.
    const Case cases[] = {
        {path, 1000, "cannot read " + path.string() + ": larger than the 1000 bytes allowed", ReadProblem::TooLarge},
        {folder() / "absent.bin", 1000, "cannot open " + (folder() / "absent.bin").string() + ": No such file",
         ReadProblem::Missing},
        {path / "under-a-file.bin", 1000, "Not a directory", ReadProblem::Missing},
        {folder(), 1000, "cannot read " + folder().string() + ": not a regular file", ReadProblem::Refused},
        {fifo, 1000, "cannot read " + fifo.string() + ": not a regular file", ReadProblem::Refused},
        {"/dev/null", 1000, "cannot read /dev/null: not a regular file", ReadProblem::Refused},
        {loop, 1000, "cannot open " + loop.string() + ": Too many levels of symbolic links", ReadProblem::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileBytes result = ReadFileBytes(c.path, c.maxBytes);
        EXPECT_FALSE(result.bytes);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.problem, c.problem);
    }
}

TEST_F(ReadFileBytesTest, AFileWithoutReadRightsIsRefusedNotMissing) {
    // Root passes permission checks, so the read would succeed and the test would fail for no
    // fault of the code.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads whatever the rights say";
    const auto path = folder() / "data.bin";
    WriteBytes(path, {'o', 'l', 'd'});
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const FileBytes result = ReadFileBytes(path, 1000);
    EXPECT_FALSE(result.bytes);
    // Refused tells a caller that a file is there, which Missing would deny.
    EXPECT_EQ(result.problem, ReadProblem::Refused);
}

// A size the file system does not report up front, as for files under /proc, must still be read and limited.
TEST(ReadFileBytes, AFileLargerThanItsReportedSizeIsStillLimited) {
    const FileBytes whole = ReadFileBytes("/proc/self/status", 1 << 20);
    ASSERT_TRUE(whole.bytes) << whole.error;
    // Shows that the content really exceeds the limit of 16 used next.
    EXPECT_GT(whole.bytes->size(), 16u);
    // The reported size is 0, so a check on that alone would pass; the limit has to hold for the
    // bytes actually read.
    const FileBytes limited = ReadFileBytes("/proc/self/status", 16);
    EXPECT_FALSE(limited.bytes);
    EXPECT_NE(limited.error.find("larger than the 16 bytes allowed"), std::string::npos) << limited.error;
}

}  // namespace
}  // namespace engine
