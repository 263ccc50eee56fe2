#include "engine/platform/assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class AssetsTest : public testing_support::TempFolderTest {
protected:
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((folder() / relative).parent_path());
        std::ofstream(folder() / relative, std::ios::binary) << text;
    }
};

TEST_F(AssetsTest, LoadsJsonByResourcePathAndTextByFileName) {
    Write("Levels/Intro/Intro_7.json", R"({"moves": 20, "goals": [1, 2]})");
    Write("Texts/rules.txt", "Tap a stone.\n");
    const Assets assets(folder());

    const auto level = assets.LoadJson("Levels/Intro/Intro_7");
    ASSERT_TRUE(level) << level.error;
    EXPECT_EQ((*level.value)["moves"], 20);
    EXPECT_EQ((*level.value)["goals"].size(), 2u);

    const auto rules = assets.LoadText("Texts/rules.txt");
    ASSERT_TRUE(rules) << rules.error;
    EXPECT_EQ(*rules.value, "Tap a stone.\n");
    EXPECT_EQ(assets.LoadText("Levels/Intro/Intro_7").value, R"({"moves": 20, "goals": [1, 2]})");
}

TEST_F(AssetsTest, NamesTheFullPathOfAMissingAsset) {
    std::filesystem::create_directories(folder() / "Levels" / "Loop_3.json");  // a folder is not an asset
    const Assets assets(folder());
    for (const char* missing : {"Levels/Intro/Intro_99", "Levels/Loop_3"}) {
        SCOPED_TRACE(missing);
        const auto level = assets.LoadJson(missing);
        EXPECT_FALSE(level);
        const std::string looked = (folder() / (std::string(missing) + ".json")).string();
        EXPECT_NE(level.error.find(looked), std::string::npos) << level.error;
    }
}

TEST_F(AssetsTest, ReportsAJsonSyntaxErrorWithThePath) {
    Write("Levels/Broken.json", "{\"moves\": 20,\n \"goals\": [1, 2}\n");
    const auto level = Assets(folder()).LoadJson("Levels/Broken");
    EXPECT_FALSE(level);
    EXPECT_NE(level.error.find((folder() / "Levels/Broken.json").string()), std::string::npos) << level.error;
    EXPECT_NE(level.error.find("line 2"), std::string::npos) << level.error;
}

TEST_F(AssetsTest, ContentRootIsTheFirstExistingFolder) {
    std::filesystem::create_directories(folder() / "second");
    std::filesystem::create_directories(folder() / "third");
    Write("file", "not a folder");
    EXPECT_EQ(Assets::FindContentRoot({folder() / "first", folder() / "file", folder() / "second", folder() / "third"}),
              folder() / "second");
    EXPECT_EQ(Assets::FindContentRoot({folder() / "first"}), std::nullopt);
}

}  // namespace
}  // namespace engine
