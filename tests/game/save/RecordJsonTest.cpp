// The JSON form of the saved records: keys, exclusions, value kinds and reading through the
// setters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/World.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"

namespace ct {
namespace {

using nlohmann::json;

// Holds a World whose device clock stands at a fixed time, because new records take their dates
// from it. Each test builds records by hand, writes them as text and either inspects that text as
// a JSON tree or parses it back into a record. Equal texts before and after a round trip stand for
// equal saved values, so the byte-exact form matters as much as the values.
class RecordJson : public ::testing::Test {
  protected:
    // The single-digit month, hour and seconds make the zero padding of the written dates visible.
    RecordJson() { world.deviceClock().SetNow(eng::DateTime::FromParts(2026, 3, 10, 9, 30, 5)); }
    eng::World world{{.echoLog = false}};
};

TEST_F(RecordJson, PlayerFormIsOneLineWithoutTrackingKeysAndWithDatesAsLocalText) {
    tbl_user u;
    u.set_gold(450);
    u.set_CraftingLv({{1, 2}, {12, 1}});
    u.set_levelKeyCount({{{1, -1}}, {{3, 2}}});
    std::string text = u.ToString();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    json j = json::parse(text);
    for (const char* key : {"needsave", "SAVEDIC", "isNewUser"})
        EXPECT_FALSE(j.contains(key)) << key;
    EXPECT_EQ(j["gold"], 450);
    EXPECT_EQ(j["regtime"], "2026-03-10 09:30:05");
    EXPECT_EQ(j["CraftingLv"], json::parse(R"({"1":2,"12":1})"));
    EXPECT_EQ(j["levelKeyCount"], json::parse(R"([{"1":-1},{"3":2}])"));
    EXPECT_EQ(j["Decorate"], json::parse(R"({"Data":{}})"));
    // A property added to or removed from the saved form has to change this number too.
    EXPECT_EQ(j.size(), 34u);  // every saved property of the record, no more
    // Compared as text, because a float of zero must keep its fraction; as a number, 0 would pass
    // as well.
    EXPECT_EQ(j["heartTime"].dump(), "0.0");
}

TEST_F(RecordJson, FloatsAreWrittenAsTheirShortestText) {
    tbl_user u;
    // Widened to double, this float is 1799.0999755859375; the form must hold 1799.1, which still
    // reads back as the very same float.
    u.set_heartTime(1799.1f);
    EXPECT_EQ(json::parse(u.ToString())["heartTime"].dump(), "1799.1");
    auto back = tbl_user::Parse(u.ToString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->heartTime(), 1799.1f);
}

TEST_F(RecordJson, PlayerRecordRoundTripsEveryKindOfValue) {
    tbl_user u;
    // Too large for 32 bits, so a narrowed id would not survive the trip.
    u.set_cid(1234567890123LL);
    u.set_uid("6f1c2e8a-1b2c-4d3e-8f90-0123456789ab");
    u.set_pwd("密码 пароль");
    u.set_heart(3);
    u.set_infinitePowerTime(eng::DateTime::FromParts(2026, 3, 10, 10, 0, 0));
    u.set_CarftingUnlock({{0, false}, {5, true}});
    // Point 4 has an empty list, which must come back as an entry and not vanish.
    u.set_sceneUnlockData({{3, {0, 1}}, {4, {}}});
    u.set_restRawardPro({0, 2});
    DecorateDataSet d;
    d.GetDataByIndex(1).SceneDecorateData = {5, 6};
    d.GetDataByIndex(1).m_DecorateGroup = {{1, 17}};
    u.set_Decorate(d);
    u.set_pwd("密码 \"пароль\"\n\x01\xff");  // quotes, control and invalid bytes too
    u.set_emojiTime(0.1f);
    u.set_FoodsLv({{2, 1}, {10, 3}, {-1, 0}});  // the tree orders keys as texts: "-1" "10" "2"
    u.set_CraftingLv({{7, 1}, {123456789, 2}, {-12345678, 3}, {1234, 4}});  // keys past 8 chars
    u.set_levelKeyCount({{{9, 1}, {11, 2}}, {}});
    // The form is written directly, byte for byte what the tree of the same values dumps.
    EXPECT_EQ(u.ToString(), u.ToJson().dump(-1, ' ', false, json::error_handler_t::replace));
    // The invalid byte above is written as a replacement character and can't come back as it was,
    // so a valid text is set before the round trip.
    u.set_pwd("密码 пароль");
    auto back = tbl_user::Parse(u.ToString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), u.ToString());
    EXPECT_EQ(back->pwd(), "密码 пароль");
    EXPECT_EQ(back->Decorate(), d);
    EXPECT_EQ(json::parse(u.ToString())["Decorate"]["Data"]["1"]["m_DecorateGroup"]["1"], 17);
}

TEST_F(RecordJson, ReadingGoesThroughTheSettersMatchesKeysWithoutCaseAndIgnoresStrangers) {
    auto u =
        tbl_user::Parse(R"({"GOLD":77,"localLevel":9,"Decorate":{"data":{"0":{}}},"nosuch":1})");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->gold(), 77);
    EXPECT_EQ(u->LocalLevel(), 9);
    EXPECT_EQ(u->heart(), 5);  // absent keys keep the new player's values
    // Since reading uses the setters, a record that was just parsed already counts as changed.
    EXPECT_TRUE(u->needsave());
    // The noted value is JSON text, so the number 77 is kept as the string "77".
    EXPECT_EQ(u->SAVEDIC().at("gold"), "77");
    EXPECT_EQ(u->SAVEDIC().at("LocalLevel"), "9");
    EXPECT_TRUE(u->SAVEDIC().count("DecorateData"));  // the one setter with another name
    EXPECT_EQ(u->Decorate().Data().size(), 1u);
}

TEST_F(RecordJson, SettersMarkChangesAndUidAndIsNewUserAreNotNoted) {
    tbl_user u;
    EXPECT_FALSE(u.needsave());
    u.set_uid("x");
    EXPECT_FALSE(u.needsave());
    u.set_isNewUser(false);
    // This setter asks for a save but leaves no note, while the uid setter does neither.
    EXPECT_TRUE(u.needsave());
    EXPECT_TRUE(u.SAVEDIC().empty());
    u.set_offLineTime(eng::DateTime::FromParts(2026, 3, 10, 9, 31, 0));
    // The quotes belong to the note, because a date is a JSON string.
    EXPECT_EQ(u.SAVEDIC().at("offLineTime"), "\"2026-03-10 09:31:00\"");
    u.CraftingLv()[3] = 2;  // inside a map: no setter, nothing noted
    EXPECT_FALSE(u.SAVEDIC().count("CraftingLv"));
}

TEST_F(RecordJson, TextsThatAreNoPlayerFormAreRefusedWithAReason) {
    // Broken or non-object texts come first, then values of the wrong kind, at the top level and
    // inside collections. 1.5 has a fraction and 99999999999 exceeds the int limit of 2147483647,
    // so neither can become gold.
    const char* bad[] = {
        "",
        "{\"gold\":30",
        "[1,2]",
        "{\"gold\":\"many\"}",
        "{\"gold\":1.5}",
        "{\"gold\":99999999999}",
        "{\"regtime\":\"yesterday\"}",
        "{\"CraftingLv\":{\"one\":1}}",
        "{\"CarftingUnlock\":{\"1\":1}}",
        "{\"restRawardPro\":[1,\"2\"]}",
        "{\"Decorate\":{\"Data\":{\"0\":{\"SceneDecorateData\":{}}}}}",
        "{\"pwd\":\"\xFF\"}",
    };
    for (const char* text : bad) {
        // Fresh for each text, so a reason left by an earlier one can't satisfy the check.
        std::string error;
        EXPECT_EQ(tbl_user::Parse(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Whole numbers written as floats and nulls for collections are still read.
    auto u = tbl_user::Parse(R"({"gold":5.0,"FoodsLv":null,"pwd":null})");
    ASSERT_TRUE(u);
    // 5.0 has no fractional part and reads as 5, unlike the refused 1.5.
    EXPECT_EQ(u->gold(), 5);
}

TEST_F(RecordJson, DeviceRecordRoundTripsAndItsSettersNoteNothing) {
    UserData d;
    EXPECT_EQ(d.lastDay(), eng::DateTime::FromParts(2026, 3, 10).DayNumber());
    d.set_ABTestData({{"ConfigAB", 1}, {"实验", 0}});
    d.set_NoviceGuide({1, 2, 7});
    d.set_BgmVolume(0.3f);
    d.set_adsid(std::string("ad-1"));
    authdb id;
    id.Nickname = "小厨";
    d.set_OpenDB(id);
    // A plain field without a setter, yet it is saved with the rest.
    d.fpsgame = 4;
    EXPECT_TRUE(d.needsave());
    // Device setters ask for a save without noting which property changed, unlike most of those in
    // the player record.
    EXPECT_TRUE(d.SAVEDIC().empty());
    json j = json::parse(d.ToString());
    EXPECT_EQ(j["OpenDB"]["Nickname"], "小厨");
    EXPECT_EQ(j["OpenDB"].size(), 8u);
    EXPECT_EQ(j["NewRtRed"], -1);
    EXPECT_EQ(j["fpsgame"], 4);
    EXPECT_FALSE(j.contains("needsave"));
    EXPECT_EQ(d.ToString(), d.ToJson().dump(-1, ' ', false, json::error_handler_t::replace));
    auto back = UserData::Parse(d.ToString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), d.ToString());
    // An adsid that was never set is written as null, not as an empty text.
    EXPECT_EQ(UserData().ToJson()["adsid"], nullptr);
}

TEST_F(RecordJson, SnapshotCarriesTheValuesUnderTheirPropertyNames) {
    tbl_user u;
    u.set_gold(1200);
    u.set_Restaurant(1);
    json j = json::parse(u.ToSnapshotJson());
    EXPECT_EQ(j["gold"], 1200);
    EXPECT_EQ(j["Restaurant"], 1);
    EXPECT_EQ(j["heart"], 5);
    // The snapshot includes this flag, although the saved form leaves it out.
    EXPECT_EQ(j["isNewUser"], true);
    EXPECT_TRUE(j.contains("logintimes"));
    EXPECT_TRUE(j.contains("uid"));
}

}  // namespace
}  // namespace ct
