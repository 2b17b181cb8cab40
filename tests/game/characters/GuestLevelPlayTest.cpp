// Whole levels of the booted game played through the control interface, on a package whose
// guests order only snacks from the supply stations: taps on stations, guests and coins go
// through the real input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/config/JsonPackage.h"
#include "game/level/SceneController.h"
#include "game/save/UserData.h"
#include "game/stations/CraftingTableBase.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Level 1: gold target 80 from three snack guests at two seats. Level 2: two guests to serve.
// Level 6 (a level without a first-time tutorial): one guest who waits longer than the level
// lasts.
const char* kLevels = R"([
  {"id": 1, "clearanceTime": 120, "barCounterNum": 2, "targetType": 1, "targetAmount": 80,
   "targetAmountKey": [60, 80], "targetNumKey": [0, 0], "specialFail": [-1], "rewardGlod": 50,
   "rewardDecorate": 1, "unlockCrafting": [10, 11, 12]},
  {"id": 2, "clearanceTime": 120, "barCounterNum": 2, "targetType": 2, "targetNum": 2,
   "targetNumKey": [1, 2], "targetAmountKey": [0, 0], "specialFail": [-1], "rewardGlod": 50,
   "rewardDecorate": 1, "unlockCrafting": [10, 11, 12]},
  {"id": 6, "clearanceTime": 15, "barCounterNum": 2, "targetType": 1, "targetAmount": 100,
   "targetAmountKey": [60, 100], "targetNumKey": [0, 0], "specialFail": [-1], "rewardGlod": 50,
   "rewardDecorate": 1, "unlockCrafting": [10, 11, 12]}])";
const char* kGuests = R"({
  "level_1": [
    {"id": 1, "imageId": 1, "demandId": "3", "timeInterval": 0, "waitTime": 60, "specialType": -1},
    {"id": 2, "imageId": 2, "demandId": "4", "timeInterval": 1, "waitTime": 60, "specialType": -1},
    {"id": 3, "imageId": 3, "demandId": "5", "timeInterval": 3, "waitTime": 60, "specialType": -1}],
  "level_2": [
    {"id": 1, "imageId": 4, "demandId": "3", "timeInterval": 0, "waitTime": 60, "specialType": -1},
    {"id": 2, "imageId": 5, "demandId": "5", "timeInterval": 1, "waitTime": 60, "specialType": -1}],
  "level_6": [
    {"id": 1, "imageId": 6, "demandId": "3", "timeInterval": 0, "waitTime": 60, "specialType": -1}]})";

// The snacks' prices, over whatever the shipped food table says of them.
json Foods(const std::string& shipped) {
    json foods = json::parse(shipped, nullptr, false);
    json out = json::array();
    if (foods.is_array())
        for (auto& f : foods)
            if (int id = f.value("id", 0); id < 3 || id > 5) out.push_back(f);
    out.push_back({{"id", 3}, {"priceAry", {20}}, {"compositeId", "-1"}});
    out.push_back({{"id", 4}, {"priceAry", {15}}, {"compositeId", "-1"}});
    out.push_back({{"id", 5}, {"priceAry", {12}}, {"compositeId", "-1"}});
    return out;
}

// The build's built-in copies with the level, guest and food tables of this test.
void WriteFixtureAssets(const std::string& to) {
    const std::string from = std::string(CT_BINARY_DIR) + "/assets";
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "the build's assets are needed: " << from << ": " << ec.message();
    for (auto& e : fs::recursive_directory_iterator(to)) {
        if (e.path().extension() != ".data") continue;
        auto bytes = eng::File::ReadAll(e.path().string());
        ASSERT_TRUE(bytes);
        auto raw = ct::LZMA4::Decompress(*bytes);
        ASSERT_TRUE(raw);
        auto pkg = ct::JsonPackage::GetJsonFromPkg(*raw);
        ASSERT_TRUE(pkg);
        pkg->data["level"] = kLevels;
        pkg->data["guest"] = kGuests;
        pkg->data["food"] = Foods(pkg->data["food"]).dump();
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& name : pkg->list) entries.emplace_back(name, pkg->data[name]);
        auto packed = ct::LZMA4::Compress(ct::JsonPackage::WritePkg(pkg->pkgver, entries));
        ASSERT_TRUE(packed);
        ASSERT_TRUE(eng::File::WriteAtomic(e.path().string(), *packed));
    }
}

class GuestLevelPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WriteFixtureAssets(assets.path()));
        ct::StartupSettings s;
        s.persistentDataPath = data.path();
        s.streamingAssetsPath = assets.path();
        s.seededGuid = true;
        ASSERT_TRUE(ct::BootGame(w, s));
        ASSERT_TRUE(eng::test::StepUntilReal(
            w,
            [&] {
                auto* sc = ct::SceneController::Existing(w);
                return sc && sc->GameState() == ct::EGameState::Start;
            },
            10));
        // This first level is not the tutorial's: its guide is behind the player.
        ct::UserData::inst()->set_NoviceGuide({1});
        eng::AddInputCommands(ctl, w);
        ct::AddGameCommands(ctl, w);
        // The start-up loading screen would catch the taps.
        ASSERT_TRUE(
            Until(10, [](const json& s) { return s["screens"]["loading"]["running"] != true; }));
    }

    json Cmd(const json& cmd) {
        json reply = json::parse(ctl.HandleLine(cmd.dump()));
        EXPECT_EQ(reply["ok"], true) << cmd.dump() << " -> " << reply.dump();
        return reply;
    }
    json State() { return Cmd({{"cmd", "state"}})["state"]; }
    void Advance(double seconds) { Cmd({{"cmd", "advance"}, {"seconds", seconds}}); }
    // Advances in small steps until the snapshot satisfies pred.
    bool Until(double seconds, const std::function<bool(const json&)>& pred) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (pred(State())) return true;
            Advance(0.25);
        }
        return pred(State());
    }
    void TapWorld(float x, float y) {
        Cmd({{"cmd", "tap"}, {"world", {x, y}}});
        Advance(0.05);
    }
    // The station of this name, where the control interface taps an object (its collider's
    // centre; the HUD's bars cover the tops of the back row).
    void TapStation(ct::CraftingName name) {
        const json state = State();
        for (const json& st : state["kitchen"]["stations"])
            if (st["craftingName"] == static_cast<int>(name)) {
                Cmd({{"cmd", "tap"}, {"object", st["path"]}});
                Advance(0.05);
                return;
            }
        ADD_FAILURE() << "no station " << static_cast<int>(name);
    }
    static json SeatedAt(const json& s, int seat) {
        for (auto& g : s["guests"]["seated"])
            if (g["seat"] == seat) return g;
        return json();
    }
    // Waits for the guest at the seat to order, fetches its snack and hands it over.
    void ServeSnack(int seat, ct::CraftingName station) {
        ASSERT_TRUE(Until(10,
                          [&](const json& s) {
                              json g = SeatedAt(s, seat);
                              return !g.is_null() && g["ordering"] == true;
                          }))
            << "seat " << seat;
        // A tap while the HUD's opening still covers the screen is lost, as a finger's would
        // be: tap again until the cook sets off.
        bool took = false;
        for (int i = 0; i < 5 && !took; ++i) {
            TapStation(station);
            took = Until(2, [&](const json&) { return CookHolds() > 0; });
        }
        ASSERT_TRUE(took);
        json g = SeatedAt(State(), seat);
        TapWorld(g["position"][0].get<float>(), g["position"][1].get<float>() + 1.5f);
        ASSERT_TRUE(Until(10,
                          [&](const json& s) {
                              json now = SeatedAt(s, seat);
                              return now.is_null() || now["leaving"] == true ||
                                     now["demandsLeft"] == 0;
                          }))
            << "seat " << seat << " not served";
    }
    int CookHolds();
    static int Coins(const json& s) { return static_cast<int>(s["guests"]["coins"].size()); }

    eng::test::TempDir data, assets;
    eng::World w{{.seed = 5, .echoLog = false}};
    eng::ControlInterface ctl{w};
};

}  // namespace

#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"

namespace {

int GuestLevelPlay::CookHolds() {
    auto* cook = ct::PlayerController::Existing(w);
    return cook && cook->hands ? cook->hands->HeldCount() : 0;
}

TEST_F(GuestLevelPlay, AGoldLevelIsWonWithCoinsTappedSwipedAndCollectedAtTheEnd) {
    // A new player's first level is already on: start-up opened it.
    ServeSnack(0, ct::CraftingName::XiaoChi_ShuTiao);
    ServeSnack(1, ct::CraftingName::XiaoChi_ShuPian);
    ASSERT_TRUE(Until(5, [](const json& s) { return Coins(s) == 2; }));
    json s = State();
    // The third guest came while both seats were taken: it waits for a seat's coins.
    EXPECT_EQ(s["guests"]["heldBack"], 1);
    json first = s["guests"]["coins"][0], second = s["guests"]["coins"][1];
    EXPECT_EQ(first["value"].get<int>() + second["value"].get<int>(), 36 + 27);
    TapWorld(first["position"][0].get<float>(), first["position"][1].get<float>());
    float x = second["position"][0].get<float>(), y = second["position"][1].get<float>();
    Cmd({{"cmd", "swipe"},
         {"world", {{x - 1.5f, y}, {x - 0.5f, y}, {x, y}, {x + 0.5f, y}, {x + 1.5f, y}}}});
    Advance(0.1);
    s = State();
    EXPECT_EQ(Coins(s), 0);
    EXPECT_FLOAT_EQ(s["level"]["gold"].get<float>(), 63);
    // The held-back guest takes the first freed seat, then the last departure ends the level.
    ServeSnack(0, ct::CraftingName::XiaoChi_JiKuai);
    ASSERT_TRUE(Until(5, [](const json& st) { return st["level"]["state"] == "Finish"; }));
    Advance(0.5);
    s = State();
    EXPECT_FLOAT_EQ(s["level"]["gold"].get<float>(), 63 + 21);
    EXPECT_EQ(s["finish"]["panels"]["SuccessPanel"], true);
}

TEST_F(GuestLevelPlay, AGuestLevelIsWonWhenItsGuestsHaveBeenServed) {
    Cmd({{"cmd", "level"}, {"index", 2}});
    ServeSnack(0, ct::CraftingName::XiaoChi_ShuTiao);
    ServeSnack(1, ct::CraftingName::XiaoChi_JiKuai);
    ASSERT_TRUE(Until(5, [](const json& s) { return s["level"]["state"] == "Finish"; }));
    Advance(0.5);
    json s = State();
    EXPECT_EQ(s["level"]["guestsServed"], 2);
    EXPECT_EQ(s["finish"]["panels"]["SuccessPanel"], true);
}

TEST_F(GuestLevelPlay, ALevelWhoseGuestIsNotServedIsLostAtTimeOut) {
    Cmd({{"cmd", "level"}, {"index", 6}});
    ASSERT_TRUE(Until(5, [](const json& s) { return !SeatedAt(s, 0).is_null(); }));
    ASSERT_TRUE(Until(20, [](const json& s) { return s["level"]["state"] == "Finish"; }));
    json s = State();
    EXPECT_FLOAT_EQ(s["level"]["gold"].get<float>(), 0);
    EXPECT_EQ(s["hud"]["panels"]["RevivePanel"], true);
    EXPECT_EQ(SeatedAt(s, 0)["leaving"], false);  // still waiting when the time ran out
}

}  // namespace
