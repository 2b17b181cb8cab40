// The kitchen upgrade screen: which cards the unlocked stations open, paying, the video
// upgrade, the top level, the recommendation and the red points.
#include <gtest/gtest.h>

#include <climits>

#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/ScreenHooks.h"
#include "game/screens/UIController.h"
#include "game/screens/UILevelUp.h"
#include "game/screens/UpgradeScreenTestSupport.h"
#include "game/services/RewardPayouts.h"
#include "game/stations/CraftingName.h"

namespace ct::testing {
namespace {

using CN = CraftingName;

// Builds a station whose lists are read by level. Price entry 0 pays for going from level 1 to 2
// and entry 1 from 2 to 3, so maxLevel 3 needs two prices; a price of 0 leaves that currency out.
// The make times begin at level 1: 8, then 6, then 4 at level 3. Foods of {-1} give a card without
// food, a real id such as 701 gives a food card.
CraftingTableData Station(int id, int maxLevel, std::vector<int> gold, std::vector<int> dia,
                          std::vector<int> foods = {-1}) {
    CraftingTableData d;
    d.id = id;
    d.name = "st" + std::to_string(id);
    d.maxLevel = maxLevel;
    d.upGoldAry = std::move(gold);
    d.upDiamondsAry = std::move(dia);
    d.makeTimeAry = {8, 6, 4, 3};
    d.foodIdAry = std::move(foods);
    d.iconName = "icon" + std::to_string(id);
    return d;
}

// Opens the upgrade screen for a player with 500 gold and 3 diamonds; the balances checked in the
// tests are worked out from these and the prices in SetUp.
class LevelUpScreen : public UpgradeScreenTest {
  protected:
    void SetUp() override {
        BootScreens([](tbl_user& u) {
            u.set_gold(500);
            u.set_diamond(3);
        });
        auto& t = DataManager::Instance().craftingTableDic;
        t.clear();
        t[1] = Station(1, 3, {0, 50}, {2, 0});  // diamonds only at first
        t[2] = Station(2, 3, {400, 900}, {0, 0});
        t[3] = Station(3, 2, {120}, {0});
        t[4] = Station(4, 2, {60}, {0});
        t[5] = Station(5, 2, {60}, {0});
        t[6] = Station(6, 2, {300}, {1});
        t[7] = Station(7, 3, {80, 90}, {0, 1}, {701});
        t[11] = Station(11, 2, {30}, {0}, {1101});
        for (int id : {14, 15, 16, 18, 19, 25}) t[id] = Station(id, 2, {10}, {0});
        t[17] = Station(17, 2, {10}, {0});
        // The values of the food, read by its own level: at level 2 its card shows the step from 7
        // to 9.
        DataManager::Instance().foodDic[701] = FoodData{701, {5, 7, 9, 11}, ""};
        auto& lv = user().CraftingLv();
        lv.clear();
        for (auto& [id, d] : t) lv[id] = 1;
        user().FoodsLv()[701] = 1;
        auto& loc = GPLocalizeMgr::Instance()->localizedText;
        // Template for the tip on a card, filled with the present and the next value, as in 8->6.
        loc["203"] = "{0}->{1}";
        loc["200"] = "time";
    }
    // The unlock map has to be in place before InitHelpData, which works out the open cards from
    // it, and Show comes after both. The 45 steps let the panel finish its slide before a test
    // clicks or drags.
    void Open(std::map<int, bool> unlocks) {
        user().CarftingUnlock() = std::move(unlocks);
        screenNode = Spawn("ui/UILevelUp");
        ASSERT_TRUE(screenNode);
        screen = screenNode->GetComponent<UILevelUp>();
        screen->InitHelpData();
        screen->Show();
        for (int i = 0; i < 45; ++i) world().Step();  // the slide-in
    }
    // Moves one touch from a to b in ten equal steps, a frame each, so the strip sees a drag and
    // not a jump. The 90 frames after the release let it come to rest before the tab is read.
    void Drag(eng::Vec2 a, eng::Vec2 b) {
        auto& in = world().System<eng::Input>();
        in.TouchDown(1, a);
        world().Step();
        for (int i = 1; i <= 10; ++i) {
            in.TouchMove(1, eng::Vec2::Lerp(a, b, i / 10.0f));
            world().Step();
        }
        in.TouchUp(1, b);
        for (int i = 0; i < 90; ++i) world().Step();
    }
    // Scrolls the strip so the card leads the view.
    void Reveal(int id) {
        auto* content = eng::RectOf(screen->scrollViewContent.get());
        // Shifts the content left by the position of the card, less 200: a card at x = 1000 puts
        // the content at -800. The height stays as it was.
        content->SetAnchoredPosition(
            {-Item(id)->node().localPosition.x + 200, content->anchoredPosition().y});
        world().Step();
    }
    std::string Card(int id) {
        return "Canvas/UILevelUp/Panel/Scroll View/Viewport/Content/Item_" + std::to_string(id);
    }
    LeveUpItem* Item(int id) { return screen->GetItem(id); }

    eng::Node* screenNode = nullptr;
    UILevelUp* screen = nullptr;
};

TEST_F(LevelUpScreen, UnlockedStationsOpenTheirCardsAndCompanions) {
    struct Case {
        CN station;
        std::vector<int> open;
    } cases[] = {
        {CN::YinLiao_KeLe, {3, 11}}, {CN::Qie_ShengCai, {4, 5}}, {CN::YinLiao_XiGuaZhi, {14, 18}},
        {CN::NaiCha, {15, 19}},      {CN::Qie_CaoMei, {25, 16}}, {CN::TuoPan1, {6}},
        {CN::TuoPan1_2, {17}},       {CN::RouBing, {7}},
    };
    Open({});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.station));
        // Emptied so that no card of the previous case is left. LuZao1 is then entered as false,
        // and its card 1 must stay shut: an entry in the unlock map is not enough, its value
        // counts.
        screen->craftingUnLock.clear();
        user().CarftingUnlock() = {{static_cast<int>(c.station), true},
                                   {static_cast<int>(CN::LuZao1), false}};
        screen->SetUnlock();
        std::vector<int> open;
        for (auto& [id, on] : screen->craftingUnLock)
            if (on) open.push_back(id);
        std::vector<int> want = c.open;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(open, want);
    }
}

TEST_F(LevelUpScreen, CardsFollowTheTableTrayAndFoodKindsAndTheRestaurant) {
    Open({{static_cast<int>(CN::LuZao1), true}});
    ASSERT_EQ(screen->itemtList.size(), 15u);
    // GetSpaceIndex and GetFoodsIndex give the first card of their kind: 6 comes before 17, and 7
    // before 11.
    EXPECT_EQ(screen->GetSpaceIndex()->id, 6);
    EXPECT_EQ(Item(17)->itemType, ItemType::Space);
    EXPECT_EQ(screen->GetFoodsIndex()->id, 7);
    EXPECT_EQ(screen->itemtList.back()->id, 11);  // foods after every station
    EXPECT_TRUE(Shown(Card(1)));
    EXPECT_FALSE(Shown(Card(14)));  // second restaurant
    // A locked card shows its picture and no level text.
    EXPECT_TRUE(Shown(Card(7) + "/LockPanel"));
    EXPECT_FALSE(Shown(Card(7) + "/UnLockPanel"));
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(7) + "/LockPanel/LockIcon")), "icon7_1");
    EXPECT_EQ(upui::TextOf(world().Find(Card(7) + "/LockPanel/LeveText")), "");
    // The largest int keeps a locked card from winning the search for the cheapest upgrade.
    EXPECT_EQ(Item(7)->GetPirce(), INT_MAX);
}

TEST_F(LevelUpScreen, PayingWithGoldAndDiamondsRaisesTheLevelAndTakesThePrice) {
    Open({{static_cast<int>(CN::LuZao1), true}, {static_cast<int>(CN::RouBing), true}});
    // Card 1 costs only diamonds first: the one-currency face with the diamond icon.
    EXPECT_TRUE(Shown(Card(1) + "/UnLockPanel/Btn/OnePanel"));
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(1) + "/UnLockPanel/Btn/OnePanel/OneIcon")),
              "zuanshi");
    EXPECT_EQ(upui::TextOf(world().Find(Card(1) + "/UnLockPanel/Btn/OnePanel/OneText")), "2");
    EXPECT_EQ(upui::TextOf(world().Find(Card(1) + "/UnLockPanel/TipMsgText")), "8->6");
    ASSERT_TRUE(Click(Card(1) + "/UnLockPanel/Btn"));
    EXPECT_EQ(user().CraftingLv().at(1), 2);
    EXPECT_EQ(user().diamond(), 1);
    EXPECT_EQ(user().gold(), 500);
    // The pips count the upgrades made, not the level: at level 2 the first is lit and the second
    // is not.
    EXPECT_TRUE(world().Find(Card(1) + "/UnLockPanel/UpBlocks/Pip0/Image")->activeSelf());
    EXPECT_FALSE(world().Find(Card(1) + "/UnLockPanel/UpBlocks/Pip1/Image")->activeSelf());
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(1) + "/UnLockPanel/Icon")), "icon1_2");
    // Card 7 (a food) costs gold and diamonds at its second level: both prices.
    Reveal(7);
    // Costs 80, so 500 goes down to 420. A food card raises the level kept in FoodsLv under 701.
    // Its next step costs 90 gold and 1 diamond, which switches the button to the face with two
    // prices.
    ASSERT_TRUE(Click(Card(7) + "/UnLockPanel/Btn"));
    EXPECT_EQ(user().gold(), 420);
    EXPECT_EQ(user().FoodsLv().at(701), 2);
    EXPECT_TRUE(Shown(Card(7) + "/UnLockPanel/Btn/TwoPanel"));
    EXPECT_EQ(upui::TextOf(world().Find(Card(7) + "/UnLockPanel/Btn/TwoPanel/GlodText")), "90");
    EXPECT_EQ(upui::TextOf(world().Find(Card(7) + "/UnLockPanel/TipMsgText")), "7->9");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ui_upgrade"), sounds.end());
}

TEST_F(LevelUpScreen, ShortCurrenciesOfferTheVideoAndAStillShownButtonOpensTheOffer) {
    Open({{static_cast<int>(CN::luZao2), true}, {static_cast<int>(CN::TuoPan1), true}});
    auto* economy = NumericalValueManager::Instance();
    // The currencies drop while the tray card still shows its pay button (300 gold, 1 diamond).
    EXPECT_TRUE(Shown(Card(6) + "/UnLockPanel/Btn"));
    // Leaves 3 - 3 = 0 diamonds without refreshing the cards, so the pay button is still there.
    // The click therefore has to check the balance itself: it takes nothing and opens the offer
    // for the currency that is short.
    economy->RefreshDiamond(-3);
    ASSERT_TRUE(Click(Card(6) + "/UnLockPanel/Btn"));
    EXPECT_EQ(offers, std::vector<std::string>{"diamond:1"});
    economy->RefreshDiamond(5);
    // Leaves 100 gold against a price of 300, with diamonds enough this time, so the offer changes
    // to gold.
    economy->AddGold(-400);
    ASSERT_TRUE(Click(Card(6) + "/UnLockPanel/Btn"));
    EXPECT_EQ(offers.back(), "gold:1");
    EXPECT_EQ(user().CraftingLv().at(6), 1);
    EXPECT_EQ(sounds.back(), "ui_click3");
    // 400 gold for card 2: paid; its next level (900) is out of reach, so the video shows.
    economy->AddGold(300);
    // 100 + 300 = 400 is exactly the price of card 2: a balance equal to the price is enough.
    ASSERT_TRUE(Click(Card(2) + "/UnLockPanel/Btn"));
    EXPECT_EQ(user().gold(), 0);
    EXPECT_FALSE(Shown(Card(2) + "/UnLockPanel/Btn"));
    ASSERT_TRUE(Shown(Card(2) + "/UnLockPanel/RewardBtn"));
    // A purchase refreshes the other cards too: with 0 gold, card 6 loses its pay button.
    EXPECT_FALSE(Shown(Card(6) + "/UnLockPanel/Btn"));

    // The video: nothing until it completes, then one level without taking currency.
    int gold = user().gold();
    ASSERT_TRUE(Click(Card(2) + "/UnLockPanel/RewardBtn"));
    // The click only marks an upgrade as pending in rewardUpgradeEvent. Paying out the Upgrade
    // reward runs it, which raises the level and clears the mark.
    EXPECT_EQ(user().CraftingLv().at(2), 2);
    EXPECT_TRUE(screen->rewardUpgradeEvent);
    EXPECT_TRUE(RewardPayouts::Of(world()).Pay(static_cast<int>(RewardTypeEnum::Upgrade)));
    EXPECT_EQ(user().CraftingLv().at(2), 3);
    EXPECT_EQ(user().gold(), gold);
    EXPECT_FALSE(screen->rewardUpgradeEvent);
    // The top level: no buttons, no price, no red point, no badge.
    EXPECT_FALSE(Shown(Card(2) + "/UnLockPanel/Btn"));
    EXPECT_FALSE(Shown(Card(2) + "/UnLockPanel/RewardBtn"));
    // The top level has no next value, so the tip shows the present time alone, the third entry of
    // the list.
    EXPECT_EQ(upui::TextOf(world().Find(Card(2) + "/UnLockPanel/TipMsgText")), "4s");
    EXPECT_EQ(Item(2)->GetPirce(), INT_MAX);
    EXPECT_FALSE(Item(2)->GetRedShow());
    // Called directly because the button is hidden; even then the level must not pass maxLevel.
    Item(2)->BtnEvent();
    EXPECT_EQ(user().CraftingLv().at(2), 3);
}

TEST_F(LevelUpScreen, UpgradesOfCardsThreeSixAndSeventeenBringTheirStations) {
    Open({{static_cast<int>(CN::YinLiao_KeLe), true}, {static_cast<int>(CN::TuoPan1), true}});
    // A reference to the live map, so the upgrades below show up in it. The new stations are
    // absent at first rather than false, hence count before the upgrade and at after it.
    auto& unlock = user().CarftingUnlock();
    EXPECT_FALSE(unlock.count(static_cast<int>(CN::YinLiao_ChengZhi)));
    EXPECT_FALSE(unlock.count(static_cast<int>(CN::TuoPan2)));
    ASSERT_TRUE(Click(Card(3) + "/UnLockPanel/Btn"));
    EXPECT_TRUE(unlock.at(static_cast<int>(CN::YinLiao_ChengZhi)));
    // Card 3 was paid for, while 6 and 17 go through the reward callback: both ways of upgrading
    // must bring the station.
    screen->GetItem(6)->RewardCallBack();
    EXPECT_TRUE(unlock.at(static_cast<int>(CN::TuoPan2)));
    EXPECT_FALSE(unlock.count(static_cast<int>(CN::TuoPan2_2)));
    screen->GetItem(17)->RewardCallBack();
    EXPECT_TRUE(unlock.at(static_cast<int>(CN::TuoPan2_2)));
    EXPECT_TRUE(user().needsave());
}

TEST_F(LevelUpScreen, TheCheapestOpenUpgradeIsRecommendedAndAffordableCardsAreRed) {
    Open({{static_cast<int>(CN::LuZao1), true},
          {static_cast<int>(CN::XiangChang), true},
          {static_cast<int>(CN::Qie_ShengCai), true}});
    // Open cards: 1 (0 gold, 2 diamonds), 4 and 5 (60 gold each); the sausage station's card 8
    // is not in this table.
    EXPECT_TRUE(Shown(Card(1) + "/RecommendImage"));
    // Card 1 is ahead of the 60-gold cards in both of its steps: it asks for no gold at first and
    // for 50 at level 2.
    EXPECT_FALSE(Shown(Card(4) + "/RecommendImage"));
    EXPECT_TRUE(Shown(Card(1) + "/TipIcon"));
    EXPECT_TRUE(Shown(Card(4) + "/TipIcon"));
    EXPECT_FALSE(Shown(Card(7) + "/TipIcon"));  // locked
    EXPECT_TRUE(mainUpgradeRed);
    // The selected stations tab shows no red point; the others light only for their cards.
    EXPECT_FALSE(Shown("Canvas/UILevelUp/Panel/Bottom/KitchenwareBtn/Red"));
    EXPECT_FALSE(Shown("Canvas/UILevelUp/Panel/Bottom/FoodsBtn/Red"));
    ASSERT_TRUE(Click(Card(1) + "/UnLockPanel/Btn"));
    EXPECT_EQ(Item(1)->GetPirce(), 50);
    EXPECT_TRUE(Shown(Card(1) + "/RecommendImage"));  // 50 < 60
    // Written past the screen, so Refresh has to follow. At level 3 card 1 is at its top and its
    // price becomes INT_MAX, which leaves cards 4 and 5; on a tie the earlier card wins.
    user().CraftingLv()[1] = 3;
    screen->Refresh();
    EXPECT_FALSE(Shown(Card(1) + "/RecommendImage"));
    EXPECT_TRUE(Shown(Card(4) + "/RecommendImage"));  // the first of the two at 60
    EXPECT_FALSE(Shown(Card(5) + "/RecommendImage"));
    EXPECT_FALSE(Shown(Card(1) + "/TipIcon"));
    // Without gold no card is red, and the tab of a red card lights when not selected.
    NumericalValueManager::Instance()->AddGold(-10000);
    screen->Refresh();
    EXPECT_FALSE(screen->AnyRed());
    EXPECT_FALSE(Shown(Card(4) + "/TipIcon"));
    // Taking 10000 from a player with 500 must not leave a deep debt: these 100 have to be enough
    // for a 60-gold card, or the tab below would stay dark.
    NumericalValueManager::Instance()->AddGold(100);
    // The stations tab must lose the selection first, since a selected tab shows no red point.
    screen->SelectTab(ItemType::Foods, false);
    screen->ShowRed();
    EXPECT_TRUE(Shown("Canvas/UILevelUp/Panel/Bottom/KitchenwareBtn/Red"));
}

TEST_F(LevelUpScreen, TabsAndCloseAreClickable) {
    Open({});
    ASSERT_TRUE(Click("Canvas/UILevelUp/Panel/Bottom/FoodsBtn"));
    EXPECT_EQ(screen->type, ItemType::Foods);
    EXPECT_TRUE(Shown("Canvas/UILevelUp/Panel/Bottom/FoodsBtn/True"));
    EXPECT_FALSE(Shown("Canvas/UILevelUp/Panel/Bottom/KitchenwareBtn/True"));
    ASSERT_TRUE(Click("Canvas/UILevelUp/Panel/Bottom/SpaceBtn"));
    EXPECT_EQ(screen->type, ItemType::Space);
    // The scroll started by the tab moves cards through the view just as a drag does, yet it must
    // not switch the tab.
    for (int i = 0; i < 20; ++i) world().Step();  // its scroll ends on the same tab
    EXPECT_EQ(screen->type, ItemType::Space);
    // Dragging the strip picks the tab of the cards in view, without a sound.
    sounds.clear();
    // Dragging left leads to the foods at the end of the strip, dragging right back to the
    // stations at its start.
    Drag({1500, 540}, {300, 540});
    EXPECT_EQ(screen->type, ItemType::Foods);
    Drag({300, 540}, {1700, 540});
    EXPECT_EQ(screen->type, ItemType::Crafting);
    EXPECT_TRUE(sounds.empty());
    ASSERT_TRUE(Click("Canvas/UILevelUp/Panel/CloseBtn"));
    EXPECT_FALSE(screenNode->activeSelf());
    EXPECT_EQ(mainShown, 1);
}

TEST_F(LevelUpScreen, StartUpComputesRedPointsBeforeTheScreenEverOpens) {
    // Open is not used here because it calls Show, and the red points have to be known without
    // that.
    user().CarftingUnlock() = {{static_cast<int>(CN::LuZao1), true}};
    auto* controller = canvas->AddComponent<UIController>();
    controller->InitSingleTon();  // as start-up registers it
    screenNode = Spawn("ui/UILevelUp");
    screenNode->SetActive(false);
    // Has to run after the spawn, as it looks for screens that already exist; it must find an
    // inactive one too.
    controller->FindScreens();
    ASSERT_EQ(controller->_uiLevelUp.get(), screenNode->GetComponent<UILevelUp>());
    ScreenHooks::inst().InitHelpData();
    screen = controller->_uiLevelUp.get();
    EXPECT_FALSE(screenNode->activeSelf());
    EXPECT_TRUE(mainUpgradeRed);
    EXPECT_TRUE(screen->craftingUnLock.at(1));
    EXPECT_TRUE(Item(1)->GetRedShow());
    // The 500 gold would cover its price of 400, so only the missing unlock keeps this card from
    // being red.
    EXPECT_FALSE(Item(2)->GetRedShow());  // locked
}

}  // namespace
}  // namespace ct::testing
