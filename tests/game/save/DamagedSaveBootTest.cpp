// Saves a crash, a full disk or a hand edit left behind, loaded by the whole game: an unreadable
// file is kept aside and the game starts playable; a readable record with values out of range
// starts with those values at their start values and the rest kept.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/boot/GameManager.h"
#include "game/config/DataManager.h"
#include "game/config/configJson.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/SceneController.h"
#include "game/save/CChangeStr.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"
#include "game/screens/common/SaveNotice.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

struct Boot {
    explicit Boot(const std::string& data) : w({.seed = 5, .echoLog = false}) {
        ct::StartupSettings s;
        s.persistentDataPath = data;
        s.streamingAssetsPath = std::string(CT_BINARY_DIR) + "/assets";
        s.seededGuid = true;
        booted = ct::BootGame(w, s);
        control = std::make_unique<eng::ControlInterface>(w);
        eng::AddInputCommands(*control, w);
        ct::AddGameCommands(*control, w);
    }
    bool RunToStart() {
        return eng::test::StepUntilReal(w, [this] {
            auto* gm = ct::GameManager::Existing(w);
            auto* sc = ct::SceneController::Existing(w);
            return gm && gm->startupFinished && sc && sc->GameState() == ct::EGameState::Start;
        });
    }
    json Command(const json& cmd) {
        eng::WorldScope scope(w);
        return json::parse(control->HandleLine(cmd.dump()));
    }
    // The first level starts and runs, with the stations of its restaurant in the kitchen.
    bool Plays() {
        if (!Command({{"cmd", "level"}, {"index", 1}}).value("ok", false)) return false;
        eng::WorldScope scope(w);
        return w.RunUntil(60 * 15, [this] {
            auto* sc = ct::SceneController::Existing(w);
            return sc && sc->GameState() == ct::EGameState::Playing;
        }) && !Command({{"cmd", "state"}})["state"]["kitchen"]["stations"].empty();
    }
    ct::tbl_user& user() { return *ct::DB::inst()->user; }
    eng::World w;
    std::unique_ptr<eng::ControlInterface> control;
    bool booted = false;
};

TEST(DamagedSave, UnreadableFilesAreKeptAsideAndTheGameStartsPlayable) {
    const std::string files[] = {"gamedb/db_user.dat", "gamedb/db_userdata.dat", "prefs.json"};
    const std::pair<const char*, std::string> damages[] = {
        {"cut off", ct::CChangeStr::jja(R"({"gold":5,"heart":)")},
        {"not scrambled", R"({"gold":999999})"},
        {"binary junk", std::string("\x00\xff\xfe\x13garbage", 11)},
        {"empty", ""},
    };
    for (const std::string& file : files)
        for (const auto& [what, bytes] : damages) {
            if (file == "prefs.json" && std::string(what) == "not scrambled") continue;  // is JSON
            SCOPED_TRACE(file + ": " + what);
            eng::test::TempDir data;
            ASSERT_TRUE(eng::File::WriteAtomic(data.File(file), bytes));
            Boot b(data.path());
            ASSERT_TRUE(b.RunToStart());
            EXPECT_TRUE(b.Plays());
            std::vector<std::string> kept;
            for (const std::string& name : eng::File::List(eng::File::Parent(data.File(file))))
                if (name.find(".bad-") != std::string::npos) kept.push_back(name);
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(eng::File::ReadAll(eng::File::Parent(data.File(file)) + "/" + kept[0]),
                      bytes);
        }
}

// Each record keeps what is in range (the gold) and starts the rest over, with one log line each.
TEST(DamagedSave, OutOfRangeValuesFallBackToTheirStartValues) {
    struct Case {
        json record;
        std::vector<std::string> reset;  // the fields logged as reset
    };
    const Case cases[] = {
        {{{"Restaurant", -1}}, {"Restaurant -1"}},
        {{{"Restaurant", 2}}, {"Restaurant 2"}},
        {{{"Restaurant", 8}, {"LocalLevel", 3}}, {"Restaurant 8"}},
        {{{"heart", -5}}, {"heart -5"}},
        {{{"heart", 6}, {"heartTime", -30}}, {"heart 6", "heartTime"}},
        {{{"LocalLevel", 0}}, {"LocalLevel 0"}},
        {{{"LocalLevel", 1000000}}, {"LocalLevel 1000000"}},
        {{{"diamond", -1}, {"levelKeys", INT_MIN}, {"decorateKeys", -2}, {"decorateCoin", -3}},
         {"diamond -1", "levelKeys -2147483648", "decorateKeys -2", "decorateCoin -3"}},
        {{{"restaurantPro", {{"0", -4}}}}, {"restaurantPro[0] -4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump());
        eng::test::TempDir data;
        json record = c.record;
        record["gold"] = 1234;
        ASSERT_TRUE(eng::File::WriteAtomic(data.File("gamedb/db_user.dat"),
                                           ct::CChangeStr::jja(record.dump())));
        Boot b(data.path());
        ASSERT_TRUE(b.RunToStart());
        ct::tbl_user& u = b.user();
        EXPECT_FALSE(u.isNewUser());
        EXPECT_EQ(u.gold(), 1234);
        EXPECT_TRUE(u.Restaurant() == 0 || u.Restaurant() == 1);
        const auto* levels = ct::DataManager::Instance().levelDic(u.Restaurant());
        ASSERT_TRUE(levels && !levels->empty());
        EXPECT_GE(u.LocalLevel(), 1);
        EXPECT_LE(u.LocalLevel(), levels->rbegin()->first + 1);
        EXPECT_GE(u.heart(), 0);
        EXPECT_LE(u.heart(), 5);
        EXPECT_GE(u.heartTime(), 0);
        for (int v : {u.diamond(), u.levelKeys(), u.decorateKeys(), u.decorateCoin()})
            EXPECT_GE(v, 0);
        for (const auto& [rt, pro] : u.restaurantPro()) EXPECT_GE(pro, 0);
        for (const std::string& field : c.reset)
            EXPECT_TRUE(b.w.Logs().Contains("save value out of range: " + field)) << field;
        EXPECT_TRUE(b.Plays());
    }
}

// A save that cannot be written (here its temporary file cannot be made, as on a full disk or a
// read-only folder) is told to the player on screen and tried again at the next interval, and
// nothing is lost once it can be written.
TEST(DamagedSave, AFailedSaveShowsANoticeAndTheNextIntervalWritesIt) {
    eng::test::TempDir data;
    Boot b(data.path());
    ASSERT_TRUE(b.RunToStart());
    b.w.RunSeconds(11);  // the first auto-save
    const std::string file = data.File("gamedb/db_user.dat");
    ASSERT_TRUE(eng::File::Exists(file));
    auto notice = [&] { return b.Command({{"cmd", "state"}})["state"]["screens"]["saveNotice"]; };
    EXPECT_EQ(notice(), "");

    ASSERT_TRUE(eng::File::CreateDirectories(file + ".tmp"));
    {
        eng::WorldScope scope(b.w);
        ct::NumericalValueManager::Existing(b.w)->AddGold(4321);
    }
    const int gold = b.user().gold();
    const int interval = ct::configJson::gAutoSaveTime();
    b.w.RunSeconds(interval + 1);
    EXPECT_TRUE(b.w.Logs().Contains("文件写入失败:" + file));
    EXPECT_NE(notice().get<std::string>(), "");
    EXPECT_TRUE(b.user().needsave()) << "still due";
    b.w.RunSeconds(ct::SaveNotice::kShowSeconds + 1);
    EXPECT_EQ(notice(), "") << "a short notice";

    ASSERT_TRUE(eng::File::Remove(file + ".tmp"));
    b.w.RunSeconds(interval + 1);
    auto text = eng::File::ReadAll(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(json::parse(ct::CChangeStr::jje(*text).value_or("{}"))["gold"], gold);
    EXPECT_EQ(notice(), "");
}

// Rewards past the largest number a balance holds stop there instead of wrapping round.
TEST(DamagedSave, BalancesSaturateInsteadOfWrapping) {
    eng::test::TempDir data;
    Boot b(data.path());
    ASSERT_TRUE(b.RunToStart());
    ASSERT_TRUE(b.Command({{"cmd", "decorate"}, {"coins", 7}})["ok"]);
    json r = b.Command({{"cmd", "decorate"}, {"coins", INT_MAX}});
    EXPECT_EQ(r["decorateCoin"], INT_MAX);
    eng::WorldScope scope(b.w);
    auto* economy = ct::NumericalValueManager::Existing(b.w);
    economy->AddGold(INT_MAX);
    EXPECT_EQ(economy->GetGoldNum(), INT_MAX);
    economy->RefreshDiamond(INT_MAX);
    economy->RefreshDiamond(1);
    EXPECT_EQ(economy->GetDiamondNum(), INT_MAX);
    economy->RefreshLevelKey(INT_MAX);
    economy->RefreshLevelKey(INT_MAX);
    EXPECT_EQ(b.user().levelKeys(), INT_MAX);
    economy->RefreshDecorateKey(5);
    economy->RefreshDecorateKey(INT_MIN);
    EXPECT_EQ(b.user().decorateKeys(), 0);
}

}  // namespace
