/*
 * Checks how the game's configuration is chosen: the network answer first, then the cached copy,
 * then the built-in one, with each refused copy passing the turn to the next. The fixture runs a
 * load from memory: Load hands over the preferences, a fetch that records the requested address,
 * and the other sources, and returns the chosen configuration, its source, the log and a clock
 * anchor. The clock is set separately from the choice, so an answer whose body is refused can
 * still set it. Expected times and addresses rest on the time zone and content base that SetUp
 * fixes first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "engine/scene/World.h"
#include "game/config/CdnConfigLoader.h"
#include "game/core/globalData.h"

namespace {

const char* kDate = "Wed, 23 Dec 2026 07:48:47 GMT";

// A configuration, its network answer and the other sources, all in memory.
struct CdnConfig : ::testing::Test {
    eng::World world{{.echoLog = false}};
    std::map<std::string, std::string> prefs;
    std::string cache;
    int cacheWrites = 0;
    std::optional<std::string> builtIn;
    std::string channel = "huawei";
    std::vector<std::string> requested;

    // A missing key reads as empty text and is not added to the map. The functions hold the
    // fixture itself, so a preference set by a test is seen by the next load, and one written by
    // the load can be read back from prefs.
    ct::PreferenceAccess Prefs() {
        return {[this](const std::string& k) { return prefs.count(k) ? prefs[k] : ""; },
                [this](const std::string& k, const std::string& v) { prefs[k] = v; }};
    }
    // The cache, built-in copy and channel are read when the load asks for them, so a test may
    // change them between loads. The two times are one second apart, 3:04:05 and 3:04:06, so that
    // a check can tell which of them the clock was taken from.
    ct::CdnConfigSources Sources() {
        ct::CdnConfigSources s;
        s.readCache = [this] { return cache; };
        s.writeCache = [this](const std::string& t) { cache = t, ++cacheWrites; };
        s.readBuiltIn = [this] { return builtIn; };
        s.channelName = [this] { return channel; };
        s.deviceNow = eng::DateTime::FromParts(2026, 1, 2, 3, 4, 5);
        s.gameDate = eng::DateTime::FromParts(2026, 1, 2, 3, 4, 6);
        return s;
    }
    // Here ok says that the transfer itself worked, whatever the status; a server error is ok with
    // status 500. Leaving out the date header makes the load fall back to the device's time.
    static eng::HttpResponse Answer(std::string body, int status = 200, bool date = true) {
        eng::HttpResponse r;
        r.ok = true;
        r.status = status;
        r.body = std::move(body);
        if (date) r.headers["date"] = kDate;
        return r;
    }
    // The "12" ends up in the address as ?t=12. An answer of nullopt means that the request
    // brought nothing back, which is not the same as an answer with an unusable body.
    ct::CdnConfigResult Load(std::optional<eng::HttpResponse> answer) {
        return ct::LoadCdnConfigWith(
            Prefs(), "en", "12",
            [&](const std::string& url) {
                requested.push_back(url);
                return answer;
            },
            Sources());
    }
    void SetUp() override {
        setenv("TZ", "Asia/Shanghai", 1);
        // The C library picks up a changed TZ for certain only after tzset, and the expected
        // server times depend on it: 07:48:47 GMT has to become 15:48:47.
        tzset();
        ct::globalData::inst()._resUrl = "http://cdn.example/ct";
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
    bool Logged(const std::string& s) { return world.Logs().Contains(s); }
};

TEST_F(CdnConfig, NetworkCopyIsAcceptedCachedAndSetsTheServerClock) {
    auto r = Load(Answer(R"({"state":"suc","ver":5,"saveTime":30,"cdnUrl":"http://b.example/x",
        "webUrl":"http://w.example","pkg":{"pkgver":9,"pkgdatas":[]},"resurgenceTime":50})"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.source, "network");
    EXPECT_EQ(requested,
              std::vector<std::string>{"http://cdn.example/ct/zh_android/game.json?t=12"});
    EXPECT_TRUE(Logged("LoadCdnConfig====http://cdn.example/ct/zh_android/game.json?t=12"));
    // The language "en" passed by Load decides lan_sys and is stored as a preference, while the
    // requested folder is zh_android all the same.
    EXPECT_EQ(ct::configJson::lan_sys(), "en_android");
    EXPECT_EQ(prefs["lan_sys"], "en_android");
    ASSERT_TRUE(r.clock);
    EXPECT_EQ(r.clock->timeType, 1);
    EXPECT_EQ(r.clock->time, eng::DateTime::FromParts(2026, 12, 23, 15, 48, 47));  // UTC+8
    EXPECT_TRUE(Logged(std::string("serverTime:2026-12-23 15:48:47?t=") + kDate));
    ASSERT_EQ(r.log.size(), 2u);  // what was said comes back with what was chosen
    EXPECT_EQ(r.log[0], "LoadCdnConfig====http://cdn.example/ct/zh_android/game.json?t=12");
    EXPECT_EQ(r.config->resurgenceTime, 50);
    EXPECT_EQ(r.config->ad_cd, 15);  // missing keys keep their defaults
    EXPECT_EQ(ct::configJson::gAutoSaveTime(), 30);
    // The cdnUrl of the accepted copy replaces the content base for later downloads, and the
    // zh_android folder is appended to it.
    EXPECT_EQ(ct::globalData::inst().resUrl(), "http://b.example/x/zh_android");
    EXPECT_EQ(ct::globalData::inst().webUrl(), "http://w.example");
    ASSERT_EQ(cacheWrites, 1);
    auto cached = ct::initCdnConfig(cache, 0);  // the cache is the whole object, re-readable
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->ver, 5);
    EXPECT_EQ(cached->pkg->pkgver, 9);
}

TEST_F(CdnConfig, StoredLanSysWinsOverTheDeviceLanguage) {
    prefs["lan_sys"] = "zh_android";
    // This load finds no usable copy at all, yet lan_sys is set: the language does not depend on a
    // configuration being accepted.
    Load(std::nullopt);
    EXPECT_EQ(ct::configJson::lan_sys(), "zh_android");
}

TEST_F(CdnConfig, NetworkCopyWithoutSucFallsToTheCacheButStillSetsTheClock) {
    cache = R"({"state":"suc","ver":2,"testInt":7,"pkg":{"pkgver":2}})";
    // Version 9 is newer than the cached 2, but the body holds no "suc", so the version does not
    // help it. The answer's date header is used all the same.
    auto r = Load(Answer(R"({"state":"fail","ver":9})"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.source, "cache");
    EXPECT_EQ(r.config->testInt, 7);
    EXPECT_TRUE(Logged("Http获取远程参数请求失败"));
    ASSERT_TRUE(r.clock);
    EXPECT_EQ(r.clock->timeType, 1);
    EXPECT_EQ(cacheWrites, 0);
}

TEST_F(CdnConfig, NetworkCopyNotInStateSucIsUsedWithoutVersionTestButNotCached) {
    // The state is not "suc", but the text occurs in another field, and that is enough for the
    // copy to be used. Writing the cache asks for more: the state itself has to be "suc". Version
    // 0, which gets a cached copy refused, is accepted from the network.
    auto r = Load(Answer(R"({"state":"maintenance","note":"suc","ver":0,"pkg":{"pkgver":2}})"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.source, "network");
    EXPECT_EQ(r.config->ver, 0);
    EXPECT_EQ(cacheWrites, 0);
}

TEST_F(CdnConfig, CachedCopyOfVersionZeroIsRefusedAndTheBuiltInUsed) {
    // State and package are in order here, so the version alone is what gets this copy refused.
    cache = R"({"state":"suc","ver":0,"testInt":7,"pkg":{"pkgver":2}})";
    builtIn = R"({"state":"suc","ver":1,"testInt":8,"pkg":{"pkgver":2}})";
    auto r = Load(std::nullopt);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.source, "built-in");
    EXPECT_EQ(r.config->testInt, 8);
    EXPECT_FALSE(r.clock);  // no answer, no anchor
    EXPECT_TRUE(Logged("Http获取远程参数返回失败了"));
    EXPECT_TRUE(Logged("读取本地缓存失败，开始尝试读取本地存储"));
}

TEST_F(CdnConfig, AllThreeUnusableIsAFailure) {
    struct Case {
        const char* what;
        std::optional<eng::HttpResponse> answer;
        std::string cache;
        std::optional<std::string> builtIn;
    };
    eng::HttpResponse transportError;
    transportError.error = "Couldn't resolve host";
    // Each case spoils all three sources at once, in different ways: absent, cut off in the
    // middle, a server error, missing fields, or values of the wrong type. One usable source among
    // them would make the load succeed.
    const Case cases[] = {
        {"nothing at all", std::nullopt, "", std::nullopt},
        {"all broken", Answer("{\"state\":\"suc\""), "{\"state\":\"suc\"", "not json"},
        {"server error page", Answer("\"suc\"", 500), R"({"ver":3})", R"({"state":"suc","ver":0})"},
        {"wrong types", transportError, R"({"state":"suc","ver":"new"})",
         R"({"state":"suc","ver":2,"pkg":[]})"},
    };
    for (const auto& c : cases) {
        cache = c.cache;
        builtIn = c.builtIn;
        auto r = Load(c.answer);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.config) << c.what;
        EXPECT_EQ(r.source, "") << c.what;
    }
    // The log gathers the lines of all the cases, so these checks come after the loop and hold if
    // any case wrote the text.
    EXPECT_TRUE(Logged("Couldn't resolve host"));
    EXPECT_TRUE(Logged("CdnConfig error"));  // the network copy's parse failure is logged
}

// A "suc" copy without a package version could never start the game: it is neither taken nor
// cached from any source, and the next source is tried.
TEST_F(CdnConfig, ACopyWithoutPkgIsNeitherTakenNorCached) {
    cache = R"({"state":"suc","ver":3,"testInt":7})";
    builtIn = R"({"state":"suc","ver":1,"testInt":8,"pkg":{"pkgver":2}})";
    auto r = Load(Answer(R"({"state":"suc","ver":5,"testInt":6})"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.source, "built-in");
    EXPECT_EQ(r.config->testInt, 8);
    EXPECT_EQ(cacheWrites, 0);
    EXPECT_TRUE(Logged("game.json without pkg refused (network)"));
    EXPECT_TRUE(Logged("game.json without pkg refused (cache)"));

    // Only the cache gains a package version. The network copy is still refused, and the search
    // now stops at the cache without reaching the built-in copy.
    cache = R"({"state":"suc","ver":3,"testInt":7,"pkg":{"pkgver":2}})";
    r = Load(Answer(R"({"state":"suc","ver":5,"testInt":6})"));
    EXPECT_EQ(r.source, "cache");
    // With no answer and an empty cache only the built-in copy is left, and it is held to the same
    // rule, so the load fails.
    builtIn = R"({"state":"suc","ver":1})";
    cache.clear();
    EXPECT_FALSE(Load(std::nullopt).ok);
}

TEST_F(CdnConfig, ClockFromTheDeviceForTrustedHostsOrWithoutDate) {
    // The requested host equals testServerHost, so the device's time is used although the answer
    // carries a readable date.
    ct::globalData::inst().testServerHost = "cdn.example";
    auto r = Load(Answer(R"({"state":"suc"})"));
    ASSERT_TRUE(r.clock);
    EXPECT_EQ(r.clock->timeType, 0);
    EXPECT_EQ(r.clock->time, Sources().deviceNow);
    ct::globalData::inst().testServerHost = "";
    r = Load(Answer(R"({"state":"suc"})", 200, false));
    EXPECT_EQ(r.clock->timeType, 0);
    // A date that is present but unreadable is handled differently from a missing one: the clock
    // keeps type 1, as for a server time, but starts from gameDate, 3:04:06, and not from the
    // device's 3:04:05.
    auto bad = Answer(R"({"state":"suc"})");
    bad.headers["date"] = "yesterday";
    r = Load(bad);
    EXPECT_EQ(r.clock->timeType, 1);
    EXPECT_EQ(r.clock->time, Sources().gameDate);
}

TEST_F(CdnConfig, NoContentBaseMeansNoRequest) {
    ct::globalData::inst()._resUrl = "";
    builtIn = R"({"state":"suc","pkg":{"pkgver":2}})";
    // The answer would be acceptable if it were fetched. The empty request list shows that the
    // fetch is not even called without a content base.
    auto r = Load(Answer(R"({"state":"suc","pkg":{"pkgver":2}})"));
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(r.source, "built-in");
}

TEST_F(CdnConfig, AutoSaveIntervalTakesOnlyTenSecondsOrMore) {
    // Ten is the lowest interval taken over: 9 leaves the default of 60, while 10 and 600 are used
    // as given. Each round has its own World and sets the content base again for its load.
    for (auto [saveTime, want] : {std::pair{9, 60}, {10, 10}, {600, 600}}) {
        eng::World w({.echoLog = false});
        ct::globalData::inst()._resUrl = "http://cdn.example/ct";
        Load(Answer(R"({"state":"suc","pkg":{"pkgver":2},"saveTime":)" + std::to_string(saveTime) +
                    "}"));
        EXPECT_EQ(ct::configJson::gAutoSaveTime(), want) << saveTime;
    }
}

TEST_F(CdnConfig, ChannelBlockOfTheDeviceOrElseBlockZero) {
    // The values of one block are copied into the configuration's own fields. Blocks are not
    // merged: huawei has no apkver and gets an empty one, although block "0" has 1.0.3, and
    // xiaomi, which falls back to block "0", gets no apkurl. Text that is no number, such as "x",
    // reads as 0.
    const std::string channels = R"({"state":"suc","pkg":{"pkgver":2},"apk_channel":{
        "huawei":{"apkautoupdate":1,"apkvercode":"12","apkurl":"http://h","ad_version":"x"},
        "0":{"apkvercode":3,"apkver":"1.0.3","store_icon":2}}})";
    auto r = Load(Answer(channels));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(Logged("channel:==huawei"));
    EXPECT_EQ(r.config->apkautoupdate, 1);
    EXPECT_EQ(r.config->apkvercode, 12);  // numbers as text read tolerantly
    EXPECT_EQ(r.config->ad_version, 0);
    EXPECT_EQ(r.config->apkurl, "http://h");
    EXPECT_EQ(r.config->apkver, "");
    channel = "xiaomi";
    r = Load(Answer(channels));
    EXPECT_EQ(r.config->apkvercode, 3);
    EXPECT_EQ(r.config->apkver, "1.0.3");
    EXPECT_EQ(r.config->store_icon, 2);
    EXPECT_EQ(r.config->apkurl, "");
}

TEST(ConfigJson, DefaultsRoundTripAndOverrides) {
    eng::World w({.echoLog = false});
    // Before any load these are the starting values: lan_sys gives the text "configJson", and the
    // save interval is 60.
    EXPECT_EQ(ct::configJson::lan_sys(), "configJson");
    EXPECT_EQ(ct::configJson::gAutoSaveTime(), 60);
    ct::configJson fresh;
    auto back = ct::initCdnConfig(fresh.ToJson(), 1);
    ASSERT_TRUE(back);
    // Comparing the written text covers all the fields that ToJson writes, including ones this
    // test does not name. The absent package must stay absent on the way through.
    EXPECT_EQ(back->ToJson(), fresh.ToJson());
    EXPECT_EQ(back->infiniteStrengthLevelList, std::vector<int>{3});
    EXPECT_FLOAT_EQ(back->playerSpeed, 10.0f);
    EXPECT_EQ(back->shoreShow, 1);
    EXPECT_FALSE(back->pkg);

    // Keys are matched without regard to case, so PLAYERSPEED sets playerSpeed.
    auto c = ct::initCdnConfig(R"({"PLAYERSPEED":12.5,"ABTest":{"ConfigAB":{"open":true}}})", 1);
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->playerSpeed, 12.5f);
    EXPECT_TRUE(c->ABTest.at("ConfigAB").open);
    // SetField takes the value as JSON text, so a string needs its own quotes. A value that does
    // not convert returns false and leaves the field as it was, here at 45.
    EXPECT_TRUE(c->SetField("resurgenceDia", "45"));
    EXPECT_EQ(c->resurgenceDia, 45);
    EXPECT_FALSE(c->SetField("resurgenceDia", "\"many\""));
    EXPECT_EQ(c->resurgenceDia, 45);
    EXPECT_FALSE(c->SetField("noSuchField", "1"));
    EXPECT_FALSE(ct::initCdnConfig("[1,2]", 0));
    EXPECT_FALSE(w.Logs().Contains("CdnConfig error"));  // isLocal 0 stays quiet
}

TEST(HttpDate, ParsesTheStandardFormOnly) {
    // Parsed dates come out in local time. With the zone set to UTC the expected hour equals the
    // one in the header; this test has no fixture, so it sets and clears the zone itself.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(ct::ParseHttpDate("Thu, 01 Jan 2026 00:00:01 GMT"),
              eng::DateTime::FromParts(2026, 1, 1, 0, 0, 1));
    // The refused forms each break one thing: no text at all, an unknown month, a day past the end
    // of the month, and a zone other than GMT.
    EXPECT_FALSE(ct::ParseHttpDate(""));
    EXPECT_FALSE(ct::ParseHttpDate("Thu, 01 Foo 2026 00:00:01 GMT"));
    EXPECT_FALSE(ct::ParseHttpDate("Thu, 41 Jan 2026 00:00:01 GMT"));
    EXPECT_FALSE(ct::ParseHttpDate("Thu, 01 Jan 2026 00:00:01 PST"));
    unsetenv("TZ");
    tzset();
}

}  // namespace
