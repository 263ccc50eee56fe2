#include "game/profile/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// A link is written through to the file it leads to, replaced there, in its own folder; the link stays.
TEST_F(WriteFileAtomicallyTest, ALinkIsWrittenThroughToItsTarget) {
    struct Case {
        const char* name;
        const char* target;               // the file the chain ends at, under the test's folder
        std::vector<std::string> chain;   // each link's contents, the save path's first
    };
    const Case cases[] = {
        {"to a file elsewhere", "elsewhere/real.pvs", {"../elsewhere/real.pvs"}},
        {"through a second link", "elsewhere/real.pvs", {"middle.pvs", "../elsewhere/real.pvs"}},
        {"to a file not there yet", "elsewhere/later.pvs", {"../elsewhere/later.pvs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder() / "saves");
        std::filesystem::remove_all(folder() / "elsewhere");
        std::filesystem::create_directories(folder() / "saves");
        std::filesystem::create_directories(folder() / "elsewhere");
        const auto target = folder() / c.target;
        if (std::string(c.target).ends_with("real.pvs")) WriteBytes(target, kOld);
        const auto path = folder() / "saves" / "save.pvs";
        std::filesystem::path link = path;
        for (const std::string& to : c.chain) {
            std::filesystem::create_symlink(to, link);
            link = folder() / "saves" / to;
        }
        EXPECT_EQ(WriteFileAtomically(path, kNew), "");
        EXPECT_EQ(ReadBytes(target), kNew);
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(std::filesystem::read_symlink(path), c.chain.front());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder() / "elsewhere"),
                                std::filesystem::directory_iterator{}),
                  1);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder() / "saves"),
                                std::filesystem::directory_iterator{}),
                  static_cast<std::ptrdiff_t>(c.chain.size()));
    }
}

// What is not a regular file is refused and left as it was: a FIFO is never opened (no wait for a reader), a
// device never replaced.
TEST_F(WriteFileAtomicallyTest, AnythingButARegularFileIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to a FIFO",
         [](const std::filesystem::path& p) {
             ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0644), 0);
             std::filesystem::create_symlink(p.filename().string() + ".fifo", p);
         },
         "not a regular file"},
        {"a link to a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/full", p); },
         "not a regular file"},
        {"a loop of links", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); },
         "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder() / "saves");
        std::filesystem::create_directories(folder() / "saves");
        const auto path = folder() / "saves" / "save.pvs";
        c.make(path);
        const auto before = std::filesystem::symlink_status(path).type();
        const std::string error = WriteFileAtomically(path, kNew);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder() / "saves")) {
            left.push_back(entry.path().filename().string());
        }
        EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const std::string& n) { return n.starts_with("."); }));
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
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

// Nothing at the path, something the game must leave alone, and a file too large to be a save are told apart; none
// of them blocks, a FIFO with no writer included.
TEST_F(ReadFileBytesTest, RefusalsNameThePathAndTheReason) {
    const auto path = folder() / "save.pvs";
    WriteBytes(path, Bytes(1001, 1));
    const auto fifo = folder() / "fifo.pvs";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto loop = folder() / "loop.pvs";
    std::filesystem::create_symlink(loop, loop);
    struct Case {
        std::filesystem::path path;
        std::size_t maxBytes;
        std::string error;
        ReadProblem problem;
    };
    const Case cases[] = {
        {path, 1000, "cannot read " + path.string() + ": larger than the 1000 bytes allowed", ReadProblem::TooLarge},
        {folder() / "absent.pvs", 1000, "cannot open " + (folder() / "absent.pvs").string() + ": No such file",
         ReadProblem::Missing},
        {path / "under-a-file.pvs", 1000, "Not a directory", ReadProblem::Missing},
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
    if (::geteuid() == 0) GTEST_SKIP() << "root reads whatever the rights say";
    const auto path = folder() / "save.pvs";
    WriteBytes(path, kOld);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const FileBytes result = ReadFileBytes(path, 1000);
    EXPECT_FALSE(result.bytes);
    EXPECT_EQ(result.problem, ReadProblem::Refused);
}

using SaveFolderTest = testing::TempFolderTest;

// What a kill mid-save leaves goes; nothing else of the folder does, not even a folder that looks like one.
TEST_F(SaveFolderTest, StaleTemporariesOfTheFileAloneAreRemoved) {
    const auto path = folder() / "save.pvs";
    WriteBytes(path, kOld);
    for (const char* name : {".save.pvs.tmp-123-0-0", ".save.pvs.tmp-9-4-1", ".other.pvs.tmp-1-0-0", "save.pvs.tmp-1"}) {
        WriteBytes(folder() / name, kNew);
    }
    std::filesystem::create_directory(folder() / ".save.pvs.tmp-folder");
    RemoveStaleTemporaries(path);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".other.pvs.tmp-1-0-0", ".save.pvs.tmp-folder", "save.pvs",
                                                          "save.pvs.tmp-1"}));
}

TEST_F(SaveFolderTest, MovingAsideNeverReplacesAnotherCopy) {
    const auto path = folder() / "save.pvs";
    for (const Bytes& content : {kOld, kNew, Bytes{'3'}}) {
        WriteBytes(path, content);
        ASSERT_TRUE(MoveAside(path, "save.damaged-x", ".pvs"));
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"save.damaged-x-2.pvs", "save.damaged-x-3.pvs",
                                                          "save.damaged-x.pvs"}));
    EXPECT_EQ(ReadBytes(folder() / "save.damaged-x.pvs"), kOld);
    EXPECT_EQ(ReadBytes(folder() / "save.damaged-x-2.pvs"), kNew);
    EXPECT_EQ(ReadBytes(folder() / "save.damaged-x-3.pvs"), Bytes{'3'});
    EXPECT_FALSE(MoveAside(folder() / "absent.pvs", "save.damaged-y", ".pvs"));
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
