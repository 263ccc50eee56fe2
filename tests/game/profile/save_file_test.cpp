#include "game/profile/save_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/game/profile/save_fixtures.h"

namespace game {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;
using Bytes = std::vector<std::uint8_t>;

const Bytes kOld = {'o', 'l', 'd'};
const Bytes kNew = {'n', 'e', 'w', 0, 0xff};

using WriteFileAtomicallyTest = testing::TempFolderTest;

TEST_F(WriteFileAtomicallyTest, CreatesTheFile) {
    const auto path = folder() / "save.pvs";
    EXPECT_EQ(WriteFileAtomically(path, kNew), "");
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.pvs"});
}

TEST_F(WriteFileAtomicallyTest, ReplacesAnExistingFileAndLeavesNothingElse) {
    const auto path = folder() / "save.pvs";
    WriteBytes(path, Bytes(5000, 'x'));
    EXPECT_EQ(WriteFileAtomically(path, kNew), "");
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(WriteFileAtomically(path, {}), "");
    EXPECT_EQ(ReadBytes(path), Bytes{});
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.pvs"});
}

TEST_F(WriteFileAtomicallyTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const auto path = folder() / "save.pvs";
    WriteBytes(path, kOld);

    const std::string intoNowhere = WriteFileAtomically(folder() / "missing" / "save.pvs", kNew);
    EXPECT_NE(intoNowhere.find((folder() / "missing").string()), std::string::npos) << intoNowhere;

    // The temporary file is written, then cannot replace a folder: it must be removed again.
    std::filesystem::create_directories(folder() / "taken" / "inside");
    const std::string overAFolder = WriteFileAtomically(folder() / "taken", kNew);
    EXPECT_NE(overAFolder.find("cannot replace " + (folder() / "taken").string()), std::string::npos) << overAFolder;

    const std::string noName = WriteFileAtomically(folder() / "", kNew);
    EXPECT_NE(noName.find("names no file"), std::string::npos) << noName;

    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"save.pvs", "taken"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "taken" / "inside"));
}

TEST_F(WriteFileAtomicallyTest, AReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const auto path = folder() / "save.pvs";
    WriteBytes(path, kOld);
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string error = WriteFileAtomically(path, kNew);
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_all);
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.pvs"});
}

using ReadFileBytesTest = testing::TempFolderTest;

TEST_F(ReadFileBytesTest, ReadsTheWholeFileUpToTheLimit) {
    const auto path = folder() / "save.pvs";
    const Bytes large(100'000, 0x5a);
    WriteBytes(path, large);
    const FileBytes exact = ReadFileBytes(path, large.size());
    ASSERT_TRUE(exact.bytes) << exact.error;
    EXPECT_EQ(*exact.bytes, large);

    WriteBytes(path, {});
    const FileBytes empty = ReadFileBytes(path, 0);
    ASSERT_TRUE(empty.bytes) << empty.error;
    EXPECT_TRUE(empty.bytes->empty());
}

TEST_F(ReadFileBytesTest, RefusalsNameThePathAndTheReason) {
    const auto path = folder() / "save.pvs";
    WriteBytes(path, Bytes(1001, 1));
    struct Case {
        std::filesystem::path path;
        std::size_t maxBytes;
        std::string error;
    };
    const Case cases[] = {
        {path, 1000, "cannot read " + path.string() + ": larger than the 1000 bytes allowed"},
        {folder() / "absent.pvs", 1000, "cannot open " + (folder() / "absent.pvs").string() + ": No such file"},
        {folder(), 1000, "cannot read " + folder().string() + ": not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileBytes result = ReadFileBytes(c.path, c.maxBytes);
        EXPECT_FALSE(result.bytes);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

// A size the file system does not report up front, as for files under /proc, must still be read and limited.
TEST(ReadFileBytes, AFileLargerThanItsReportedSizeIsStillLimited) {
    const FileBytes whole = ReadFileBytes("/proc/self/status", 1 << 20);
    ASSERT_TRUE(whole.bytes) << whole.error;
    EXPECT_GT(whole.bytes->size(), 16u);
    const FileBytes limited = ReadFileBytes("/proc/self/status", 16);
    EXPECT_FALSE(limited.bytes);
    EXPECT_NE(limited.error.find("larger than the 16 bytes allowed"), std::string::npos) << limited.error;
}

}  // namespace
}  // namespace game
