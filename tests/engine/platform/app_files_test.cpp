/*
 * Checks where an app's files go, how that folder is made and how one owner at a time claims it.
 * The choice of folder gets its override and a getenv-like function from the test, so the cases
 * don't depend on the real environment. The folder and lock tests work on real folders from the
 * temp-folder fixture and check that failures name the path as well as being reported.
 */
#include "engine/platform/app_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// A name absent from env counts as unset, while one mapped to "" is set but empty. The lookup has
// to treat both as no XDG folder.
struct FilesDirectoryCase {
    const char* what;
    std::optional<std::filesystem::path> overrideDir;
    std::map<std::string, std::string> env;
    std::filesystem::path expected;
};

TEST(AppFilesDirectory, ChoosesOverrideThenAbsoluteXdgThenHome) {
    const FilesDirectoryCase cases[] = {
        {"override wins", "/saves/here", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ann"}}, "/saves/here"},
        {"relative override kept as given", "saves", {{"HOME", "/home/ann"}}, "saves"},
        {"absolute XDG", std::nullopt, {{"XDG_DATA_HOME", "/xdg/data"}, {"HOME", "/home/ann"}}, "/xdg/data/someapp"},
        {"relative XDG ignored", std::nullopt, {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/ann"}},
         "/home/ann/.local/share/someapp"},
        {"empty XDG ignored", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}},
         "/home/ann/.local/share/someapp"},
        {"HOME only", std::nullopt, {{"HOME", "/home/ann"}}, "/home/ann/.local/share/someapp"},
    };
    for (const FilesDirectoryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives null for an unset name, as the standard getenv does. The returned pointer reaches
        // into c.env, which outlives the call.
        const auto getenv = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(AppFilesDirectory("someapp", c.overrideDir, getenv), c.expected);
    }
}

TEST(AppFilesDirectory, WithoutHomeStillNamesAnAbsoluteFolder) {
    // Every variable reads as unset here, HOME included. The test leaves the front of the path
    // open and fixes its ending and that it is absolute.
    const std::filesystem::path dir = AppFilesDirectory("someapp", std::nullopt, [](const char*) { return nullptr; });
    EXPECT_TRUE(dir.is_absolute()) << dir;
    EXPECT_TRUE(dir.string().ends_with(".local/share/someapp")) << dir;
}

using EnsureDirectoryTest = testing_support::TempFolderTest;

TEST_F(EnsureDirectoryTest, CreatesNestedFoldersAndAcceptsExistingOnes) {
    const std::filesystem::path nested = folder() / "a" / "b" / "c";
    std::string error;
    ASSERT_TRUE(EnsureDirectory(nested, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(EnsureDirectory(nested, error)) << error;
    EXPECT_EQ(error, "");
}

TEST_F(EnsureDirectoryTest, FailsWithThePathWhenAFileIsInTheWay) {
    std::ofstream(folder() / "taken") << "x";
    // Two ways to be blocked: the path itself is a file, or its parent is.
    for (const std::filesystem::path& blocked : {folder() / "taken", folder() / "taken" / "below"}) {
        SCOPED_TRACE(blocked.string());
        std::string error;
        EXPECT_FALSE(EnsureDirectory(blocked, error));
        EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
    }
}

using FolderLockTest = testing_support::TempFolderTest;

// Each attempt opens the folder anew, as a second game would, so two attempts in one process conflict as two
// processes do.
TEST_F(FolderLockTest, OneOwnerAtATimeAndFreeAgainOnceLetGo) {
    {
        // The lock lives in this inner scope, so leaving it is what frees the folder for the
        // attempt at the end.
        FolderLockAttempt first = LockFolder(folder());
        ASSERT_TRUE(first.lock) << first.error;
        const FolderLockAttempt second = LockFolder(folder());
        EXPECT_FALSE(second.lock);
        EXPECT_TRUE(second.heldElsewhere);
        EXPECT_NE(second.error.find(folder().string()), std::string::npos) << second.error;
        // Moving hands over ownership without letting go: the folder must stay locked while moved
        // lives, though first.lock is still in scope.
        const FolderLock moved = std::move(*first.lock);
        EXPECT_TRUE(LockFolder(folder()).heldElsewhere);
    }
    EXPECT_TRUE(LockFolder(folder()).lock);
}

TEST_F(FolderLockTest, AFolderThatIsNotThereIsNotHeldElsewhere) {
    const FolderLockAttempt missing = LockFolder(folder() / "absent");
    EXPECT_FALSE(missing.lock);
    EXPECT_FALSE(missing.heldElsewhere);
    EXPECT_NE(missing.error.find("absent"), std::string::npos) << missing.error;
}

}  // namespace
}  // namespace engine
