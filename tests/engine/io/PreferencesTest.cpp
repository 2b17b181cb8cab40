/*
 * Tests the key-value store through worlds that share one folder, so a later world sees just what
 * an earlier one wrote to disk. Values are written by Save or when the world ends, which is why
 * several tests close a world in a block before opening the next. The later tests prepare
 * prefs.json by hand to cover foreign value types, corrupt content and a file that cannot be read.
 */
#include "engine/io/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    // A World whose persistent data lives in the test's own folder.
    std::unique_ptr<eng::World> MakeWorld() {
        // The folder is redirected before a test asks for Preferences, so the store does not touch
        // the user's real data.
        auto w = std::make_unique<eng::World>(eng::WorldOptions{.echoLog = false});
        w->Service<eng::Paths>().SetPersistentDataPath(dir.path());
        return w;
    }
    std::string PrefsFile() const { return dir.File("prefs.json"); }
    // Lives for the whole test, longer than the worlds made in its body, so the file is still
    // there for the next one.
    eng::test::TempDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveAWorldAndReadBackTyped) {
    {
        auto w = MakeWorld();
        auto& p = w->Service<eng::Preferences>();
        p.SetString("lan_sys", "简体中文");
        p.SetString("名字", "厨师\n\"长\"");
        p.SetInt("level", -42);
        p.SetFloat("volume", 0.1f);
        p.SetString("gone", "x");
        p.DeleteKey("gone");
        EXPECT_TRUE(p.Save());
        p.SetInt("afterSave", 7);  // written when the World ends
    }
    // The first world must be gone by now, since ending it is what writes afterSave.
    auto w = MakeWorld();
    auto& p = w->Service<eng::Preferences>();
    EXPECT_EQ(p.filePath(), PrefsFile());
    EXPECT_EQ(p.GetString("lan_sys"), "简体中文");
    EXPECT_EQ(p.GetString("名字"), "厨师\n\"长\"");
    EXPECT_EQ(p.GetInt("level"), -42);
    // Compared exactly: the stored text must carry enough digits to give back the same float.
    EXPECT_EQ(p.GetFloat("volume"), 0.1f);
    EXPECT_EQ(p.GetInt("afterSave"), 7);
    EXPECT_FALSE(p.HasKey("gone"));
    EXPECT_EQ(p.GetString("missing", "def"), "def");
    EXPECT_EQ(p.GetInt("lan_sys", 5), 5);  // a text that is no number
    // The file is readable JSON with the Chinese text as UTF-8.
    auto doc = eng::Json::Parse(*eng::File::ReadAll(PrefsFile()));
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(eng::Json::GetString(*doc, "lan_sys"), "简体中文");
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheFile) {
    {
        auto w = MakeWorld();
        w->Service<eng::Preferences>().SetInt("a", 1);
    }
    {
        auto w = MakeWorld();
        // No call to Save here; the emptied store reaches the disk when this world ends.
        w->Service<eng::Preferences>().DeleteAll();
    }
    auto w = MakeWorld();
    EXPECT_FALSE(w->Service<eng::Preferences>().HasKey("a"));
}

TEST_F(PreferencesTest, HandEditedNumbersAndBoolsReadAsText) {
    // Written past the store with native JSON numbers and a bool, which the typed getters must
    // still convert.
    ASSERT_TRUE(eng::File::WriteAtomic(PrefsFile(), R"({"n": 3, "f": 2.5, "b": true, "s": "12"})"));
    auto w = MakeWorld();
    auto& p = w->Service<eng::Preferences>();
    EXPECT_EQ(p.GetInt("n"), 3);
    EXPECT_EQ(p.GetFloat("f"), 2.5f);
    EXPECT_EQ(p.GetString("b"), "true");
    EXPECT_EQ(p.GetInt("s"), 12);
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideWithALogLineAndNotOverwritten) {
    const std::string corrupt = "{\"lan_sys\": \"zh\",";  // cut off mid-write
    // Two kinds of damage: text that does not parse, and valid JSON whose top level is not an
    // object.
    for (const std::string& text : {corrupt, std::string("[1,2]")}) {
        SCOPED_TRACE(text);
        // In the second round this replaces the good file that the first round saved.
        ASSERT_TRUE(eng::File::WriteAtomic(PrefsFile(), text));
        auto w = MakeWorld();
        // Set before the store is first used, because the time goes into the name of the file
        // moved aside. Parts are padded to two digits, so month 3 is written as 03.
        w->deviceClock().SetNow(eng::DateTime::FromParts(2026, 3, 4, 5, 6, 7));
        auto& p = w->Service<eng::Preferences>();
        EXPECT_FALSE(p.HasKey("lan_sys"));
        EXPECT_TRUE(w->Logs().Contains("corrupt"));
        p.SetString("lan_sys", "en");
        EXPECT_TRUE(p.Save());
        // The bad file is kept whole under a new name; a second one does not replace the first.
        std::string aside = PrefsFile() + ".bad-20260304-050607";
        // Both rounds use the same clock time, so the second name is already taken and gets "-1"
        // appended.
        if (text != corrupt) aside += "-1";
        auto kept = eng::File::ReadAll(aside);
        ASSERT_TRUE(kept.has_value()) << aside;
        EXPECT_EQ(*kept, text);
        EXPECT_TRUE(w->Logs().Contains(aside));
    }
    // The last round saved a good file in place of the bad one, and a new world must load it
    // normally.
    auto w = MakeWorld();
    EXPECT_EQ(w->Service<eng::Preferences>().GetString("lan_sys"), "en");
}

TEST_F(PreferencesTest, AnUnreadableStoreIsNeverWrittenOver) {
    // File permissions do not stop root, so the chmod below would have no effect.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    ASSERT_TRUE(eng::File::WriteAtomic(PrefsFile(), R"({"lan_sys": "zh"})"));
    ASSERT_EQ(::chmod(PrefsFile().c_str(), 0), 0);
    auto w = MakeWorld();
    auto& p = w->Service<eng::Preferences>();
    p.SetInt("a", 1);
    // Save has to report the refusal: writing now would replace settings that could not be loaded.
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(p.GetInt("a"), 1);  // still usable for this run
    ::chmod(PrefsFile().c_str(), 0644);
    EXPECT_EQ(*eng::File::ReadAll(PrefsFile()), R"({"lan_sys": "zh"})");
}

}  // namespace
