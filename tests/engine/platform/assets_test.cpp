#include "engine/platform/assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/platform/temp_dir.h"

namespace engine {
namespace {

class AssetsTest : public TempDirTest {
protected:
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((dir() / relative).parent_path());
        std::ofstream(dir() / relative, std::ios::binary) << text;
    }
};

TEST_F(AssetsTest, LoadsJsonByResourcePathAndTextByFileName) {
    Write("Levels/Intro/Intro_7.json", R"({"moves": 20, "goals": [1, 2]})");
    Write("Texts/rules.txt", "Tap a stone.\n");
    const Assets assets(dir());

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
    std::filesystem::create_directories(dir() / "Levels" / "Loop_3.json");  // a folder is not an asset
    const Assets assets(dir());
    for (const char* missing : {"Levels/Intro/Intro_99", "Levels/Loop_3"}) {
        SCOPED_TRACE(missing);
        const auto level = assets.LoadJson(missing);
        EXPECT_FALSE(level);
        const std::string looked = (dir() / (std::string(missing) + ".json")).string();
        EXPECT_NE(level.error.find(looked), std::string::npos) << level.error;
    }
}

TEST_F(AssetsTest, ReportsAJsonSyntaxErrorWithThePath) {
    Write("Levels/Broken.json", "{\"moves\": 20,\n \"goals\": [1, 2}\n");
    const auto level = Assets(dir()).LoadJson("Levels/Broken");
    EXPECT_FALSE(level);
    EXPECT_NE(level.error.find((dir() / "Levels/Broken.json").string()), std::string::npos) << level.error;
    EXPECT_NE(level.error.find("line 2"), std::string::npos) << level.error;
}

TEST_F(AssetsTest, ContentRootIsTheFirstExistingFolder) {
    std::filesystem::create_directories(dir() / "second");
    std::filesystem::create_directories(dir() / "third");
    Write("file", "not a folder");
    EXPECT_EQ(Assets::FindContentRoot({dir() / "first", dir() / "file", dir() / "second", dir() / "third"}),
              dir() / "second");
    EXPECT_EQ(Assets::FindContentRoot({dir() / "first"}), std::nullopt);
}

}  // namespace
}  // namespace engine
