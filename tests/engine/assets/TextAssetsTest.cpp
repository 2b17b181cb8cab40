/*
 * Checks how a plain name is resolved to text: first from memory, then from a .json and last from
 * a .txt file in the builtin folder. The fixture points the World's Paths service at a temporary
 * folder, and Put writes files below it. Names that are missing or would leave the folder must
 * give no value and a log line.
 */
#include "engine/assets/TextAssets.h"

#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace {

class TextAssetsTest : public ::testing::Test {
  protected:
    TextAssetsTest() { world.Service<eng::Paths>().SetStreamingAssetsPath(dir.path()); }
    // A failed assertion in here leaves only Put, and the calling test carries on.
    void Put(const std::string& file, const std::string& text) {
        ASSERT_TRUE(eng::File::WriteAtomic(dir.File("builtin/" + file), text));
    }
    eng::test::TempDir dir;
    eng::World world{{.echoLog = false}};
    // Refers to a service of world, so it must be declared after it.
    eng::TextAssets& assets = world.Service<eng::TextAssets>();
};

TEST_F(TextAssetsTest, NamesResolveToJsonThenTextFilesOfTheBuiltinFolder) {
    Put("game.json", "{\"ver\":1}");
    Put("game.txt", "not this one");
    Put("gp.txt", "key\t中文\n");
    EXPECT_EQ(assets.folder(), dir.File("builtin"));
    EXPECT_EQ(assets.Load("game"), "{\"ver\":1}");
    EXPECT_EQ(assets.Load("gp"), "key\t中文\n");
    EXPECT_TRUE(assets.Exists("gp"));
    EXPECT_FALSE(assets.Exists("foodSpriteName"));
}

TEST_F(TextAssetsTest, MemoryWinsOverFilesUntilUnregistered) {
    Put("foodSpriteName.json", "from disk");
    assets.Register("foodSpriteName", "from memory");
    // An empty text still counts as registered: Load returns an empty string, not an empty
    // optional.
    assets.Register("onlyInMemory", "");
    EXPECT_EQ(assets.Load("foodSpriteName"), "from memory");
    EXPECT_EQ(assets.Load("onlyInMemory"), "");
    assets.Unregister("foodSpriteName");
    EXPECT_EQ(assets.Load("foodSpriteName"), "from disk");
}

TEST_F(TextAssetsTest, MissingOrOutsideNamesGiveNoneAndALogLine) {
    // Sits one level above builtin, where "../secret" would reach it if names were simply joined
    // to the folder.
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("secret.json"), "outside"));
    for (const char* name : {"missing", "", "../secret", ".hidden", "a/b"}) {
        SCOPED_TRACE(name);
        world.Logs().Clear();
        EXPECT_FALSE(assets.Load(name).has_value());
        EXPECT_TRUE(world.Logs().Contains("not found"));
    }
}

TEST_F(TextAssetsTest, TheFolderFollowsTheStreamingAssetsSetting) {
    eng::test::TempDir other;
    ASSERT_TRUE(eng::File::WriteAtomic(other.File("builtin/game.json"), "other"));
    world.Service<eng::Paths>().SetStreamingAssetsPath(other.path());
    EXPECT_EQ(assets.Load("game"), "other");
    // An explicit folder replaces the one derived from the setting. Nothing was put there, so
    // "game" is no longer found.
    assets.SetFolder(dir.File("builtin"));
    EXPECT_FALSE(assets.Exists("game"));
}

}  // namespace
