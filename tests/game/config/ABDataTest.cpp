// Experiment buckets: assignment by the player id's last digit, the conditions that keep a
// player out, configuration overrides and the package chosen by the bucket.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/config/ABData.h"
#include "game/config/PkgLoader.h"
#include "game/config/configJson.h"
#include "game/save/SaveTestSupport.h"

namespace ct::testing {
namespace {

const eng::DateTime kDay = eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0);

std::string Experiment(const std::string& fields) {
    return R"({"ver":2,"ABTest":{"ConfigAB":{)" + fields + "}}}";
}

class ABDataTest : public SaveTest {
  protected:
    // A start whose assignment runs over `configText` inside the device record's refresh, for
    // the player `uid` (a returning player: the id is on disk before the start).
    void StartWith(const std::string& configText, const std::string& uid) {
        NewRun(kDay);
        auto parsed = initCdnConfig(configText, 1);
        ASSERT_TRUE(parsed) << configText;
        config = std::move(*parsed);
        DB::inst()->initUser();
        DB::inst()->user->set_uid(uid);
        DB::inst()->user->set_needsave(true);
        DB::inst()->saveUser("update", true);
        NewRun(kDay);
        WireHooks();
        DB::inst()->initDB();
    }
    void WireHooks() {
        ABHooks& h = ABHooks::inst();
        h.config = [this] { return &config; };
        h.verName = [this] { return verName; };
        h.channelName = [this] { return channelName; };
        h.SetABTest_User = [this](const std::string& k, const std::string& v) {
            reported.emplace_back(k, v);
        };
    }
    SaveSettings Settings() override {
        SaveSettings s = SaveTest::Settings();
        s.assignExperiments = AssignExperiments;
        return s;
    }
    int Bucket() const { return ABData::getAB(ABKeys::ConfigAB); }

    configJson config;
    std::string verName = "1.0.3";
    std::string channelName = "huawei";
    std::vector<std::pair<std::string, std::string>> reported;
};

TEST_F(ABDataTest, HalvesSplitPlayersByTheLastDigitOfTheirId) {
    struct Case {
        const char* uid;
        int bucket;
    };
    const Case cases[] = {
        {"0000-1", 0},
        {"0000-2", 0},
        {"0000-3", 0},
        {"0000-4", 0},
        {"0000-5", 0},
        {"0000-6", 1},
        {"0000-7", 1},
        {"0000-8", 1},
        {"0000-9", 1},
        {"0000-0", 1},
        {"3f2a9c1e-7b4d-4e8a-9c2f-1a2b3c4d5e6f", 1},  // ends in a letter: its last digit is 6
        {"3f2a9c1e-7b4d-4e8a-9c2f-1a2b3c4d5e3f", 0},
        {"no-digits-here", 1},  // as last digit 0: value 9
    };
    for (const auto& c : cases) {
        StartWith(Experiment(R"("open":true,"arg":"5,5")"), c.uid);
        EXPECT_EQ(Bucket(), c.bucket) << c.uid;
        EXPECT_TRUE(ABData::CheckUserABChanged(ABKeys::ConfigAB)) << c.uid;
        ASSERT_EQ(reported.size(), 1u) << c.uid;
        EXPECT_EQ(reported[0].first, "ab_ConfigAB");
        EXPECT_EQ(reported[0].second, c.bucket == 0 ? "a" : "b");
        reported.clear();
    }
    EXPECT_EQ(ABData::getNewEnd(ABKeys::ConfigAB, 1), 0);
    EXPECT_EQ(ABData::getNewEnd(ABKeys::ConfigAB, 0), 9);
}

TEST_F(ABDataTest, TheBucketIsRememberedAndTheNextStartChangesNothing) {
    StartWith(Experiment(R"("open":true,"arg":"5,5")"), "uid-8");
    EXPECT_EQ(Bucket(), 1);
    DB::inst()->saveUser("update", true);
    UserData::inst()->saveuserData("update");
    EXPECT_EQ(ABData::getOpenValue(ABKeys::ConfigAB), 1);

    NewRun(kDay);  // the next start: same player, same configuration
    WireHooks();
    config = *initCdnConfig(Experiment(R"("open":true,"arg":"5,5")"), 1);
    reported.clear();
    DB::inst()->initDB();
    EXPECT_EQ(Bucket(), 1);
    EXPECT_FALSE(ABData::CheckUserABChanged(ABKeys::ConfigAB));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(ABData::getAB(std::string("ConfigAB")), 1);
}

TEST_F(ABDataTest, ClosedOrOutOfScopeExperimentsTakeThePlayerOut) {
    struct Case {
        const char* fields;
        int bucket;
    };
    // Device date 2026-03-10 09:00, version "1.0.3", channel "huawei".
    const Case cases[] = {
        {R"("open":false,"arg":"0,10")", -1},
        {R"("open":true,"arg":"0,10","stime":"2026-03-11 00:00:00")", -1},
        {R"("open":true,"arg":"0,10","etime":"2026-03-10 08:00:00")", -1},
        {R"("open":true,"arg":"0,10","stime":"2026-03-01","etime":"2026-03-31")", 1},
        {R"("open":true,"arg":"0,10","channel":"xiaomi,oppo")", -1},
        {R"("open":true,"arg":"0,10","channel":"xiaomi,huawei")", 1},
        {R"("open":true,"arg":"0,10","ver":"1.0.1,1.0.2")", -1},
        {R"("open":true,"arg":"0,10","ver":"1.0.3")", 1},
    };
    for (const auto& c : cases) {
        StartWith(Experiment(c.fields), "uid-4");
        EXPECT_EQ(Bucket(), c.bucket) << c.fields;
    }
    // Without a version name from the host the version list is not checked.
    verName = "";
    StartWith(Experiment(R"("open":true,"arg":"0,10","ver":"9.9")"), "uid-4");
    EXPECT_EQ(Bucket(), 1);

    // A player in bucket b whose experiment closes leaves it, and gets the default package.
    config = *initCdnConfig(Experiment(R"("open":false,"arg":"0,10")"), 1);
    EXPECT_EQ(PkgName(Bucket()), "pkg_b");
    assignExperiments(config, *UserData::inst());
    EXPECT_EQ(Bucket(), -1);
    EXPECT_EQ(PkgName(Bucket()), "pkg");
    EXPECT_EQ(ABData::getOpenValue(ABKeys::ConfigAB), 0);
}

TEST_F(ABDataTest, UncoveredValuesKeepTheStoredBucket) {
    // Weights 3 and 3 cover the values 0..5; last digit 7 gives value 6.
    StartWith(Experiment(R"("open":true,"arg":"3,3")"), "uid-7");
    EXPECT_EQ(Bucket(), -1);
    ABData::setAB(ABKeys::ConfigAB, 1);
    assignExperiments(config, *UserData::inst());
    EXPECT_EQ(Bucket(), 1);
    EXPECT_TRUE(reported.empty());

    // Zero weights and parts that are no numbers cover nothing; the bucket after them does.
    StartWith(Experiment(R"("open":true,"arg":"0,x,10")"), "uid-7");
    EXPECT_EQ(Bucket(), 2);
    EXPECT_EQ(PkgName(Bucket()), "pkg_c");
    StartWith(Experiment(R"("open":true,"arg":"")"), "uid-7");
    EXPECT_EQ(Bucket(), -1);
}

TEST_F(ABDataTest, TheBucketsOverridesApplyInOrderUntilOneFails) {
    const std::string ab = R"("open":true,"arg":"0,10","ab":{"a":{"saveTime":11},)"
                           R"("b":{"zsLevel":9,"saveTime":"30","noSuchField":1,"ad_cd":3}})";
    StartWith(Experiment(ab), "uid-1");
    EXPECT_EQ(Bucket(), 1);
    EXPECT_EQ(config.zsLevel, 9);
    EXPECT_EQ(config.saveTime, 30);  // a number written as text converts
    EXPECT_EQ(config.ad_cd, 15);     // after the unknown field: not applied
    EXPECT_TRUE(world().Logs().Contains(R"(ConfigAB__AB__{"zsLevel":9)"));

    // The overrides apply again at every start, also when the bucket did not change.
    config = *initCdnConfig(Experiment(ab), 1);
    assignExperiments(config, *UserData::inst());
    EXPECT_EQ(config.zsLevel, 9);
    EXPECT_FALSE(config.ABTest.at("ConfigAB").UserABChanged);

    // An override may even replace the experiments themselves without harm.
    const std::string self = R"("open":true,"arg":"0,10","ab":{"b":{"ABTest":{},"zsLevel":7}})";
    config = *initCdnConfig(Experiment(self), 1);
    assignExperiments(config, *UserData::inst());
    EXPECT_TRUE(config.ABTest.empty());
    EXPECT_EQ(config.zsLevel, 7);

    // A bucket entry that is no object overrides nothing.
    config = *initCdnConfig(Experiment(R"("open":true,"arg":"0,10","ab":{"b":3})"), 1);
    assignExperiments(config, *UserData::inst());
    EXPECT_EQ(config.zsLevel, 4);
    EXPECT_EQ(Bucket(), 1);
}

TEST_F(ABDataTest, UnknownExperimentsAreLoggedAndSkipped) {
    StartWith(R"({"ABTest":{"PriceAB":{"open":true,"arg":"10"},)"
              R"("ConfigAB":{"open":true,"arg":"0,10"}}})",
              "uid-3");
    EXPECT_TRUE(world().Logs().Contains("AB_ not find:PriceAB"));
    EXPECT_EQ(Bucket(), 1);
    EXPECT_EQ(UserData::inst()->ABTestData().count("PriceAB"), 0u);

    // Without the analytics hook the assignment logs the property itself.
    ABHooks::inst().SetABTest_User = nullptr;
    ABData::setAB(ABKeys::ConfigAB, -1);
    assignExperiments(config, *UserData::inst());
    EXPECT_TRUE(world().Logs().Contains(
        "<color=#0000a0ff>ABTest---> Key : ab_ConfigAB , value : b</color>"));
}

TEST(ABDataJson, ExperimentsRoundTripThroughTheConfiguration) {
    eng::World w({.echoLog = false});
    auto c = initCdnConfig(
        Experiment(R"("open":1,"ver":"1.0","channel":"","arg":"5,5","stime":"","etime":"",)"
                   R"("ver_ab":"v2","ab":{"b":{"zsLevel":9,"ad_cd":3}},"extra":[1])"),
        1);
    ASSERT_TRUE(c);
    const ABData& e = c->ABTest.at("ConfigAB");
    EXPECT_TRUE(e.open);
    EXPECT_EQ(e.arg, "5,5");
    EXPECT_EQ(e.ver_ab, "v2");
    EXPECT_EQ(e.ab.at("b"), R"({"zsLevel":9,"ad_cd":3})");
    auto back = initCdnConfig(c->ToJson(), 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), c->ToJson());

    for (const char* bad : {R"("open":"yes")", R"("ab":[1])", R"("arg":[5,5])"})
        EXPECT_FALSE(initCdnConfig(Experiment(bad), 1)) << bad;
    EXPECT_TRUE(w.Logs().Contains("CdnConfig errorABTest.ConfigAB:"));
}

TEST(ABDataJson, NoConfigurationOrRecordReadsAsNotSet) {
    eng::World w({.echoLog = false});
    EXPECT_EQ(ABData::getAB(ABKeys::ConfigAB), -1);
    EXPECT_EQ(ABData::getOpenValue(ABKeys::ConfigAB), -1);
    EXPECT_FALSE(ABData::CheckUserABChanged(ABKeys::ConfigAB));
    ABData::setAB(ABKeys::ConfigAB, 1);  // no device record: nothing to store in
    EXPECT_EQ(ABData::getAB(ABKeys::ConfigAB), -1);
    EXPECT_EQ(ABNumsName(-1), "noset");
    EXPECT_EQ(ABNumsName(6), "g");
}

}  // namespace
}  // namespace ct::testing
