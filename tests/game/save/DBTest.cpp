// Start-up load of the save database: new players, returning players, and files that are
// unreadable or were cut off mid-write.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/io/File.h"
#include "game/save/CChangeStr.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/tbl_db.h"

namespace ct::testing {
namespace {

using nlohmann::json;

// Fixed local start time for the runs below. It reappears in the names of files moved aside
// (20260310-090000) and, eight hours earlier, as the UTC registration time.
const eng::DateTime kDay10 = eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0);

// A missing file and one that does not unscramble both come back as an empty string. json::parse
// throws on that, so a test reading such a file fails instead of comparing defaults.
std::string ReadPlain(const std::string& path) {
    auto raw = eng::File::ReadAll(path);
    if (!raw) return {};
    return CChangeStr::jje(*raw).value_or("");
}

// Gives bare file names, so callers join them with the folder again. The match is anchored at the
// start and includes ".bad-", which keeps "db_userdata.dat.bad-..." out of a search for
// "db_user.dat".
std::vector<std::string> BadFiles(const std::string& dir, const std::string& name) {
    std::vector<std::string> out;
    for (auto& f : eng::File::List(dir))
        if (f.rfind(name + ".bad-", 0) == 0) out.push_back(f);
    return out;
}

using Database = SaveTest;

TEST_F(Database, FirstStartCreatesANewPlayerAndWritesOnlyThePlayerFile) {
    DB& db = Start(kDay10);
    db.user->InitDBUser(SmallTables());
    tbl_user& u = *db.user;
    EXPECT_TRUE(u.isNewUser());
    EXPECT_EQ(u.gold(), 300);
    EXPECT_EQ(u.heart(), 5);
    EXPECT_EQ(u.LocalLevel(), 1);
    EXPECT_EQ(u.logintimes(), 2);
    EXPECT_EQ(u.logindays(), 1);
    EXPECT_EQ(u.cid(), 0);
    EXPECT_EQ(u.regtime(), kDay10);
    EXPECT_EQ(u.logindate(), kDay10);
    // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(u.uid(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-"
                                                     "[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << u.uid();
    EXPECT_EQ(u.CraftingLv(), (std::map<int, int>{{1, 1}, {2, 1}, {5, 1}}));
    EXPECT_EQ(u.CarftingUnlock().size(), 34u);
    for (auto& [name, unlocked] : u.CarftingUnlock()) EXPECT_FALSE(unlocked) << name;
    EXPECT_EQ(u.restaurantPro(), (std::map<int, int>{{0, 0}}));

    // The new player is on disk at once; the device record waits for the first save.
    json saved = json::parse(ReadPlain(UserFile()));
    EXPECT_EQ(saved["uid"], u.uid());
    EXPECT_EQ(saved["logintimes"], 1);  // written before the login was counted
    EXPECT_FALSE(eng::File::Exists(DeviceFile()));
    UserData::inst()->saveuserData("update");
    EXPECT_TRUE(eng::File::Exists(DeviceFile()));
    // 09:00 on the game clock is 01:00 UTC on the same day.
    EXPECT_EQ(UserData::inst()->regtimeUTC(), kDay10.AddHours(-8));
    EXPECT_EQ(UserData::inst()->loginnum(), 1);
}

TEST_F(Database, ASecondStartLoadsTheRecordMarkedChangedWithAnEmptySaveDic) {
    std::string uid;
    {
        DB& db = Start(kDay10);
        db.user->set_gold(1234);
        db.user->set_pwd("厨师长的秘密");
        uid = db.user->uid();
        db.saveUser("update", true);
        // The device record has its own file and its own save call. Without this line the second
        // start would find no device file, and loginnum could not go on from 1 to 2.
        UserData::inst()->saveuserData("update");
    }
    DB& db = Start(kDay10.AddHours(2));
    EXPECT_FALSE(db.user->isNewUser());
    EXPECT_EQ(db.user->uid(), uid);
    EXPECT_EQ(db.user->gold(), 1234);
    EXPECT_EQ(db.user->pwd(), "厨师长的秘密");
    // The first run saved 2, and this start counts one more.
    EXPECT_EQ(db.user->logintimes(), 3);
    EXPECT_EQ(db.user->regtime(), kDay10);
    EXPECT_EQ(db.user->logindate(), kDay10.AddHours(2));
    EXPECT_TRUE(db.user->needsave());  // so the first auto-save writes it back
    // Only the login counting after the load is noted.
    EXPECT_EQ(db.user->SAVEDIC().size(), 2u);
    EXPECT_EQ(UserData::inst()->loginnum(), 2);
}

TEST_F(Database, ChineseTextSurvivesTheFileAsOneLatin1CharacterPerScrambledByte) {
    {
        DB& db = Start(kDay10);
        db.user->set_pwd("金币和钻石");
        db.saveUser("update", true);
    }
    auto raw = eng::File::ReadAll(UserFile());
    ASSERT_TRUE(raw);
    std::string json = DB::inst()->user->ToString();
    size_t expected = 0;
    // A scrambled byte is stored as the character of the same number in UTF-8: one byte below
    // 0x80, two from there up. With the default keys '{' becomes 0x76 and takes one byte, while a
    // double quote becomes 0xA9 and takes two (C2 A9).
    for (unsigned char b : json) expected += CChangeStr::jiad(b) >= 0x80 ? 2 : 1;
    EXPECT_EQ(raw->size(), expected);
    EXPECT_EQ(raw->find("金"), std::string::npos);  // nothing readable is left in the file
    DB& db = Start(kDay10);
    EXPECT_EQ(db.user->pwd(), "金币和钻石");
}

struct BadFile {
    const char* what;
    std::string bytes;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Failures then show the description instead of the raw bytes.
void PrintTo(const BadFile& b, std::ostream* os) {
    *os << b.what;
}

class UnreadablePlayerFile : public SaveTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadablePlayerFile, IsMovedAsideWholeAndANewPlayerTakesTheName) {
    // The file has to be in place before Start, which does the loading.
    eng::File::WriteAtomic(UserFile(), GetParam().bytes);
    DB& db = Start(kDay10);
    EXPECT_TRUE(db.user->isNewUser());
    EXPECT_EQ(db.user->gold(), 300);
    auto aside = BadFiles(SaveDir(), "db_user.dat");
    ASSERT_EQ(aside.size(), 1u);
    // The suffix is the game clock at the load, so the fixed start time makes the whole name
    // predictable.
    EXPECT_EQ(aside[0], "db_user.dat.bad-20260310-090000");
    EXPECT_EQ(eng::File::ReadAll(eng::File::Join(SaveDir(), aside[0])), GetParam().bytes);
    // The original name already holds the new player's record after the load, with no explicit
    // save in between.
    EXPECT_EQ(json::parse(ReadPlain(UserFile()))["uid"], db.user->uid());
    EXPECT_TRUE(world().Logs().Contains("unreadable save kept as"));
}

// Valid JSON with one value of the wrong kind is refused as a whole, just like text that cannot be
// parsed, and an empty file is kept aside too. The cases are named by index because GoogleTest
// allows only letters, digits and underscores in parameter names, which rules out the
// descriptions.
INSTANTIATE_TEST_SUITE_P(
    Database, UnreadablePlayerFile,
    ::testing::Values(BadFile{"plain JSON, not scrambled", "{\"gold\":999999}"},
                      BadFile{"not UTF-8", "\xE9\x87\x91\xFF\xFE"},
                      BadFile{"scrambled with another key",
                              CChangeStr::jja("{\"gold\":5}", ScrambleSettings{1, 2, 3})},
                      BadFile{"scrambled, value of the wrong kind",
                              CChangeStr::jja("{\"gold\":\"lots\"}")},
                      BadFile{"scrambled, cut off", CChangeStr::jja("{\"gold\":5,\"heart\":")},
                      BadFile{"empty", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Database, TwoBadFilesOnOneDayAreBothKept) {
    eng::File::WriteAtomic(UserFile(), "first");
    Start(kDay10);
    // Overwrites the good record the first start has just written. The clock reads the same second
    // again, so the second file would get the same name; it gets "-1" appended and the first one
    // survives.
    eng::File::WriteAtomic(UserFile(), "second");
    Start(kDay10);
    auto aside = BadFiles(SaveDir(), "db_user.dat");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(eng::File::ReadAll(eng::File::Join(SaveDir(), "db_user.dat.bad-20260310-090000")),
              "first");
    EXPECT_EQ(eng::File::ReadAll(eng::File::Join(SaveDir(), "db_user.dat.bad-20260310-090000-1")),
              "second");
}

TEST_F(Database, AnUnreadableDeviceFileIsMovedAsideBeforeItIsWrittenAgain) {
    eng::File::WriteAtomic(DeviceFile(), "garbage");
    Start(kDay10);
    EXPECT_TRUE(world().Logs().Contains("initUser Error:"));
    // Checked before the save below, which shows that the load moves the file aside and the later
    // write has nothing left to destroy.
    ASSERT_EQ(BadFiles(SaveDir(), "db_userdata.dat").size(), 1u);
    UserData::inst()->saveuserData("update");
    EXPECT_TRUE(UserData::Parse(ReadPlain(DeviceFile())));
}

TEST_F(Database, AWriteKilledMidwayLeavesThePreviousFileWhole) {
    {
        DB& db = Start(kDay10);
        db.user->set_gold(777);
        db.saveUser("update", true);
    }
    // What a crash during the next save leaves behind: half a temporary file.
    std::string half = CChangeStr::jja(DB::inst()->user->ToString()).substr(0, 40);
    // Saves go through this temporary name before the rename. The load must ignore it: the 777 in
    // the real file counts, and nothing is moved aside.
    ASSERT_TRUE(eng::File::WriteAtomic(UserFile() + ".tmp", half));
    {
        DB& db = Start(kDay10);
        EXPECT_FALSE(db.user->isNewUser());
        EXPECT_EQ(db.user->gold(), 777);
        EXPECT_TRUE(BadFiles(SaveDir(), "db_user.dat").empty());
        db.user->set_gold(778);
        db.saveUser("update", true);
    }
    // The leftover does not block the next save, which reuses the name and renames it away.
    EXPECT_FALSE(eng::File::Exists(UserFile() + ".tmp"));
    EXPECT_EQ(json::parse(ReadPlain(UserFile()))["gold"], 778);
}

TEST_F(Database, AFailedWriteIsLoggedAndKeepsThePreviousFile) {
    DB& db = Start(kDay10);
    db.user->set_gold(10);
    db.saveUser("update", true);
    // The temporary file cannot be created (as on a full disk): the write fails before rename.
    ASSERT_TRUE(eng::File::CreateDirectories(UserFile() + ".tmp"));
    // From here 20 exists only in memory, while the file must go on holding 10.
    db.user->set_gold(20);
    db.saveUser("update", true);
    EXPECT_TRUE(db.user->needsave());  // still due: the next interval tries again
    EXPECT_TRUE(world().Logs().Contains("文件写入失败:" + UserFile()));
    EXPECT_EQ(json::parse(ReadPlain(UserFile()))["gold"], 10);
}

TEST_F(Database, SaveUserWritesOnlyAChangedRecord) {
    DB& db = Start(kDay10);
    db.saveUser("update", true);
    std::string before = *eng::File::ReadAll(UserFile());
    db.saveUser("update", true);  // clean now: nothing is written
    // Changes the file behind the record's back. Any write by the next saveUser would replace the
    // sentinel, so finding it intact proves that a clean record is skipped.
    ASSERT_TRUE(eng::File::WriteAtomic(UserFile(), "sentinel"));
    db.saveUser("update", true);
    EXPECT_EQ(eng::File::ReadAll(UserFile()), "sentinel");
    EXPECT_NE(before, "sentinel");
}

TEST_F(Database, GuidsComeFromEntropyUnlessTheRunIsSeeded) {
    auto uidOf = [&](bool seeded, uint64_t seed) {
        std::error_code ec;
        // An existing save would be loaded along with its uid, and the runs would then agree
        // whatever the seed. The error code overload keeps a folder that is not there yet from
        // throwing.
        std::filesystem::remove_all(SaveDir(), ec);
        NewRun(kDay10, seed);
        SaveSettings s = Settings();
        s.seededGuid = seeded;
        DB::Create(s)->initDB();
        return DB::inst()->user->uid();
    };
    // Seeded runs repeat the uid for 42 and change it for 43. The last check uses 42 twice with
    // seeding off, so the seed must have no influence there.
    EXPECT_EQ(uidOf(true, 42), uidOf(true, 42));
    EXPECT_NE(uidOf(true, 42), uidOf(true, 43));
    EXPECT_NE(uidOf(false, 42), uidOf(false, 42));
}

TEST_F(Database, UnscrambledFilesWhenScramblingIsOff) {
    NewRun(kDay10);
    SaveSettings s = Settings();
    s.needjiami = false;
    DB::Create(s)->initDB();
    // The raw text is parsed without CChangeStr::jje, so this fails if the file is still
    // scrambled.
    EXPECT_EQ(json::parse(*eng::File::ReadAll(UserFile()))["gold"], 300);
}

// Uses no fixture, because the fixture would supply a save folder.
TEST(DatabaseWithoutFolder, WritesNothingAnywhere) {
    eng::World w({.echoLog = false});
    std::string cwdBefore = std::filesystem::current_path().string();
    DB::Create(SaveSettings{})->initDB();
    EXPECT_TRUE(w.Logs().Contains("no persistent-data folder"));
    EXPECT_TRUE(w.Logs().Contains("存档文件保存失败=========db_user.dat"));
    // With no folder to put in front, a relative path would end up in the working directory, so
    // that is where a stray "gamedb" would appear.
    EXPECT_FALSE(eng::File::Exists(eng::File::Join(cwdBefore, "gamedb")));
    EXPECT_EQ(DB::inst()->user->gold(), 300);  // the game still runs on a new record
}

}  // namespace
}  // namespace ct::testing
