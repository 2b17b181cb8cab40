// A started game for the level tests: three levels and their guest lists in the first
// restaurant, stand-ins for the guest line, the bar counter and a few stations, and every
// level hook recorded as a list of calls.
#pragma once

#include <string>
#include <vector>

#include "game/config/DataManager.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/SaveTestSupport.h"
#include "game/stations/CraftingTableBase.h"

namespace ct::testing {

// Holds guest records and no walking guests. Departures never happen by themselves here; a test
// reports them by calling RefreshGuest on the controller.
class FakeGuestLine : public ILevelGuestLine {
  public:
    // Both lists receive the same guests, but ClearQueue empties only waiting, while
    // ClearLevelGuests empties both.
    std::vector<GuestBehaviorData> waiting, hidden;
    int fieldGuests = 0;
    std::vector<std::string> calls;

    int WaitingCount() const override { return static_cast<int>(waiting.size()); }
    // Looks up the list by the controller's current index, so that index must be set first. It
    // appends without clearing, and a level without a list, such as level 3, adds nobody.
    void SaveCurrentLevelGuest() override {
        calls.push_back("SaveCurrentLevelGuest");
        auto& table = DataManager::Instance()._guestLevelDic;
        auto it = table.find(LevelGuestKey(SceneController::Instance()->CurrentLevelIndex()));
        if (it == table.end()) return;
        for (const auto& g : it->second) {
            waiting.push_back(g);
            hidden.push_back(g);
        }
    }
    void StartGuestQueue() override { calls.push_back("StartGuestQueue"); }
    void PauseQueue() override { calls.push_back("PauseQueue"); }
    void ClearQueue() override {
        calls.push_back("ClearQueue");
        waiting.clear();
    }
    // Guests in the field are only a number here, so they come back as blank records. Zeroing the
    // number keeps a second call from adding them again.
    void ReturnFieldGuestsToLine() override {
        calls.push_back("ReturnFieldGuestsToLine");
        for (int i = 0; i < fieldGuests; ++i) waiting.push_back({});
        fieldGuests = 0;
    }
    void AddGuest(const GuestBehaviorData& data) override {
        waiting.push_back(data);
        hidden.push_back(data);
    }
    void ClearLevelGuests() override {
        calls.push_back("ClearLevelGuests");
        waiting.clear();
        hidden.clear();
        fieldGuests = 0;
    }
};

// The counter is a plain list of coin values that tests fill by hand, for example {10, 20} for 30
// gold waiting to be collected.
class FakeBar : public ILevelBar {
  public:
    std::vector<float> coins;
    int seated = 0;
    // Stays at -1 until the controller sets it, so a level that never opened the bar can be told
    // from one with a real count.
    int openCount = -1;

    void SetBarOpenCount(int count) override { openCount = count; }
    // Pays each pile into the level's gold. The coins are taken off the counter first, so that
    // anything reading CoinValueOnCounter during RefreshGold does not count them a second time: 90
    // earned and a pile of 30 must end at 120.
    void ForcingGuestsToLeave() override {
        auto piles = coins;
        coins.clear();
        for (float c : piles) SceneController::Instance()->RefreshGold(c);
    }
    // Only adds the piles up and leaves them on the counter; collecting them is left to
    // ForcingGuestsToLeave.
    float CoinValueOnCounter() const override {
        float sum = 0;
        for (float c : coins) sum += c;
        return sum;
    }
    int SeatedGuestCount() const override { return seated; }
    // Throws the coins away without paying them, unlike ForcingGuestsToLeave.
    void ClearSeatsAndCoins() override {
        coins.clear();
        seated = 0;
    }
};

// Runs the real base class code and counts the calls. The counts grow for the whole test, so
// compare them with a lower bound or a value noted earlier.
class FakeStation : public CraftingTableBase {
  public:
    int inits = 0, resets = 0;
    void Init() override {
        CraftingTableBase::Init();
        ++inits;
    }
    void ResetCraftingTable() override {
        CraftingTableBase::ResetCraftingTable();
        ++resets;
    }
    void Click(PlayerController*, Action, Action) override {}
};

// Set-up goes from data to economy, then hooks, controller and stations, and ends with the
// controller's Init. A test then calls Load to look at a level that is not running, or Play to
// begin in the middle of one.
class LevelTest : public SaveTest {
  protected:
    // The World goes first: its hooks point into this fixture.
    ~LevelTest() override { world_.reset(); }

    // Level 1: gold target 100 (keys at 60 and 100), 60 s, 3 guests.
    // Level 2: guest target 8 of 10 (keys at 6 and 10), 90 s, 2 guests.
    // Level 3: like level 1 (it has the place tutorial).
    // Level 5: gold target with special failures 1 and 3, unlocking station 13; 4 guests.
    void SetUp() override {
        // A fixed start date keeps whatever depends on the time the same from run to run.
        Start(eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0));
        DB::inst()->user->InitDBUser(SmallTables());
        auto& dm = DataManager::Instance();
        // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so a broken record
        // shows up here and not as odd results later.
        ASSERT_TRUE(dm.ReadLevelJson(R"([
            {"id":1,"clearanceTime":60,"barCounterNum":3,"targetType":1,"targetAmount":100,
             "targetAmountKey":[60,100],"specialFail":[-1],"rewardGlod":50,"rewardDecorate":1,
             "unlockCrafting":[1,9]},
            {"id":2,"clearanceTime":90,"barCounterNum":2,"targetType":2,"targetNum":8,
             "targetNumKey":[6,10],"specialFail":[-1],"unlockCrafting":[-1,3]},
            {"id":3,"clearanceTime":60,"barCounterNum":3,"targetType":1,"targetAmount":100,
             "targetAmountKey":[60,100],"specialFail":[-1]},
            {"id":5,"clearanceTime":70,"barCounterNum":3,"targetType":1,"targetAmount":100,
             "targetAmountKey":[60,100],"specialFail":[1,3],"unlockCrafting":[13]}])",
                                     1));
        ASSERT_TRUE(dm.ReadGuestJson(R"({
            "level_1":[{"id":1,"imageId":1,"demandId":"1"},{"id":2,"imageId":2,"demandId":"2"},
                       {"id":3,"imageId":1,"demandId":"1"}],
            "level_2":[{"id":1,"imageId":1,"demandId":"1"},{"id":2,"imageId":1,"demandId":"1"}],
            "level_5":[{"id":1,"imageId":1,"demandId":"1"},{"id":2,"imageId":1,"demandId":"1"},
                       {"id":3,"imageId":3,"demandId":"1"},{"id":4,"imageId":1,"demandId":"1"}]})",
                                     1));
        // Hands out the fixture's own config by address, so a test can change a setting in place.
        SetGameConfigSource([this] { return &config; });
        economy = NumericalValueManager::Instance(world());
        economy->Init();
        // The hooks must be in place before the controller's Init below, so that it meets the
        // fakes from its first call.
        WireHooks();
        level = SceneController::Instance(world());
        for (CraftingName n : {CraftingName::YinLiao_KeLe, CraftingName::MianBao,
                               CraftingName::RouBing, CraftingName::Qie_ShengCai}) {
            auto* s = world().CreateNode(CraftingNameText(n))->AddComponent<FakeStation>();
            s->craftingName = n;
            stations.push_back(s);
        }
        // Comes after the four stations exist, so that Init can reach them through the stations
        // hook.
        level->Init();
    }

    void WireHooks() {
        auto& h = LevelHooks::inst();
        h.guestLine = [this] { return &guests; };
        h.bar = [this] { return &bar; };
        // Builds the list anew on each call, which is why stations created after WireHooks are
        // still found.
        h.stations = [this] {
            return std::vector<CraftingTableBase*>(stations.begin(), stations.end());
        };
        // Each hook below keeps its own copy of this lambda, so they go on working after WireHooks
        // returns. The copies all write to the fixture's one call list.
        auto note = [this](std::string s) { calls.push_back(std::move(s)); };
        // The two HUD numbers keep just their latest value and are not added to the call list.
        h.RefreshHudGuest = [this](int n) { hudGuests = n; };
        h.RefreshTimeRatio = [this](float t) { hudTime = t; };
        h.ShowResurgencePanel = [note] { note("ShowResurgencePanel"); };
        h.OpenSuccessResult = [note] { note("OpenSuccessResult"); };
        h.ShowSuccessPanel = [note] { note("ShowSuccessPanel"); };
        h.OpenFailResult = [note] { note("OpenFailResult"); };
        h.ClearHudMarks = [note] { note("ClearHudMarks"); };
        h.FailLevel_Show = [note](int l) { note("FailLevel_Show " + std::to_string(l)); };
        h.OpenNovice = [note](int n) { note("OpenNovice " + std::to_string(n)); };
        h.SetSceneInputActive = [note](bool a) { note(a ? "input on" : "input off"); };
        h.SetAssistantWorking = [note](bool w) {
            note(w ? "assistant works" : "assistant hidden");
        };
        h.PlayBgm = [note](int c, const std::string& n) {
            note("bgm " + std::to_string(c) + " " + n);
        };
        h.PlaySound = [note](const std::string& n) { note("sound " + n); };
        h.LogReYunEvent = [note](const std::string& n) { note("event " + n); };
    }

    // The level record of the first restaurant as parsed, with its guest line built.
    void Load(int index) {
        // A jump makes hook calls of its own. Clearing them leaves only what the test itself
        // causes; the guest line's separate list is cleared in Play.
        level->JumpLevel(index);
        calls.clear();
    }
    // Leaves the level running with both call lists empty. What StartGame called can therefore not
    // be checked after Play.
    void Play(int index) {
        Load(index);
        level->StartGame();
        calls.clear();
        guests.calls.clear();
    }
    // Compares the whole text, so "bgm 1 bgm_win" must match in channel and name. It tells nothing
    // about order or how often a call was made.
    bool Called(const std::string& s) const {
        for (const auto& c : calls)
            if (c == s) return true;
        return false;
    }
    // A station with no entry counts as locked. Using find rather than the index operator keeps
    // the question from adding an entry to the saved map.
    bool Unlocked(CraftingName n) {
        auto& m = DB::inst()->user->CarftingUnlock();
        auto it = m.find(static_cast<int>(n));
        return it != m.end() && it->second;
    }

    configJson config;
    FakeGuestLine guests;
    FakeBar bar;
    // The stations belong to their nodes in the world, so these pointers end with it.
    std::vector<FakeStation*> stations;
    SceneController* level = nullptr;
    NumericalValueManager* economy = nullptr;
    std::vector<std::string> calls;
    int hudGuests = -1;
    float hudTime = -1;
};

}  // namespace ct::testing
