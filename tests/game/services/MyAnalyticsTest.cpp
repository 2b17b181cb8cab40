/*
 * Checks analytics from the catalogue methods down to the file on disk. A catalogue method fills
 * the map m_Dt and sends it, for an event together with a page, container and action, after which
 * the map is cleared for the next call. Tests on the desktop host read the records back from its
 * log, while one with a recording host looks at the arguments the SDK gets. The last two use
 * AnalyticsLog alone, for rotation, torn lines and failed writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "game/services/AdTestWorld.h"
#include "game/services/MyAnalytics.h"
#include "game/services/PtAnalytics.h"

namespace {

using ct::MyAnalytics;
using nlohmann::json;

// Gives the analytics fixed game values through the callbacks in state. The base is constructed
// first, so world already exists when a is initialised from it.
struct AnalyticsWorld : ct::test::AdTestWorld {
    MyAnalytics* a = MyAnalytics::Instance(world);
    AnalyticsWorld() {
        // Restaurant 1 appears as shop 2 in the events, one more than the index, while the user
        // properties use it unchanged, as in "shop1_level".
        a->state.restaurant = [] { return 1; };
        // Differs from the 12 that tests pass as a level. An lvid of 7 therefore came from the
        // state and one of 12 from the argument.
        a->state.level = [] { return 7; };
        // Larger than 32 bits can hold, so narrowing the amount anywhere on its way to the file
        // would change usergold and fail the UIPage_Show case.
        a->state.gold = [] { return int64_t{12345678901}; };
        a->state.diamonds = [] { return int64_t{5}; };
        a->state.power = [] { return int64_t{3}; };
    }
};

TEST(MyAnalytics, CatalogueEventsLandInTheFileAsJsonLines) {
    // send makes one catalogue call, and the other fields are what its log record must hold. Cases
    // are matched to records by position, so each send has to log exactly one.
    struct Case {
        std::function<void(MyAnalytics&)> send;
        const char* method;
        const char* page;
        const char* container;
        const char* action;
        // Compared as a JSON object, so neither the order of the keys nor that in the table
        // matters, but an extra or missing key fails.
        json params;
    };
    const char* kShow = "logShowEventWithPage";
    const char* kClick = "logClickEventWithPage";
    const char* kTask = "logTaskEventWithPage";
    const std::vector<Case> cases = {
        {[](auto& m) { m.StartLevel_Show(12); },
         kShow,
         "level",
         "content",
         "show",
         {{"shop", 2}, {"lvid", 12}}},
        {[](auto& m) { m.SuccessLevel_Show(12, 2); },
         kShow,
         "levelwin",
         "window",
         "show",
         {{"shop", 2}, {"lvid", 12}, {"keys", 2}}},
        {[](auto& m) { m.FailLevel_Show(12); },
         kShow,
         "levellose",
         "window",
         "show",
         {{"shop", 2}, {"lvid", 12}}},
        {[](auto& m) { m.GetCurrency_Task(1, 4, 250); },
         kTask,
         "homepage",
         "content",
         "get",
         {{"shop", 2}, {"moneyid", 1}, {"way", 4}, {"num", 250}}},
        {[](auto& m) { m.ConsumeCurrency_Task(2, 3, 40); },
         kTask,
         "homepage",
         "content",
         "use",
         {{"shop", 2}, {"moneyid", 2}, {"channel1", 3}, {"num1", 40}}},
        {[](auto& m) { m.GetDecorativeCoin_Task(); },
         kTask,
         "homepage",
         "window",
         "get",
         {{"shop", 2}}},
        {[](auto& m) { m.ConsumeDecorativeCoin_Task(6, 12); },
         kTask,
         "homepage",
         "window",
         "use",
         {{"shop", 2}, {"num2", 6}, {"lvid", 12}}},
        {[](auto& m) { m.BoxOpen_Show(1); }, kShow, "homepage", "content", "open", {{"boxid", 1}}},
        {[](auto& m) { m.Upgrade_Click(1003, 1); },
         kClick,
         "upgrade",
         "content",
         "click",
         {{"shop", 2}, {"itemid", 1003}, {"lvid", 1}}},
        {[](auto& m) { m.OpenGuide_Task(4); }, kTask, "level", "content", "show", {{"guideid", 4}}},
        {[](auto& m) { m.FinishGuide_Task(4); },
         kTask,
         "level",
         "content",
         "end",
         {{"guideid", 4}}},
        {[](auto& m) { m.UIPage_Show(3); },
         kShow,
         "homepage",
         "window",
         "show",
         {{"menuid", 3}, {"lvid", 7}, {"usergem", 5}, {"usergold", 12345678901}, {"userpower", 3}}},
        {[](auto& m) { m.UnLockRt_Task(2); },
         kTask,
         "homepage",
         "content",
         "unlock",
         {{"shop", 2}}},
        {[](auto& m) { m.Urge_Click(); },
         kClick,
         "homepage",
         "content",
         "urge",
         {{"rewardid", 1}, {"lvid", 7}}},
        {[](auto& m) { m.FirstDecMisson_Click(5, "zhuozi_1"); },
         kClick,
         "decorate",
         "content",
         "choose",
         {{"missonID", 5}, {"iconName", "zhuozi_1"}}},
        {[](auto& m) { m.RewardVideo_Click(3); },
         kClick,
         "homepage",
         "content",
         "click",
         {{"rewardid", 3}, {"lvid", 7}}},
        {[](auto& m) { m.RewardVideoOK_Show(3); },
         kShow,
         "homepage",
         "content",
         "show",
         {{"rewardid", 3}, {"lvid", 7}}},
        {[](auto& m) { m.FCM_Task(1); }, kTask, "homepage", "window", "pass", {{"passid", 1}}},
    };
    // All cases share one world and one map, so a parameter left over from one event would show up
    // in the next record.
    AnalyticsWorld t;
    for (const Case& c : cases) c.send(*t.a);
    t.a->PVBegin("main");

    auto lines = t.Analytics();
    // One more than the cases, for the PVBegin call. It has to hold before the loop, which indexes
    // lines by case.
    ASSERT_EQ(lines.size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        const json& r = lines[i];
        const Case& c = cases[i];
        EXPECT_EQ(r["method"], c.method) << i;
        EXPECT_EQ(r["page"], c.page) << i;
        EXPECT_EQ(r["container"], c.container) << i;
        EXPECT_EQ(r["action"], c.action) << i;
        EXPECT_EQ(r["params"], c.params) << i;
        // Only task events are checked for a status, and the catalogue's tasks report true.
        if (std::string(c.method) == kTask) {
            EXPECT_EQ(r["status"], true) << i;
        }
        EXPECT_TRUE(r.contains("time"));
    }
    EXPECT_EQ(lines.back()["method"], "logPageViewBeginEventWithPage");
    EXPECT_EQ(lines.back()["params"], json::object()) << "the map was cleared after each event";
}

// Counters are logged as additions with addUserProperty, and totals as plain values with
// setUserProperty. The calls are made in the order in which the records are checked by index
// below.
TEST(MyAnalytics, UserPropertiesAddSetAndSetOnce) {
    AnalyticsWorld t;
    t.a->SucressLevel_User();
    t.a->Decorate_User();
    t.a->Upgrade_User();
    t.a->RewardNum_User();
    t.a->PowerRecovery_User(2);
    t.a->PowerConsume_User(1);
    t.a->TotalCoins_User(900);
    t.a->TotalStars_User(14);
    t.a->TotalGems_User(30);
    t.a->Realname_User("1");
    t.a->SetABTest_User("ab_speed", "b");

    auto lines = t.Analytics();
    ASSERT_EQ(lines.size(), 11u);
    // In the order of the first six calls. The counts without an argument add 1, while the power
    // amounts pass on their own number.
    const std::vector<std::pair<const char*, json>> adds = {
        {"shop1_level", 1},  {"shop1_decorate", 1}, {"shop1_upgrade", 1},
        {"total_reward", 1}, {"power_recovery", 2}, {"power_consume", 1}};
    for (size_t i = 0; i < adds.size(); ++i) {
        EXPECT_EQ(lines[i]["method"], "addUserProperty");
        EXPECT_EQ(lines[i]["properties"], (json{{adds[i].first, adds[i].second}}));
    }
    EXPECT_EQ(lines[6]["properties"], (json{{"total_coins", 900}}));
    EXPECT_EQ(lines[7]["properties"], (json{{"total_stars", 14}}));
    EXPECT_EQ(lines[8]["properties"], (json{{"total_gems", 30}}));
    // Record 9 is left out because the real name is written with once set to true, unlike these
    // four.
    for (int i : {6, 7, 8, 10}) {
        EXPECT_EQ(lines[i]["method"], "setUserProperty");
        EXPECT_EQ(lines[i]["once"], false);
    }
    EXPECT_EQ(lines[9]["properties"], (json{{"realname", "1"}}));
    // once marks a value that is meant to be set a single time, where the totals may be set again
    // and again.
    EXPECT_EQ(lines[9]["once"], true);
    EXPECT_EQ(lines[10]["properties"], (json{{"ab_speed", "b"}}));
    EXPECT_TRUE(
        t.world.Logs().Contains("<color=#0000a0ff>ABTest---> Key : ab_speed , value : b</color>"));
}

// What the SDK receives, argument by argument.
struct RecordingSdk : ct::HostObject {
    // Holds copies of the arguments in call order, so they can be examined after the calls have
    // returned.
    std::vector<std::pair<std::string, std::vector<ct::HostValue>>> calls;
    ct::HostValue Call(std::string_view m, const std::vector<ct::HostValue>& args) override {
        calls.emplace_back(std::string(m), args);
        return {};
    }
};
// A host that offers nothing but the analytics class. Clearing present makes that class disappear
// too, as on a host without the SDK.
struct RecordingHost : ct::HostBridge {
    RecordingSdk sdk;
    bool present = true;
    ct::HostObject* GetStatic(std::string_view c) override {
        return present && c == ct::PtAnalytics::kAndroidClass ? &sdk : nullptr;
    }
    ct::HostObject* Activity() override { return nullptr; }
};

TEST(MyAnalytics, ListIsEmptyTextWithoutParamsAndAOneElementArrayWith) {
    eng::World w({.echoLog = false});
    // The test keeps its own share of the host, so it can still read the recorded calls and switch
    // present after handing it over.
    auto host = std::make_shared<RecordingHost>();
    ct::HostBridge::Set(w, host);
    auto* a = MyAnalytics::Instance(w);

    a->Click("homepage", "content", "click");
    // "b" is set before "a" on purpose: a container that sorts its keys would swap them, and the
    // text expected below would not match.
    a->m_Dt.Set("b", int64_t{2});
    a->m_Dt.Set("a", std::string("x"));
    a->Task("level", "content", "show", false);
    a->m_Dt.Set("total_gems", int64_t{3});
    a->SetUserProperty();
    a->PVEnd("main");

    // The lambda below indexes calls without a check, so a missing call has to stop the test here.
    ASSERT_EQ(host->sdk.calls.size(), 4u);
    auto arg = [&](size_t call, size_t i) {
        return ct::HostString(host->sdk.calls[call].second[i]);
    };
    // A click passes page, container, action and then the parameters. A task has its status at
    // index 3, which moves the parameters to index 4.
    EXPECT_EQ(arg(0, 3), "");
    EXPECT_EQ(arg(1, 4), "[{\"b\":2,\"a\":\"x\"}]") << "in the order set";
    EXPECT_EQ(ct::HostBool(host->sdk.calls[1].second[3]), false);
    // User properties go out as a bare object, without the array that surrounds event parameters.
    EXPECT_EQ(arg(2, 0), "{\"total_gems\":3}");
    EXPECT_EQ(ct::HostBool(host->sdk.calls[2].second[1]), false);
    EXPECT_EQ(arg(3, 1), "");
    EXPECT_TRUE(a->m_Dt.empty());

    // Without the SDK every call is skipped, and that is said once.
    host->present = false;
    // Two calls are needed to show that the message is logged once and not for each skipped event.
    a->FCM_Task(1);
    a->FCM_Task(2);
    EXPECT_EQ(host->sdk.calls.size(), 4u);
    int said = 0;
    for (const auto& l : w.Logs().Since(0))
        if (l.text == "analytics: the host has no analytics SDK") ++said;
    EXPECT_EQ(said, 1);
    // The map is cleared even when the call is skipped. Otherwise its values would leak into the
    // next event that does go out.
    EXPECT_TRUE(a->m_Dt.empty());
}

TEST(AnalyticsLog, RotatesAtTheSizeBoundAndReadsBackInOrder) {
    eng::test::TempDir dir;
    eng::World w({.echoLog = false});
    ct::AnalyticsLog log(dir.File("a/events.jsonl"), 200);
    // The number goes in front of the extension, and the previous file stays in the same folder.
    EXPECT_EQ(log.previousPath(), dir.File("a/events.1.jsonl"));
    // A record takes at least 24 bytes, so forty come to 960 or more. That is over twice the 200
    // byte bound, so two files cannot hold them all and old lines must be dropped.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(log.Append(json{{"n", i}, {"pad", "xxxxxxxx"}}));

    namespace fs = std::filesystem;
    EXPECT_LE(fs::file_size(log.path()), 200u);
    EXPECT_LE(fs::file_size(log.previousPath()), 200u);
    auto lines = log.ReadBack();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["n"], 39);
    // Numbers rising by exactly one show that the previous file is read before the current one and
    // that no line is lost at the rotation between them.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["n"].get<int>(), lines[i - 1]["n"].get<int>() + 1);
    // The integer division gives 6, so at least seven lines must come back.
    EXPECT_GT(lines.size(), 200u / 30) << "the previous file is kept";
    EXPECT_LT(lines.size(), 40u) << "older lines are gone";

    // A later run appends after what is there, and after a torn last line.
    std::string current = *eng::File::ReadAll(log.path());
    // Leaves half a record without a line end, as a run that stopped in the middle of a write
    // would.
    ASSERT_TRUE(eng::File::WriteAtomic(log.path(), current + "{\"n\":"));
    ct::AnalyticsLog again(log.path(), 200);
    // The new record must start on a line of its own. Joined to the fragment it would be
    // unreadable and lost as well.
    again.Append(json{{"n", 40}});
    auto after = again.ReadBack();
    EXPECT_EQ(after.back()["n"], 40);
    // 39 comes directly before 40, so the fragment is skipped on reading and does not hide its
    // neighbours.
    EXPECT_EQ(after[after.size() - 2]["n"], 39);
}

TEST(AnalyticsLog, AnUnwritableFolderLosesTheEventNotTheGame) {
    eng::test::TempDir dir;
    eng::World w({.echoLog = false});
    // A plain file takes the name the log needs for its folder, so the folder cannot be created
    // and each write fails.
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("blocker"), "a file, not a folder"));
    ct::AnalyticsLog log(dir.File("blocker/events.jsonl"));
    EXPECT_FALSE(log.Append(json{{"n", 1}}));
    // A second failure is reported to the caller just like the first, without an exception.
    EXPECT_FALSE(log.Append(json{{"n", 2}}));
    EXPECT_TRUE(w.Logs().Contains("analytics: cannot write"));
    EXPECT_TRUE(log.ReadBack().empty());
}

}  // namespace
