// Between levels in the booted game on the shipped tables: an offer opened from another comes
// in front of it, a restaurant box's gold and gems fly to their bars, and a lost level's panel
// and the upgrade screen after it show the player's money as it is.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/ui/UiClick.h"
#include "game/economy/GameConfig.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class BootedBetweenLevelScreens : public BootedGameTest {
  protected:
    // Back on the main screen from the level a new player starts in.
    void QuitToMain() {
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        Click("UIGame/TopBar/btnPause");
        Click("UIGame/PausePanel/Panel/btnQuit");
        Click("UIGame/QuitPanel/Panel/btnQuitYes");
        ASSERT_TRUE(UntilMainSettles()) << State()["screens"].dump();
    }
    // A player who has won the levels before `index`, back on the main screen from it.
    void ReachLevel(int index) {
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", index}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", index}})["ok"], true);
        QuitToMain();
    }
    int SiblingIndex(const char* screen) {
        eng::Node* n = eng::FindUi(w, screen);
        return n ? n->GetSiblingIndex() : -1;
    }
};

// The energy offer's diamond button without the diamonds opens the diamond offer over it; the
// loading screen and the guide layer stay above both.
TEST_F(BootedBetweenLevelScreens, AnOfferOpenedFromAnotherComesInFrontOfIt) {
    QuitToMain();
    economy()->PhysicalPowerReduce(1);
    economy()->RefreshDiamond(-economy()->GetDiamondNum());
    Advance(0.1);
    Click(kPowerPlus);
    ASSERT_TRUE(IsOpen("UINotEnougtPower"));
    Click("UINotEnougtPower/hintPanel/videoPanel/diaBtn");
    ASSERT_TRUE(IsOpen("UINotEnoughDiamond"));
    EXPECT_GT(SiblingIndex("UINotEnoughDiamond"), SiblingIndex("UINotEnougtPower"));
    EXPECT_LT(SiblingIndex("UINotEnoughDiamond"), SiblingIndex("UILoading"));
    EXPECT_LT(SiblingIndex("UINotEnoughDiamond"), SiblingIndex("NoviceGuideUI"));
    EXPECT_TRUE(CanClick("UINotEnoughDiamond/hintPanel/videoBtn"))
        << "not covered by the energy offer: " << State()["screens"]["buttons"].dump();
    EXPECT_FALSE(CanClick("UINotEnougtPower/hintPanel/videoPanel/diaBtn"));
    // Closed, the energy offer is in reach again.
    Click("UINotEnoughDiamond/hintPanel/closeDiaBtn");
    EXPECT_FALSE(IsOpen("UINotEnoughDiamond"));
    EXPECT_TRUE(CanClick("UINotEnougtPower/hintPanel/videoPanel/diaBtn"));
}

// The first progress reward of the burger bar: the box pops, ten coins and five gems fly to
// the main screen's bars, which show the amounts (paid when the box was claimed) as they land.
TEST_F(BootedBetweenLevelScreens, ARestaurantBoxFliesItsGoldAndGemsToTheBars) {
    const ShopData& shop = DataManager::Instance().shopDic.begin()->second;
    const ShopBoxData& box = DataManager::Instance().shopBoxDic.at(shop.boxId.at(0));
    ASSERT_GT(box.glod, 0);
    ASSERT_GT(box.gem, 0);
    ReachLevel(shop.rewardCon.at(0) + 1);
    const int gold = economy()->GetGoldNum(), gems = economy()->GetDiamondNum();
    Click(kRestaurantBtn);
    ASSERT_TRUE(UntilOpen("RestaurantUI", 2));
    Advance(0.1);
    Click("RestaurantUI/Panel/List/Viewport/Content/Rt0/Page/UnLockPanel/BoxBtn");
    eng::Node* panel = eng::FindUi(w, "RestaurantUI/BoxPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    auto count = [panel](const char* name) {
        int n = 0;
        std::function<void(eng::Node&)> walk = [&](eng::Node& at) {
            for (auto& c : at.children()) {
                if (c->name == name && c->activeInHierarchy()) ++n;
                walk(*c);
            }
        };
        walk(*panel);
        return n;
    };
    ASSERT_TRUE(Until(6, [&] { return count("Coin") > 0; })) << "the coins fly";
    EXPECT_EQ(count("Coin"), 10);
    EXPECT_EQ(count("Diamond"), 5);
    EXPECT_EQ(economy()->GetGoldNum(), gold + box.glod) << "paid when claimed";
    EXPECT_EQ(economy()->GetDiamondNum(), gems + box.gem);
    EXPECT_EQ(State()["screens"]["main"]["gold"], std::to_string(gold)) << "shown when they land";
    ASSERT_TRUE(Until(
        3, [&] { return State()["screens"]["main"]["gold"] == std::to_string(gold + box.glod); }));
    EXPECT_EQ(State()["screens"]["main"]["diamond"], std::to_string(gems + box.gem));
}

// A loss after a won level: the loss panel's gold and diamond frames show what the player has
// now (the gold of the loss paid), and the upgrade screen the loss leads to shows the main
// screen's gold and diamond bars over it.
TEST_F(BootedBetweenLevelScreens, ALossShowsThePlayersMoneyOnItsPanelAndOnTheUpgradeScreen) {
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    WinLevel();
    const char* next[] = {"UIFinish/SuccessPanel/btnSuccessContinue",
                          "UIFinish/SuccessPanel/btnVideoContinue"};
    ASSERT_TRUE(Until(10, [&] { return CanClick(next[0]) || CanClick(next[1]); }))
        << State()["finish"].dump();
    Click(CanClick(next[0]) ? next[0] : next[1]);
    ASSERT_TRUE(UntilMainSettles());
    EnterLevelFromMain();
    economy()->AddGold(369);
    economy()->RefreshDiamond(4);
    const int earned = 7;
    EarnAndTimeOut(earned);
    ASSERT_TRUE(Until(5, [this] { return CanClick("UIGame/RevivePanel/Panel/btnReviveClose"); }))
        << State()["hud"].dump();
    Click("UIGame/RevivePanel/Panel/btnReviveClose");
    ASSERT_TRUE(Until(5, [this] { return CanClick("UIFinish/FailPanel/btnFailContinue"); }))
        << State()["finish"].dump();
    const json finish = State()["finish"];
    EXPECT_TRUE(eng::FindUi(w, "UIFinish/CurGoldFrame")->activeInHierarchy());
    EXPECT_TRUE(eng::FindUi(w, "UIFinish/CurDiamondFrame")->activeInHierarchy());
    EXPECT_EQ(finish["curGold"], std::to_string(economy()->GetGoldNum()));
    EXPECT_EQ(finish["curDiamond"], std::to_string(economy()->GetDiamondNum()));
    EXPECT_EQ(finish["failGold"], std::to_string(earned));

    Click("UIFinish/FailPanel/btnFailContinue");
    ASSERT_TRUE(UntilOpen("UILoading", 1));
    ASSERT_TRUE(Until(6, [this] { return IsOpen("UILevelUp") && !IsOpen("UILoading"); }));
    Advance(0.7);
    const json main = State()["screens"]["main"];
    EXPECT_EQ(main["gold"], std::to_string(economy()->GetGoldNum()));
    EXPECT_EQ(main["diamond"], std::to_string(economy()->GetDiamondNum()));
    for (const char* bar : {"UIMain/basePanel/basicsTopModel/goldDisplay",
                            "UIMain/basePanel/basicsTopModel/diamondDisplay"})
        EXPECT_TRUE(eng::FindUi(w, bar)->activeInHierarchy()) << bar;
    EXPECT_TRUE(CanClick("UILevelUp/Panel/CloseBtn"));
}

}  // namespace
}  // namespace ct::testing
