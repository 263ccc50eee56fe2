/*
 * Checks how save files are written, cleaned up and moved aside, using real files in a temporary
 * folder. WriteFileAtomically returns an empty string on success and a message otherwise, so the
 * tests match parts of that message to tell one failure from another. After a call they compare
 * both the bytes and the folder's listing, since a temporary file left behind would show only in
 * the listing. RemoveStaleTemporaries and MoveAside are tested on the same naming scheme at the
 * end.
 */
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
// The zero byte and 0xff would be lost or altered if the content were ever handled as a C string
// or as text.
const Bytes kNew = {'n', 'e', 'w', 0, 0xff};

using WriteFileAtomicallyTest = testing::TempFolderTest;

// The listing must hold the save alone, which shows that the temporary file has been renamed and
// not copied.
TEST_F(WriteFileAtomicallyTest, CreatesTheFile) {
    const auto path = folder() / "save.pvs";
    EXPECT_EQ(WriteFileAtomically(path, kNew), "");
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.pvs"});
}

TEST_F(WriteFileAtomicallyTest, ReplacesAnExistingFileAndLeavesNothingElse) {
    const auto path = folder() / "save.pvs";
    // Far longer than the five bytes that follow, so any rest of the old content would show in the
    // comparison.
    WriteBytes(path, Bytes(5000, 'x'));
    EXPECT_EQ(WriteFileAtomically(path, kNew), "");
    EXPECT_EQ(ReadBytes(path), kNew);
    // Empty content is valid input: the result is an existing file of zero bytes, not an error and
    // not a removed file.
    EXPECT_EQ(WriteFileAtomically(path, {}), "");
    EXPECT_EQ(ReadBytes(path), Bytes{});
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.pvs"});
}

// Three writes fail for different reasons, and only then is the folder checked, so a trace left by
// any of them is found.
TEST_F(WriteFileAtomicallyTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const auto path = folder() / "save.pvs";
    WriteBytes(path, kOld);

    // The missing folder is not created on the way. The message has to name it, so that the reader
    // learns which path failed.
    const std::string intoNowhere = WriteFileAtomically(folder() / "missing" / "save.pvs", kNew);
    EXPECT_NE(intoNowhere.find((folder() / "missing").string()), std::string::npos) << intoNowhere;

    // The temporary file is written, then cannot replace a folder: it must be removed again.
    std::filesystem::create_directories(folder() / "taken" / "inside");
    const std::string overAFolder = WriteFileAtomically(folder() / "taken", kNew);
    EXPECT_NE(overAFolder.find("cannot replace " + (folder() / "taken").string()), std::string::npos) << overAFolder;

    // Appending an empty name gives a path that ends in a separator and has no file name, so there
    // is nothing to write to.
    const std::string noName = WriteFileAtomically(folder() / "", kNew);
    EXPECT_NE(noName.find("names no file"), std::string::npos) << noName;

    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"save.pvs", "taken"}));
    // The folder that stood in the way keeps its content, too.
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "taken" / "inside"));
}

TEST_F(WriteFileAtomicallyTest, AReadOnlyFolderKeepsTheOldFile) {
    // Permission bits do not stop root, so the write would succeed and the test would fail for no
    // fault of the code.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const auto path = folder() / "save.pvs";
    WriteBytes(path, kOld);
    // Without the write permission no entry can be created or renamed in the folder, although it
    // can still be listed and the old file itself is writable.
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string error = WriteFileAtomically(path, kNew);
    // Restored before the expectations, so that the folder can be emptied again even if one of
    // them fails.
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
        // Both folders are rebuilt for each case, so links and targets of the case before cannot
        // affect the counts below.
        std::filesystem::remove_all(folder() / "saves");
        std::filesystem::remove_all(folder() / "elsewhere");
        std::filesystem::create_directories(folder() / "saves");
        std::filesystem::create_directories(folder() / "elsewhere");
        const auto target = folder() / c.target;
        // The case whose target is later.pvs leaves it out on purpose: the link then leads
        // nowhere, and the write has to create the file at its far end.
        if (std::string(c.target).ends_with("real.pvs")) WriteBytes(target, kOld);
        const auto path = folder() / "saves" / "save.pvs";
        std::filesystem::path link = path;
        for (const std::string& to : c.chain) {
            // Each link's content is relative to the folder it lies in. For the second case this
            // makes save.pvs lead to middle.pvs, and middle.pvs lead to ../elsewhere/real.pvs.
            std::filesystem::create_symlink(to, link);
            link = folder() / "saves" / to;
        }
        EXPECT_EQ(WriteFileAtomically(path, kNew), "");
        EXPECT_EQ(ReadBytes(target), kNew);
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        // The link must still have its old content, not merely be a link of some kind.
        EXPECT_EQ(std::filesystem::read_symlink(path), c.chain.front());
        // The temporary file belongs in the target's folder, and only the target may remain there.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder() / "elsewhere"),
                                std::filesystem::directory_iterator{}),
                  1);
        // This folder holds just the links of the chain, one or two, so nothing was written beside
        // the link either.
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
        // Builds the obstacle at the given path. The functions return void because the ASSERT
        // macros leave a function with a plain return.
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
        // Removing a link does not follow it, so clearing up after the device case leaves the
        // device alone.
        std::filesystem::remove_all(folder() / "saves");
        std::filesystem::create_directories(folder() / "saves");
        const auto path = folder() / "saves" / "save.pvs";
        c.make(path);
        // symlink_status looks at the link itself. Following it would compare the target's type
        // instead, and could not resolve the loop at all.
        const auto before = std::filesystem::symlink_status(path).type();
        const std::string error = WriteFileAtomically(path, kNew);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder() / "saves")) {
            left.push_back(entry.path().filename().string());
        }
        // Temporary names start with a dot, so none may be left, while the .fifo helper of the
        // second case is allowed to stay.
        EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const std::string& n) { return n.starts_with("."); }));
    }
    // Checked after all cases: the device is still a character device and was not replaced by a
    // regular file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

using SaveFolderTest = testing::TempFolderTest;

// What a kill mid-save leaves goes; nothing else of the folder does, not even a folder that looks like one.
TEST_F(SaveFolderTest, StaleTemporariesOfTheFileAloneAreRemoved) {
    const auto path = folder() / "save.pvs";
    WriteBytes(path, kOld);
    // The first two names are temporaries of save.pvs. The third belongs to another save, and the
    // fourth lacks the leading dot, so both must stay.
    for (const char* name : {".save.pvs.tmp-123-0-0", ".save.pvs.tmp-9-4-1", ".other.pvs.tmp-1-0-0", "save.pvs.tmp-1"}) {
        WriteBytes(folder() / name, kNew);
    }
    // Fits the pattern by name but is a folder, and only files may be removed.
    std::filesystem::create_directory(folder() / ".save.pvs.tmp-folder");
    RemoveStaleTemporaries(path);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".other.pvs.tmp-1-0-0", ".save.pvs.tmp-folder", "save.pvs",
                                                          "save.pvs.tmp-1"}));
}

// The first copy gets the plain name, and later ones count on from -2, so the oldest copy is the
// one without a number.
TEST_F(SaveFolderTest, MovingAsideNeverReplacesAnotherCopy) {
    const auto path = folder() / "save.pvs";
    for (const Bytes& content : {kOld, kNew, Bytes{'3'}}) {
        WriteBytes(path, content);
        ASSERT_TRUE(MoveAside(path, "save.damaged-x", ".pvs"));
    }
    // In byte order '-' comes before '.', which is why the numbered copies are listed ahead of the
    // plain one.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"save.damaged-x-2.pvs", "save.damaged-x-3.pvs",
                                                          "save.damaged-x.pvs"}));
    EXPECT_EQ(ReadBytes(folder() / "save.damaged-x.pvs"), kOld);
    EXPECT_EQ(ReadBytes(folder() / "save.damaged-x-2.pvs"), kNew);
    EXPECT_EQ(ReadBytes(folder() / "save.damaged-x-3.pvs"), Bytes{'3'});
    // With no file to move the result is false, and the caller can tell that no copy was made.
    EXPECT_FALSE(MoveAside(folder() / "absent.pvs", "save.damaged-y", ".pvs"));
}

}  // namespace
}  // namespace game
