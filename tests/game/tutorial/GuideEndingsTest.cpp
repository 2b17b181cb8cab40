// How every in-level guide of the booted game ends, followed as a player follows it: the level
// clock runs again, the stations the guide held still work again, and the trash-can guide deals
// with the burnt patty on whichever griddle it burnt.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/characters/BarController.h"
#include "game/config/ContentCheck.h"
#include "game/config/DataManager.h"
#include "game/screens/BootedGameTestSupport.h"
#include "game/stations/CraftingName.h"
#include "game/tutorial/NoviceGuideController.h"
#include "game/tutorial/NoviceNum.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class GuideEndings : public BootedGameTest {
  protected:
    NoviceGuideController* guides() { return NoviceGuideController::Existing(w); }
    std::string Running() {
        const json g = State()["guide"]["running"];
        return g.is_null() ? "" : g.get<std::string>();
    }
    // Every guide finished but `open`.
    static std::vector<int> AllDoneBut(int open) {
        std::vector<int> done;
        for (int n : AllGuidesDone())
            if (n != open) done.push_back(n);
        return done;
    }
    // A level of a restaurant started as the level command does, the levels before it won.
    void StartLevel(int restaurant, int index, int unseenGuide) {
        if (!firstWon_) {  // a new player is taken into level 1 first
            ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
            WinLevel();
            firstWon_ = true;
        }
        if (restaurant != 0) {
            ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", restaurant}})["ok"], true);
            Advance(4);
        }
        UserData::inst()->set_NoviceGuide(AllDoneBut(unseenGuide));
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", index}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", index}})["ok"], true);
    }
    void Tap(const std::string& object) {
        json r = Command({{"cmd", "tap"}, {"object", object}});
        ASSERT_EQ(r["ok"], true) << r.dump();
    }
    json Station(const std::string& kind) {
        const json stations = State()["kitchen"]["stations"];
        for (const auto& s : stations)
            if (s["kind"] == kind) return s;
        return json();
    }
    // The player follows the guide: a tap wherever it asks for one, until it closes.
    bool Follow(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            if (!guides()->IsRunning()) return true;
            if (eng::Node* target = guides()->TapTarget())
                Command({{"cmd", "click"}, {"ui", target->Path()}});
            Advance(0.5);
        }
        return !guides()->IsRunning();
    }
    // What holds after any guide of a level: play goes on and the clock moves with it.
    void ExpectPlayGoesOn() {
        EXPECT_EQ(level()->GameState(), EGameState::Playing);
        EXPECT_EQ(w.clock().timeScale(), 1);
        const float before = level()->_levelTime;
        Advance(1);
        EXPECT_NEAR(before - level()->_levelTime, 1, 0.05) << "the level clock moves";
    }
    static int FirstLevelWith(int restaurant, const std::function<bool(int, const LevelData&)>& f) {
        for (const auto& [index, record] : *DataManager::Instance().levelDic(restaurant))
            if (f(index, record)) return index;
        return -1;
    }
    static bool Opens(int restaurant, int index, CraftingName station) {
        return content::OpenStations(DataManager::Instance(), restaurant, index)
            .count(static_cast<int>(station));
    }
    bool firstWon_ = false;

    // Two patties on the griddles, the one on `first` put down before the other: it burns first
    // and the trash-can guide opens over the other, still on the fire.
    void BurnOn(CraftingName first) {
        const int index = FirstLevelWith(
            0, [](int i, const LevelData&) { return Opens(0, i, CraftingName::luZao2); });
        ASSERT_GT(index, 0) << "a level with both griddles";
        StartLevel(0, index, static_cast<int>(NoviceNum::TrashCanGuide));
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        const CraftingName second =
            first == CraftingName::LuZao1 ? CraftingName::luZao2 : CraftingName::LuZao1;
        const std::string a = Station(CraftingNameText(first))["name"];
        const std::string b = Station(CraftingNameText(second))["name"];
        Tap("RouBing");
        Tap("RouBing");
        Tap(a);
        Tap(b);
        ASSERT_TRUE(Until(60, [this] { return guides()->IsRunning(); }));
        ASSERT_EQ(Running(), "TrashCanGuide");
        ASSERT_EQ(Station(CraftingNameText(first))["burnt"], true);
        ASSERT_EQ(Station(CraftingNameText(second))["burnt"], false);
    }
    // The guide's hand goes to the burnt patty; afterwards it is gone and the other griddle,
    // held while the guide ran, cooks on until its patty burns too.
    void ExpectBurntThrownAway(CraftingName burnt) {
        const CraftingName other =
            burnt == CraftingName::LuZao1 ? CraftingName::luZao2 : CraftingName::LuZao1;
        std::set<std::string> pointed;
        for (double t = 0; t < 30 && guides()->IsRunning(); t += 0.5) {
            const json g = State()["guide"];
            if (g["pointsAt"].is_string()) pointed.insert(g["pointsAt"].get<std::string>());
            if (eng::Node* target = guides()->TapTarget())
                Command({{"cmd", "click"}, {"ui", target->Path()}});
            Advance(0.5);
        }
        ASSERT_FALSE(guides()->IsRunning());
        const std::string burntName = Station(CraftingNameText(burnt))["name"];
        const std::string otherName = Station(CraftingNameText(other))["name"];
        EXPECT_TRUE(pointed.count(burntName)) << "the hand on the burnt patty's griddle";
        EXPECT_FALSE(pointed.count(otherName));
        EXPECT_TRUE(Station(CraftingNameText(burnt))["food"].is_null()) << "thrown away";
        ExpectPlayGoesOn();
        EXPECT_TRUE(Until(60, [&] { return Station(CraftingNameText(other))["burnt"] == true; }))
            << "the held griddle cooks again: " << Station(CraftingNameText(other)).dump();
    }
};

TEST_F(GuideEndings, EachLevelsFirstTimeGuideFollowedToItsEndLetsTheLevelPlay) {
    struct Row {
        int restaurant, index, guide;
    };
    std::vector<Row> rows;
    for (int rt : {0, 1})
        for (const auto& [index, record] : *DataManager::Instance().levelDic(rt))
            if (int g = LevelGuide(rt, index); g >= 0) rows.push_back({rt, index, g});
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "restaurant " << r.restaurant << " level " << r.index
                                          << " guide " << r.guide);
        StartLevel(r.restaurant, r.index, r.guide);
        ASSERT_TRUE(Until(20, [this] { return guides()->IsRunning(); }));
        EXPECT_EQ(guides()->currentNovice, r.guide);
        ASSERT_TRUE(Follow(90)) << State()["guide"].dump();
        ExpectPlayGoesOn();
        if (r.restaurant != 0) {
            ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
            Advance(4);
        }
    }
}

TEST_F(GuideEndings, ARulesNoticeClosedStartsTheLevel) {
    const int index = FirstLevelWith(0, [](int, const LevelData& l) {
        return std::any_of(l.specialFail.begin(), l.specialFail.end(),
                           [](int t) { return t != -1; });
    });
    ASSERT_GT(index, 0) << "a level with a rule";
    StartLevel(0, index, -1);
    UserData::inst()->set_NoviceGuide({});
    ASSERT_TRUE(Until(20, [this] { return guides()->IsRunning(); }));
    ASSERT_TRUE(Follow(20)) << State()["guide"].dump();
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    ExpectPlayGoesOn();
}

TEST_F(GuideEndings, TheTrashCanGuideForABurntPattyOnTheFirstGriddle) {
    BurnOn(CraftingName::LuZao1);
    ExpectBurntThrownAway(CraftingName::LuZao1);
}

TEST_F(GuideEndings, TheTrashCanGuideForABurntPattyOnTheSecondGriddle) {
    BurnOn(CraftingName::luZao2);
    ExpectBurntThrownAway(CraftingName::luZao2);
}

// The full counter holds every station while it waits for the swipe: a patty on the griddle
// cooks on once the coins are collected.
TEST_F(GuideEndings, TheFullCounterGuideSweptLetsTheStationsWorkAgain) {
    const int index =
        FirstLevelWith(0, [](int, const LevelData& l) { return l.barCounterNum >= 4; });
    ASSERT_GT(index, 0) << "a level with four seats";
    StartLevel(0, index, static_cast<int>(NoviceNum::BarGlodFullGuide));
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    const std::string griddle = Station("LuZao1")["name"];
    Tap("RouBing");
    Tap(griddle);
    ASSERT_TRUE(Until(10, [&] { return !Station("LuZao1")["food"].is_null(); }));
    auto* bar = BarController::Instance(w);
    bar->ForcingGuestsToLeave();  // the counter clear, then a pile on each seat
    for (int seat = 0; seat < 4; ++seat) bar->SettleAccounts(seat, 10, false);
    level()->_goldModelGuestCount = 5;  // guests still to come
    guides()->OpenNovice(static_cast<int>(NoviceNum::BarGlodFullGuide));
    ASSERT_EQ(Running(), "BarGlodFullGuide");
    Advance(0.5);
    json points = json::array();
    for (eng::Vec3 p : guides()->SwipePath()) points.push_back({p.x, p.y});
    ASSERT_EQ(Command({{"cmd", "swipe"}, {"world", points}})["ok"], true);
    ASSERT_TRUE(Until(3, [this] { return !guides()->IsRunning(); }));
    ExpectPlayGoesOn();
    EXPECT_TRUE(Until(60, [&] { return Station("LuZao1")["burnt"] == true; }))
        << "the held griddle cooks again: " << Station("LuZao1").dump();
}

}  // namespace
}  // namespace ct::testing
