// The player's loop between levels in the booted game, through screen buttons only: the main
// screen into levels and back, upgrades, hearts bought with diamonds, infinite energy, the
// shortfall offers and the second restaurant, on a content where it unlocks after two wins.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/economy/BuffController.h"
#include "game/economy/GameConfig.h"
#include "game/level/LevelHooks.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/level/UIGame.h"
#include "game/stations/CraftingTableBase.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class BootedBetweenLevels : public BootedGameTest {
  protected:
    // Three gold levels in the first restaurant; stations marked as stations in the station
    // table; the second restaurant near after one level and open after two.
    void Fixture(std::map<std::string, std::string>& t) override {
        json levels = json::parse(t["level"]);
        for (auto& l : levels) {
            l["targetType"] = 1;
            l["targetNum"] = 0;
            l["targetAmount"] = 60;
            l["targetAmountKey"] = {50, 60};
        }
        levels[1]["specialFail"] = {1, 3};  // nothing may burn, no guest may get angry
        // Levels 3 and 4 play like level 1 (a win of the last level moves nothing on).
        for (auto& l : levels)
            if (l["id"] == 3 || l["id"] == 4) {
                int id = l["id"];
                l = levels[0];
                l["id"] = id;
            }
        t["level"] = levels.dump();
        json guests = json::parse(t["guest"]);
        guests["level_3"] = guests["level_1"];
        guests["level_4"] = guests["level_1"];
        t["guest"] = guests.dump();
        json second = json::parse(t["level2"]);
        for (auto& l : second) {
            l["targetType"] = 1;
            l["targetNum"] = 0;
        }
        t["level2"] = second.dump();
        json cr = json::parse(t["cr"]);
        for (auto& r : cr) {
            int id = r["id"];
            if (id == 1 || id == 3 || id == 4 || id == 12 || id == 14) r["foodIdAry"] = {-1};
            // The patty table, open from level 1, is a station whose work takes time.
            if (id == 7) {
                r["foodIdAry"] = {-1};
                r["makeTimeAry"] = {4, 3, 2};
            }
        }
        t["cr"] = cr.dump();
        t["shop"] = R"([{"id":1,"name":0,"unLockCon":2,"hintCon":1,"rewardCon":[1,2],"boxId":[1,2]},
                        {"id":2,"name":1,"unLockCon":99,"hintCon":99,"rewardCon":[1],"boxId":[2]}])";
    }

    // Wins the level being played and follows the result screen back to the main screen. The
    // notice of a newly opened restaurant is closed unless the caller wants it.
    void WinToMain(bool keepNotice = false) {
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        WinLevel();
        ASSERT_TRUE(Until(10, [this] {
            return CanClick("UIFinish/SuccessPanel/btnVideoContinue") ||
                   CanClick("UIFinish/SuccessPanel/btnSuccessContinue");
        })) << State()["finish"].dump();
        Click(CanClick("UIFinish/SuccessPanel/btnVideoContinue")
                  ? "UIFinish/SuccessPanel/btnVideoContinue"
                  : "UIFinish/SuccessPanel/btnSuccessContinue");
        ASSERT_TRUE(UntilOpen("UIMain", 30)) << State()["screens"]["open"].dump();
        // The near-restaurant notice holds the screen for its flight into the icon; the
        // opened-restaurant notice waits for a button.
        ASSERT_TRUE(Until(5, [this] {
            return CanClick(kStart) || CanClick("RtNewTipsUI/Panel/GoBtn") ||
                   CanClick("UIInfinitePower/nextBtn");
        }));
        if (keepNotice && (IsOpen("RtNewTipsUI") || IsOpen("UIInfinitePower"))) return;
        if (CanClick("RtNewTipsUI/Panel/GoBtn")) Click("RtNewTipsUI/Panel/CloseBtn");
        ASSERT_TRUE(Until(2, [this] { return CanClick(kStart); }));
    }
    CraftingTableBase* Station(int id) {
        auto& h = LevelHooks::inst();
        if (!h.stations) return nullptr;
        for (CraftingTableBase* s : h.stations())
            if (s && s->id == id && s->node().activeInHierarchy()) return s;
        return nullptr;
    }
};

TEST_F(BootedBetweenLevels, FromTheMainScreenIntoLevelTwoAndBack) {
    WinToMain();
    json main = State()["screens"]["main"];
    EXPECT_EQ(main["level"], "2");
    EnterLevelFromMain();
    EXPECT_EQ(level()->CurrentLevelIndex(), 2);
    EXPECT_FALSE(IsOpen("UIMain"));
    Click("UIGame/TopBar/btnPause");
    Click("UIGame/PausePanel/Panel/btnQuit");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    ASSERT_TRUE(UntilOpen("UIMain", 6));
    EXPECT_EQ(State()["screens"]["main"]["hearts"], "4");
    EXPECT_EQ(State()["screens"]["main"]["level"], "2");
}

TEST_F(BootedBetweenLevels, AnUpgradedStationWorksFasterInTheNextLevel) {
    WinToMain();
    economy()->AddGold(1000);
    OpenUpgradeScreen();
    const json cards = State()["screens"]["levelUp"]["cards"];
    json station;
    for (const auto& c : cards)
        if (c["type"] == "Crafting" && c["unlocked"] == true) {
            station = c;
            break;
        }
    ASSERT_FALSE(station.is_null()) << cards.dump();
    const int id = station["id"];
    EXPECT_EQ(station["level"], 1);
    EXPECT_EQ(station["payButton"], true);
    EXPECT_EQ(station["red"], true) << "affordable";
    int gold = economy()->GetGoldNum(), price = station["gold"];
    const float before = DataManager::Instance().craftingTableDic.at(id).makeTimeAry.at(0);
    Click(station["path"].get<std::string>() + "/UnLockPanel/Btn");
    EXPECT_EQ(Card(id)["level"], 2);
    EXPECT_EQ(economy()->GetGoldNum(), gold - price);
    EXPECT_EQ(State()["screens"]["main"]["gold"], std::to_string(gold - price));
    Click("UILevelUp/Panel/CloseBtn");
    ASSERT_TRUE(UntilOpen("UIMain", 1));

    EnterLevelFromMain();
    CraftingTableBase* table = Station(id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->lv, 2);
    EXPECT_LT(table->MakeTime(), before);
    EXPECT_EQ(table->MakeTime(), DataManager::Instance().craftingTableDic.at(id).makeTimeAry.at(1));
}

TEST_F(BootedBetweenLevels, OutOfHeartsTheStartOffersOneForDiamonds) {
    WinToMain();
    while (economy()->GetHeartNum() > 0) economy()->PhysicalPowerReduce(1);
    economy()->RefreshDiamond(GameConfig().hypostheniaDia - economy()->GetDiamondNum());
    Advance(0.1);
    EXPECT_EQ(State()["screens"]["main"]["hearts"], "0");
    Click(kStart);
    Click(kListStart);
    EXPECT_TRUE(IsOpen("UINotEnougtPower"));
    EXPECT_FALSE(IsOpen("UILoading")) << "no level without a heart";
    Click("UINotEnougtPower/hintPanel/videoPanel/diaBtn");
    EXPECT_EQ(economy()->GetDiamondNum(), 0);
    // The heart appears, flies to the energy button and lands, each step its animation.
    auto* heart = eng::FindUi(w, "UINotEnougtPower/rewardPanel/heartEffect")
                      ->GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(heart && heart->valid());
    EXPECT_EQ(heart->CurrentAnimationName(0), "chuxian");
    ASSERT_TRUE(Until(4, [heart] { return heart->CurrentAnimationName(0) == "jia"; }));
    EXPECT_TRUE(IsOpen("UINotEnougtPower")) << "until the heart has landed";
    ASSERT_TRUE(Until(6, [this] { return !IsOpen("UINotEnougtPower"); }));
    EXPECT_EQ(economy()->GetHeartNum(), 1);
    EXPECT_EQ(State()["screens"]["main"]["hearts"], "1");
    EXPECT_EQ(level()->GameState(), EGameState::Start);
    EnterLevelFromMain();
}

TEST_F(BootedBetweenLevels, WinningLevelThreeStartsInfiniteEnergy) {
    WinToMain();
    EnterLevelFromMain();
    WinToMain();
    EnterLevelFromMain();
    ASSERT_EQ(level()->CurrentLevelIndex(), 3);
    WinToMain(true);
    auto* buff = BuffController::Existing(w);
    ASSERT_TRUE(buff && buff->PowerBuff);
    ASSERT_TRUE(UntilOpen("UIInfinitePower", 2));
    Click("UIInfinitePower/nextBtn");
    ASSERT_TRUE(Until(3, [this] { return !IsOpen("UIInfinitePower"); }));
    EXPECT_TRUE(buff->UsePowerBuff);
    Advance(1);
    json main = State()["screens"]["main"];
    EXPECT_EQ(main["hearts"], "∞");
    EXPECT_EQ(main["fullHeart"], true);
    EXPECT_EQ(main["powerPlus"], false);
}

TEST_F(BootedBetweenLevels, TheGoldOfferPaysAfterItsVideo) {
    WinToMain();
    int gold = economy()->GetGoldNum();
    Click("UIMain/basePanel/basicsTopModel/goldDisplay/getGoldBtn");
    ASSERT_TRUE(IsOpen("UINotEnoughGold"));
    EXPECT_EQ(State()["screens"]["main"]["getGold"], false);
    Click("UINotEnoughGold/hintPanel/videoBtn");
    EXPECT_EQ(State()["ads"]["rewardType"], 1);
    ASSERT_TRUE(Until(40, [this] { return !IsOpen("UINotEnoughGold"); }));
    EXPECT_EQ(economy()->GetGoldNum(), gold + GameConfig().rewardGold);
    json main = State()["screens"]["main"];
    EXPECT_EQ(main["gold"], std::to_string(gold + GameConfig().rewardGold));
    EXPECT_EQ(main["getGold"], true);
}

// What a new player does in the first hour: two wins, an upgrade, the second restaurant, a
// win there, and the way back.
TEST_F(BootedBetweenLevels, TwoWinsAnUpgradeTheSecondRestaurantAndAWinThere) {
    WinToMain();
    // One level in: the next restaurant is near; its notice flies into the icon.
    EXPECT_EQ(State()["screens"]["main"]["nextRt"]["text"], "1/2");
    EnterLevelFromMain();
    WinToMain(true);
    ASSERT_TRUE(user()->restaurantPro().count(1)) << "two levels open the second restaurant";
    EXPECT_TRUE(IsOpen("RtNewTipsUI"));
    EXPECT_EQ(State()["screens"]["main"]["red"]["restaurant"], true);
    Click("RtNewTipsUI/Panel/CloseBtn");
    ASSERT_TRUE(Until(2, [this] { return CanClick(kLevelUpBtn); }));

    economy()->AddGold(1000);
    OpenUpgradeScreen();
    const json cards = State()["screens"]["levelUp"]["cards"];
    json bought;
    for (const auto& c : cards)
        if (c["payButton"] == true) {
            bought = c;
            break;
        }
    ASSERT_FALSE(bought.is_null()) << cards.dump();
    Click(bought["path"].get<std::string>() + "/UnLockPanel/Btn");
    EXPECT_EQ(Card(bought["id"])["level"], bought["level"].get<int>() + 1);
    Click("UILevelUp/Panel/CloseBtn");

    ASSERT_TRUE(Until(2, [this] { return CanClick(kRestaurantBtn); }));
    Click(kRestaurantBtn);
    ASSERT_TRUE(UntilOpen("RestaurantUI", 2));
    Advance(0.1);
    // Two levels reach the first progress reward: its box opens when the lid pops.
    const int gold = economy()->GetGoldNum();
    const int boxGold = DataManager::Instance().shopBoxDic.at(1).glod;
    Click("RestaurantUI/Panel/List/Viewport/Content/Rt0/Page/UnLockPanel/BoxBtn");
    EXPECT_EQ(user()->restRawardPro().at(0), 1);
    EXPECT_EQ(economy()->GetGoldNum(), gold + boxGold);
    ASSERT_TRUE(Until(6, [this] { return !UiShown("RestaurantUI/BoxPanel"); }));
    ASSERT_TRUE(Until(2, [this] {
        return !State()["screens"]["buttons"].empty() &&
               CanClick("RestaurantUI/Panel/List/Viewport/Content/Rt1");
    }));
    Click("RestaurantUI/Panel/List/Viewport/Content/Rt1");
    // The list hides into the main screen; the loading screen covers the switch.
    ASSERT_TRUE(UntilOpen("UILoading", 1));
    ASSERT_TRUE(Until(6, [this] { return !IsOpen("UILoading"); }));
    ASSERT_TRUE(IsOpen("UIMain"));
    EXPECT_EQ(user()->Restaurant(), 1);
    EXPECT_EQ(UserData::inst()->NewRtRed(), -1) << "visited";
    EXPECT_EQ(State()["screens"]["main"]["startHand"], true) << "no level started here yet";

    EnterLevelFromMain();
    EXPECT_EQ(level()->CurrentLevelIndex(), 1);
    WinToMain();
    EXPECT_EQ(user()->restaurantPro().at(1), 1);
    EXPECT_EQ(State()["screens"]["main"]["startHand"], false);
    EXPECT_EQ(State()["screens"]["main"]["level"], "2");

    Click(kRestaurantBtn);
    ASSERT_TRUE(UntilOpen("RestaurantUI", 2));
    Advance(0.1);
    Click("RestaurantUI/Panel/List/Viewport/Content/Rt0");
    ASSERT_TRUE(UntilOpen("UILoading", 1));
    ASSERT_TRUE(Until(6, [this] { return !IsOpen("UILoading"); }));
    EXPECT_EQ(user()->Restaurant(), 0);
    EXPECT_EQ(State()["screens"]["main"]["level"], "3");
}

// The control interface's level command takes the player's way: the start button's energy
// check, the loading screen, then the HUD.
TEST_F(BootedBetweenLevels, TheLevelCommandEntersThroughTheStartButton) {
    WinToMain();
    json r = Command({{"cmd", "level"}, {"index", 1}});
    ASSERT_EQ(r["ok"], true) << r.dump();
    EXPECT_EQ(r["loading"], true);
    EXPECT_TRUE(IsOpen("UILoading"));
    EXPECT_FALSE(IsOpen("UIMain"));
    EXPECT_EQ(level()->CurrentLevelIndex(), 1) << "a replay of level 1";
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    EXPECT_TRUE(IsOpen("UIGame"));

    Click("UIGame/TopBar/btnPause");
    Click("UIGame/PausePanel/Panel/btnQuit");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    ASSERT_TRUE(Until(6, [this] { return CanClick(kStart); }));
    while (economy()->GetHeartNum() > 0) economy()->PhysicalPowerReduce(1);
    r = Command({{"cmd", "level"}, {"index", 2}});
    EXPECT_EQ(r["loading"], false);
    EXPECT_TRUE(IsOpen("UINotEnougtPower"));
    EXPECT_EQ(level()->GameState(), EGameState::Start);
}

// Short of gold on the upgrade screen: the gold bar stays above it, its offer pays by video and
// the cards take the new total at once.
TEST_F(BootedBetweenLevels, TheGoldOfferOverTheUpgradeScreenRefreshesTheCards) {
    WinToMain();
    economy()->AddGold(-economy()->GetGoldNum());
    OpenUpgradeScreen();
    json card = Card(7);
    ASSERT_EQ(card["unlocked"], true);
    EXPECT_EQ(card["payButton"], false);
    EXPECT_EQ(card["videoButton"], true);
    Click("UIMain/basePanel/basicsTopModel/goldDisplay/getGoldBtn");
    ASSERT_TRUE(IsOpen("UINotEnoughGold"));
    Click("UINotEnoughGold/hintPanel/videoBtn");
    ASSERT_TRUE(Until(40, [this] { return !IsOpen("UINotEnoughGold"); }));
    EXPECT_EQ(economy()->GetGoldNum(), GameConfig().rewardGold);
    EXPECT_TRUE(IsOpen("UILevelUp"));
    card = Card(7);
    EXPECT_EQ(card["payButton"], true);
    EXPECT_EQ(card["videoButton"], false);
    EXPECT_EQ(card["red"], true);
}

// From level 3 on the win offers the doubling video; the keys of the win open the level box,
// which pays when its lid pops, and the next level follows.
TEST_F(BootedBetweenLevels, WinWatchTheDoublingVideoOpenTheBoxAndMoveOn) {
    WinToMain();
    EnterLevelFromMain();
    WinToMain();
    EnterLevelFromMain();
    ASSERT_EQ(level()->CurrentLevelIndex(), 3);
    const BoxData& box = DataManager::Instance().levelBoxDic.at(1);
    economy()->RefreshLevelKey(box.consumeNum - 2 - economy()->GetLevelBoxKey());
    const int gold = economy()->GetGoldNum();
    const int won = static_cast<int>(level()->_targetGold);
    WinLevel();
    ASSERT_TRUE(Until(8, [this] { return CanClick("UIFinish/SuccessPanel/btnVideo"); }));
    EXPECT_EQ(State()["finish"]["reward"], std::to_string(won * 2));
    Click("UIFinish/SuccessPanel/btnVideo");
    EXPECT_EQ(State()["ads"]["rewardType"], 3);
    ASSERT_TRUE(Until(40, [this] { return CanClick("UIFinish/SuccessPanel/btnVideoContinue"); }));
    EXPECT_EQ(economy()->GetGoldNum(), gold + 2 * won);
    Click("UIFinish/SuccessPanel/btnVideoContinue");
    ASSERT_TRUE(Until(6, [this] { return State()["finish"]["boxOpening"] == true; }));
    auto* anim =
        eng::FindUi(w, "UIFinish/RewardPanel/animBox")->GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(anim && anim->valid());
    EXPECT_EQ(anim->CurrentAnimationName(0), "animation1");
    ASSERT_TRUE(UntilOpen("UIMain", 20));
    EXPECT_EQ(economy()->GetGoldNum(), gold + 2 * won + box.rewardGold.at(0));
    EXPECT_EQ(economy()->GetLevelBoxKey(), 0);
    EXPECT_EQ(State()["screens"]["main"]["level"], "4");
}

// A level's extra conditions show on the HUD; their hint buttons explain them in a bubble.
TEST_F(BootedBetweenLevels, TheHudExplainsTheExtraConditions) {
    WinToMain();
    EnterLevelFromMain();
    json hud = State()["hud"];
    EXPECT_EQ(hud["panels"]["Condition1"], true);
    EXPECT_EQ(hud["panels"]["Condition2"], true);
    EXPECT_FALSE(CanClick("UIGame/BottomBar/Conditions/btnHint2"));
    ASSERT_TRUE(CanClick("UIGame/BottomBar/Conditions/btnHint3"));
    Click("UIGame/BottomBar/Conditions/btnHint3");
    auto* hint = FindScreen<UIGame>(w)->node().GetComponentInChildren<BoxHintCtrl>(true);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsShowing());
    auto* loc = GPLocalizeMgr::Existing(w);
    ASSERT_NE(loc, nullptr);
    ASSERT_TRUE(hint->textPanel);
    EXPECT_EQ(hint->textPanel->text, loc->GetLocalizedValue("27"));
    ASSERT_TRUE(Until(4, [hint] { return !hint->IsShowing(); })) << "it closes itself";
}

}  // namespace
}  // namespace ct::testing
