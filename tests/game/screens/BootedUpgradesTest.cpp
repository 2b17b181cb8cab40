// The kitchen upgrades in the booted game on the shipped tables, through the screen buttons:
// every step of every card up to its top, and the second tray opening in the next level.
#include "game/screens/BootedGameTestSupport.h"

#include "game/stations/CraftingName.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class BootedUpgrades : public BootedGameTest {
  protected:
    // The first level of the restaurant whose record unlocks the station.
    static int FirstLevelUnlocking(int restaurant, CraftingName station) {
        const auto& levels = restaurant == 0 ? DataManager::Instance()._levelDic
                                             : DataManager::Instance()._levelDic2;
        for (const auto& [id, l] : levels)
            for (int s : l.unlockCrafting)
                if (s == static_cast<int>(station)) return id;
        return 0;
    }

    // A player who has won the levels before `level`, now playing it.
    void PlayLevel(int index) {
        json r = Command({{"cmd", "progress"}, {"level", index}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        r = Command({{"cmd", "level"}, {"index", index}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        ASSERT_TRUE(Until(10, [this] { return level()->_gameState == EGameState::Playing; }));
        ASSERT_EQ(level()->_currentLevelIndex, index);
    }
    // Wins the level being played and follows the result screen back to the main screen,
    // closing the notices that may come up there.
    void WinToMain() {
        WinLevel();
        ASSERT_TRUE(Until(10, [this] {
            return CanClick("UIFinish/SuccessPanel/btnVideoContinue") ||
                   CanClick("UIFinish/SuccessPanel/btnSuccessContinue");
        })) << State()["finish"].dump();
        Click(CanClick("UIFinish/SuccessPanel/btnVideoContinue")
                  ? "UIFinish/SuccessPanel/btnVideoContinue"
                  : "UIFinish/SuccessPanel/btnSuccessContinue");
        ASSERT_TRUE(UntilMainSettles()) << State()["screens"].dump();
    }
    void OpenUpgradeScreen() {
        Click(kLevelUpBtn);
        ASSERT_TRUE(UntilOpen("UILevelUp", 2));
        Advance(0.7);  // the cards slide in
    }
    json Card(int id) {
        const json cards = State()["screens"]["levelUp"]["cards"];
        for (const auto& c : cards)
            if (c["id"] == id) return c;
        return json();
    }
    json Station(const char* name) {
        const json stations = State()["kitchen"]["stations"];
        for (const auto& s : stations)
            if (s["name"] == name) return s;
        return json();
    }
    // Drags the card strip by dx screen pixels, as a finger does.
    void DragStrip(float dx) {
        const float y = 540, x0 = 960 - dx / 2;
        json r = Command({{"cmd", "swipe"}, {"screen", {{x0, y}, {x0 + dx / 2, y}, {x0 + dx, y}}}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        Advance(1.5);
    }
    // Buys the card's next step with its pay button, dragging the strip to reach it.
    bool PayStep(int id) {
        const json card = Card(id);
        const std::string btn = card["path"].get<std::string>() + "/UnLockPanel/Btn";
        // The card's tab leads to the first card of its kind; the strip drags on from there.
        const std::string type = card["type"];
        const char* tab = type == "Crafting" ? "KitchenwareBtn"
                          : type == "Space"  ? "SpaceBtn"
                                             : "FoodsBtn";
        if (!CanClick(btn)) {
            Click(std::string("UILevelUp/Panel/Bottom/") + tab);
            Advance(0.5);
        }
        for (int i = 0; i < 12 && !CanClick(btn); ++i) DragStrip(-400.0f);
        if (!CanClick(btn)) return false;
        Click(btn);
        return true;
    }
};

// The tray card has a price from the first level that opens the tray; bought, it opens the
// second tray in the next level.
TEST_F(BootedUpgrades, TheSecondTrayIsBoughtAndOpensInTheNextLevel) {
    const int first = FirstLevelUnlocking(0, CraftingName::TuoPan1);
    ASSERT_GT(first, 0) << "a level of the burger bar opens the tray";
    PlayLevel(first);
    EXPECT_EQ(Station("TuoPan1")["unlocked"], true);
    EXPECT_EQ(Station("TuoPan2")["unlocked"], false);
    WinToMain();

    economy()->AddGold(-economy()->GetGoldNum());
    economy()->RefreshDiamond(-economy()->GetDiamondNum());
    OpenUpgradeScreen();
    json tray = Card(6);
    const CraftingTableData& rec = DataManager::Instance().craftingTableDic.at(6);
    ASSERT_EQ(tray["unlocked"], true) << tray.dump();
    EXPECT_EQ(tray["type"], "Space");
    EXPECT_EQ(tray["videoButton"], true) << "short of the price: the video offers the step";
    EXPECT_EQ(tray["gold"], rec.upGoldAry.at(0));
    EXPECT_EQ(tray["diamond"], rec.upDiamondsAry.at(0));

    Click("UILevelUp/Panel/CloseBtn");
    ASSERT_TRUE(Until(2, [this] { return CanClick(kLevelUpBtn); }));
    economy()->AddGold(rec.upGoldAry.at(0));
    economy()->RefreshDiamond(rec.upDiamondsAry.at(0));
    OpenUpgradeScreen();
    tray = Card(6);
    EXPECT_EQ(tray["payButton"], true) << tray.dump();
    EXPECT_EQ(tray["videoButton"], false);
    ASSERT_TRUE(PayStep(6)) << State()["screens"]["buttons"].dump();
    tray = Card(6);
    EXPECT_EQ(tray["level"], rec.maxLevel + 1);
    EXPECT_EQ(tray["payButton"], false) << "at its top";
    EXPECT_EQ(tray["videoButton"], false);
    EXPECT_EQ(economy()->GetGoldNum(), 0);
    EXPECT_EQ(economy()->GetDiamondNum(), 0);
    Click("UILevelUp/Panel/CloseBtn");

    EnterLevelFromMain();
    EXPECT_EQ(level()->_currentLevelIndex, first + 1);
    EXPECT_EQ(Station("TuoPan1")["unlocked"], true);
    EXPECT_EQ(Station("TuoPan2")["unlocked"], true) << Station("TuoPan2").dump();
}

// At the last level of each restaurant every card is open; a player with the money buys every
// step of every card, and each ends at its top after maxLevel steps.
TEST_F(BootedUpgrades, EveryCardOfBothRestaurantsTakesEveryStepUpToItsTop) {
    for (int rt : {0, 1}) {
        SCOPED_TRACE(rt);
        if (rt == 1) {
            json r = Command({{"cmd", "restaurant"}, {"index", 1}});
            ASSERT_EQ(r["ok"], true) << r.dump();
            ASSERT_TRUE(Until(10, [this] { return !IsOpen("UILoading"); }));
        }
        const auto& levels =
            rt == 0 ? DataManager::Instance()._levelDic : DataManager::Instance()._levelDic2;
        PlayLevel(levels.rbegin()->first);
        WinToMain();
        economy()->AddGold(100000);
        economy()->RefreshDiamond(1000);
        OpenUpgradeScreen();
        const json cards = State()["screens"]["levelUp"]["cards"];
        ASSERT_FALSE(cards.empty());
        for (const json& c : cards) {
            const int id = c["id"];
            SCOPED_TRACE(id);
            EXPECT_EQ(c["unlocked"], true) << c.dump();
            const int top = c["maxLevel"].get<int>() + 1;
            for (int step = c["level"]; step < top; ++step) {
                ASSERT_TRUE(PayStep(id)) << Card(id).dump();
                ASSERT_EQ(Card(id)["level"], step + 1);
            }
            const json done = Card(id);
            EXPECT_EQ(done["payButton"], false) << done.dump();
            EXPECT_EQ(done["videoButton"], false);
            EXPECT_EQ(DB::inst()->user->CraftingLv().at(id), top);
        }
        Click("UILevelUp/Panel/CloseBtn");
        ASSERT_TRUE(Until(2, [this] { return CanClick(kLevelUpBtn); }));
    }
}

}  // namespace
}  // namespace ct::testing
