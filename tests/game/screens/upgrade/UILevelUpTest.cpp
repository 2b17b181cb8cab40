// The kitchen upgrade screen: which cards the unlocked stations open, paying, the video
// upgrade, the top level, the recommendation and the red points.
#include <gtest/gtest.h>

#include <climits>

#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/ui/ScrollRect.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/UIController.h"
#include "game/screens/UpgradeScreenTestSupport.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/screens/upgrade/UILevelUp.h"
#include "game/services/RewardPayouts.h"
#include "game/stations/CraftingName.h"

namespace ct::testing {
namespace {

using CN = CraftingName;

// A file that cannot be read comes back as an empty string, so this helper reports nothing itself;
// SetUp asserts on what the table readers return for the text.
std::string ShippedTable(const std::string& name) {
    auto text = eng::File::ReadAll(std::string(CT_SOURCE_DIR) + "/content/tables/" + name);
    return text ? *text : std::string();
}

// Boots the upgrade screen on the shipped tables. A test calls Open first, or fills screenNode and
// screen by hand as the start-up test does, because Item and Reveal go through the screen pointer.
class LevelUpScreen : public UpgradeScreenTest {
  protected:
    // The cards of the shipped station and food tables, every station at level 1.
    void SetUp() override {
        // The expected balances are worked out from these two amounts, such as 1000 minus the
        // first gold price, so changing them changes what the tests can afford.
        BootScreens([](tbl_user& u) {
            u.set_gold(1000);
            u.set_diamond(5);
        });
        auto& dm = DataManager::Instance();
        // Both dictionaries are emptied before reading, so rows they already held cannot mix with
        // the shipped ones and upset the card count or the search for the cheapest card.
        dm.craftingTableDic.clear();
        dm.foodDic.clear();
        ASSERT_TRUE(dm.ReadCraftingTableJson(ShippedTable("cr.json")));
        ASSERT_TRUE(dm.ReadFoodJson(ShippedTable("food.json")));
        auto& lv = user().CraftingLv();
        lv.clear();
        for (auto& [id, d] : dm.craftingTableDic) lv[id] = 1;
        auto& foods = user().FoodsLv();
        foods.clear();
        // Only a food with more than one price gets a level, since a single price leaves nothing
        // to rise to.
        for (auto& [id, f] : dm.foodDic)
            if (f.priceAry.size() > 1) foods[id] = 1;
        auto& loc = GPLocalizeMgr::Instance()->localizedText;
        // With this pattern the tip on a card reads as two values joined by an arrow, the form the
        // tests build by hand from the tables.
        loc["203"] = "{0}->{1}";
        loc["200"] = "time";
    }
    // Returns a reference into the live table, so a price edited there by a test is also what this
    // reads. An unknown id throws.
    const CraftingTableData& Record(int id) {
        return DataManager::Instance().craftingTableDic.at(id);
    }
    // Levels count from 1 and the price array from 0, so level 2 reads priceAry[1]; a level beyond
    // the array throws.
    int FoodPrice(int food, int level) {
        return DataManager::Instance().foodDic.at(food).priceAry.at(level - 1);
    }
    // The given unlocks replace the user's whole map before the screen is spawned and set up, so
    // the first drawing of the cards already follows them. A station left out of the map counts as
    // locked.
    void Open(std::map<int, bool> unlocks) {
        user().CarftingUnlock() = std::move(unlocks);
        screenNode = Spawn("ui/UILevelUp");
        ASSERT_TRUE(screenNode);
        screen = screenNode->GetComponent<UILevelUp>();
        screen->InitHelpData();
        screen->Show();
        for (int i = 0; i < 45; ++i) world().Step();  // the slide-in
    }
    // Moves one finger in ten even steps with a frame after each, so the strip sees a drag and not
    // a jump: from x 1500 to 300 it goes 120 pixels a frame. The 90 frames after the release let
    // the strip come to rest before the test reads the tab.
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
        // Moves the content by minus the card's own x plus 200: a card at local x 1500 puts the
        // content at -1300, which leaves the card at 200. The height is kept, and the one frame
        // afterwards lets the move take effect before a click.
        auto* content = eng::RectOf(screen->scrollViewContent.get());
        content->SetAnchoredPosition(
            {-Item(id)->node().localPosition.x + 200, content->anchoredPosition().y});
        world().Step();
    }
    std::string Card(int id) {
        return "Canvas/UILevelUp/Panel/Scroll View/Viewport/Content/Item_" + std::to_string(id);
    }
    std::string Text(int id, const std::string& child) {
        return upui::TextOf(world().Find(Card(id) + "/" + child));
    }
    LeveUpItem* Item(int id) { return screen->GetItem(id); }

    // Null until Open or the start-up test sets them; a test that skips both must not use the
    // helpers that read screen.
    eng::Node* screenNode = nullptr;
    UILevelUp* screen = nullptr;
};

TEST_F(LevelUpScreen, UnlockedStationsOpenTheirCardsAndCompanions) {
    // Each case pairs one station with the ids of the cards it must open. They may be listed in
    // any order, as they are sorted before the comparison: 25, 16 becomes 16, 25.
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
        // Emptied for each case, so a card opened by the case before cannot be counted for this
        // one.
        screen->craftingUnLock.clear();
        // The second entry is present but false. It shows that a station merely listed in the map
        // opens nothing; otherwise card 1 would turn up in each result.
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
    // There is one card per table row, whatever the restaurant; a card of the other restaurant
    // exists but is hidden, as card 14 shows below.
    ASSERT_EQ(screen->itemtList.size(), DataManager::Instance().craftingTableDic.size());
    EXPECT_EQ(screen->GetSpaceIndex()->id, 6);
    EXPECT_EQ(Item(17)->itemType, ItemType::Space);
    EXPECT_EQ(Item(1)->itemType, ItemType::Crafting);
    EXPECT_EQ(Item(7)->itemType, ItemType::Foods);
    // Foods after every station and tray.
    bool food = false;
    // Once the first food has been met, each later card must be a food too: station, tray, food
    // passes, while food, tray fails at the tray.
    for (auto& c : screen->itemtList) {
        if (c->itemType == ItemType::Foods) food = true;
        EXPECT_TRUE(!food || c->itemType == ItemType::Foods) << c->id;
    }
    EXPECT_TRUE(Shown(Card(1)));
    EXPECT_FALSE(Shown(Card(14)));  // second restaurant
    // A locked card shows its picture; no level of this table opens it, so no level text.
    EXPECT_TRUE(Shown(Card(7) + "/LockPanel"));
    EXPECT_FALSE(Shown(Card(7) + "/UnLockPanel"));
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(7) + "/LockPanel/LockIcon")),
              Record(7).iconName + "_1");
    EXPECT_EQ(Text(7, "LockPanel/LeveText"), "");
    // INT_MAX means there is no price to pay, here because the card is locked and in other tests
    // because it is at its top. No real price can be above it, so such a card cannot look cheaper
    // than one with a price.
    EXPECT_EQ(Item(7)->GetPirce(), INT_MAX);
}

// Every card takes maxLevel upgrades: the griddle its two steps (gold, then gold and
// diamonds), a food its price rises.
TEST_F(LevelUpScreen, EveryStepUpToMaxLevelIsPaidThenTheCardIsAtItsTop) {
    // The first station opens the griddle, card 1, and the second the patty, card 7, which is
    // bought at the end of the test.
    Open({{static_cast<int>(CN::LuZao1), true}, {static_cast<int>(CN::RouBing), true}});
    const CraftingTableData& griddle = Record(1);
    // maxLevel counts steps, not levels: starting at level 1, two steps end at level 3.
    ASSERT_EQ(griddle.maxLevel, 2);
    ASSERT_EQ(griddle.upDiamondsAry.at(0), 0) << "the first step costs gold only";
    ASSERT_GT(griddle.upDiamondsAry.at(1), 0) << "the second costs gold and diamonds";
    // Level 1 is entry 0 of the times, so a card of two steps needs three entries.
    const auto time = [&](int level) { return std::to_string(griddle.makeTimeAry.at(level - 1)); };
    EXPECT_TRUE(Shown(Card(1) + "/UnLockPanel/Btn/OnePanel"));
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(1) + "/UnLockPanel/Btn/OnePanel/OneIcon")), "jinbi");
    EXPECT_EQ(Text(1, "UnLockPanel/Btn/OnePanel/OneText"), std::to_string(griddle.upGoldAry[0]));
    EXPECT_EQ(Text(1, "UnLockPanel/TipMsgText"), time(1) + "->" + time(2));
    ASSERT_TRUE(Click(Card(1) + "/UnLockPanel/Btn"));
    EXPECT_EQ(user().CraftingLv().at(1), 2);
    EXPECT_EQ(user().gold(), 1000 - griddle.upGoldAry[0]);
    EXPECT_EQ(user().diamond(), 5);
    // The pips count paid steps, so level 2 lights Pip0 and level 3 lights Pip1 as well.
    EXPECT_TRUE(world().Find(Card(1) + "/UnLockPanel/UpBlocks/Pip0/Image")->activeSelf());
    EXPECT_FALSE(world().Find(Card(1) + "/UnLockPanel/UpBlocks/Pip1/Image")->activeSelf());
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(1) + "/UnLockPanel/Icon")), griddle.iconName + "_2");

    // The second step: both prices.
    EXPECT_TRUE(Shown(Card(1) + "/UnLockPanel/Btn/TwoPanel"));
    EXPECT_EQ(Text(1, "UnLockPanel/Btn/TwoPanel/GlodText"), std::to_string(griddle.upGoldAry[1]));
    EXPECT_EQ(Text(1, "UnLockPanel/Btn/TwoPanel/DiamondText"),
              std::to_string(griddle.upDiamondsAry[1]));
    EXPECT_EQ(Text(1, "UnLockPanel/TipMsgText"), time(2) + "->" + time(3));
    EXPECT_TRUE(Item(1)->GetRedShow());
    ASSERT_TRUE(Click(Card(1) + "/UnLockPanel/Btn"));
    EXPECT_EQ(user().CraftingLv().at(1), 3);
    const int gold = 1000 - griddle.upGoldAry[0] - griddle.upGoldAry[1];
    EXPECT_EQ(user().gold(), gold);
    EXPECT_EQ(user().diamond(), 5 - griddle.upDiamondsAry[1]);

    // The top: no buttons, no price, no red point; every pip reached, the last time shown.
    EXPECT_FALSE(Shown(Card(1) + "/UnLockPanel/Btn"));
    EXPECT_FALSE(Shown(Card(1) + "/UnLockPanel/RewardBtn"));
    EXPECT_TRUE(world().Find(Card(1) + "/UnLockPanel/UpBlocks/Pip1/Image")->activeSelf());
    EXPECT_EQ(Text(1, "UnLockPanel/TipMsgText"), time(3) + "s");
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(1) + "/UnLockPanel/Icon")), griddle.iconName + "_3");
    EXPECT_EQ(Item(1)->GetPirce(), INT_MAX);
    EXPECT_FALSE(Item(1)->GetRedShow());
    // The button is hidden at the top and cannot be clicked, so its handler is called directly to
    // show that it takes neither a level nor gold there.
    Item(1)->BtnEvent();
    EXPECT_EQ(user().CraftingLv().at(1), 3);
    EXPECT_EQ(user().gold(), gold);

    // A food: its price rises with the card.
    const CraftingTableData& patty = Record(7);
    const int food = patty.foodIdAry.at(0);
    // Foods come after the stations and trays in the strip, so the patty has to be scrolled into
    // view before its button can be clicked.
    Reveal(7);
    EXPECT_EQ(Text(7, "UnLockPanel/TipMsgText"),
              std::to_string(FoodPrice(food, 1)) + "->" + std::to_string(FoodPrice(food, 2)));
    ASSERT_TRUE(Click(Card(7) + "/UnLockPanel/Btn"));
    EXPECT_EQ(user().gold(), gold - patty.upGoldAry[0]);
    // The step raises the level of the food itself as well, and the tip then moves on to the
    // prices of levels 2 and 3.
    EXPECT_EQ(user().FoodsLv().at(food), 2);
    EXPECT_EQ(Text(7, "UnLockPanel/TipMsgText"),
              std::to_string(FoodPrice(food, 2)) + "->" + std::to_string(FoodPrice(food, 3)));
    // Searched for in the whole list, because other sounds may have been recorded around it.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ui_upgrade"), sounds.end());
}

// A step that costs diamonds only shows the one-currency face with the diamond icon.
TEST_F(LevelUpScreen, AStepOfDiamondsOnlyShowsTheDiamondPrice) {
    // The loaded table is changed before Open, so the card is drawn from the new price. SetUp
    // reads the tables again for each test, so the change does not reach the others.
    DataManager::Instance().craftingTableDic.at(1).upGoldAry.at(0) = 0;
    Open({{static_cast<int>(CN::LuZao1), true}});
    EXPECT_TRUE(Shown(Card(1) + "/UnLockPanel/Btn/OnePanel"));
    EXPECT_EQ(upui::SpriteOf(world().Find(Card(1) + "/UnLockPanel/Btn/OnePanel/OneIcon")),
              "zuanshi");
    EXPECT_EQ(Text(1, "UnLockPanel/Btn/OnePanel/OneText"),
              std::to_string(Record(1).upDiamondsAry.at(0)));
}

TEST_F(LevelUpScreen, ShortCurrenciesOfferTheVideoAndAStillShownButtonOpensTheOffer) {
    Open({{static_cast<int>(CN::luZao2), true}, {static_cast<int>(CN::TuoPan1), true}});
    auto* economy = NumericalValueManager::Instance();
    const CraftingTableData& tray = Record(6);
    const CraftingTableData& griddle = Record(2);
    ASSERT_GT(tray.upDiamondsAry.at(0), 0);
    // The currencies drop while the tray card still shows its pay button.
    EXPECT_TRUE(Shown(Card(6) + "/UnLockPanel/Btn"));
    // The call adds a difference, so the target minus the present amount sets the balance. With a
    // price of 3 and 5 in hand it would add -3 and leave 2, one short, and the offer names that
    // missing 1.
    economy->RefreshDiamond(tray.upDiamondsAry[0] - 1 - economy->GetDiamondNum());
    ASSERT_TRUE(Click(Card(6) + "/UnLockPanel/Btn"));
    EXPECT_EQ(offers, std::vector<std::string>{"diamond:1"});
    // Diamonds go back to 5 before gold is set one short, so the second offer can only come from
    // the gold.
    economy->RefreshDiamond(5 - economy->GetDiamondNum());
    economy->AddGold(tray.upGoldAry[0] - 1 - economy->GetGoldNum());
    ASSERT_TRUE(Click(Card(6) + "/UnLockPanel/Btn"));
    EXPECT_EQ(offers.back(), "gold:1");
    EXPECT_EQ(user().CraftingLv().at(6), 1);
    EXPECT_EQ(sounds.back(), "ui_click3");
    // The griddle's first step paid to the last coin; its next is out of reach, so the video
    // shows.
    economy->AddGold(griddle.upGoldAry[0] - economy->GetGoldNum());
    ASSERT_TRUE(Click(Card(2) + "/UnLockPanel/Btn"));
    EXPECT_EQ(user().gold(), 0);
    EXPECT_FALSE(Shown(Card(2) + "/UnLockPanel/Btn"));
    ASSERT_TRUE(Shown(Card(2) + "/UnLockPanel/RewardBtn"));
    // Paying on the griddle redraws the other cards too: the tray's pay button, still shown from
    // before the currencies fell, goes now that there is no gold.
    EXPECT_FALSE(Shown(Card(6) + "/UnLockPanel/Btn"));

    // The video: nothing until it completes, then one level without taking currency.
    ASSERT_TRUE(Click(Card(2) + "/UnLockPanel/RewardBtn"));
    // Level 2 comes from the step paid in gold above. The click on the video only leaves
    // rewardUpgradeEvent waiting; the payout below stands for the finished video, runs the event
    // and clears it.
    EXPECT_EQ(user().CraftingLv().at(2), 2);
    EXPECT_TRUE(screen->rewardUpgradeEvent);
    EXPECT_TRUE(RewardPayouts::Of(world()).Pay(static_cast<int>(RewardTypeEnum::Upgrade)));
    EXPECT_EQ(user().CraftingLv().at(2), 3);
    EXPECT_EQ(user().gold(), 0);
    EXPECT_EQ(user().diamond(), 5);
    EXPECT_FALSE(screen->rewardUpgradeEvent);
    // Level 3 is the griddle's top, so neither button remains, although the player has no gold and
    // the video would be offered for a further step.
    EXPECT_FALSE(Shown(Card(2) + "/UnLockPanel/Btn"));
    EXPECT_FALSE(Shown(Card(2) + "/UnLockPanel/RewardBtn"));
    EXPECT_EQ(Item(2)->GetPirce(), INT_MAX);

    // The tray's one step by video: the second tray opens, and the card is at its top.
    ASSERT_TRUE(Click(Card(6) + "/UnLockPanel/RewardBtn"));
    EXPECT_TRUE(RewardPayouts::Of(world()).Pay(static_cast<int>(RewardTypeEnum::Upgrade)));
    EXPECT_EQ(user().CraftingLv().at(6), 2);
    EXPECT_TRUE(user().CarftingUnlock().at(static_cast<int>(CN::TuoPan2)));
    EXPECT_FALSE(Shown(Card(6) + "/UnLockPanel/Btn"));
    EXPECT_FALSE(Shown(Card(6) + "/UnLockPanel/RewardBtn"));
    EXPECT_EQ(Text(6, "UnLockPanel/TipMsgText"), "2");
}

TEST_F(LevelUpScreen, UpgradesOfCardsThreeSixAndSeventeenBringTheirStations) {
    Open({{static_cast<int>(CN::YinLiao_KeLe), true}, {static_cast<int>(CN::TuoPan1), true}});
    // A reference to the user's own map, so the checks below see each unlock as it happens.
    // Absence is tested with count because at would throw on a missing key.
    auto& unlock = user().CarftingUnlock();
    EXPECT_FALSE(unlock.count(static_cast<int>(CN::YinLiao_ChengZhi)));
    EXPECT_FALSE(unlock.count(static_cast<int>(CN::TuoPan2)));
    ASSERT_TRUE(Click(Card(3) + "/UnLockPanel/Btn"));
    EXPECT_TRUE(unlock.at(static_cast<int>(CN::YinLiao_ChengZhi)));
    // Calls the reward handler directly, which gives the step without a video and without needing
    // the price.
    screen->GetItem(6)->RewardCallBack();
    EXPECT_TRUE(unlock.at(static_cast<int>(CN::TuoPan2)));
    EXPECT_EQ(user().CraftingLv().at(6), 2);
    screen->GetItem(6)->RewardCallBack();
    EXPECT_EQ(user().CraftingLv().at(6), 2) << "the tray has one step";
    EXPECT_FALSE(unlock.count(static_cast<int>(CN::TuoPan2_2)));
    screen->GetItem(17)->RewardCallBack();
    EXPECT_FALSE(unlock.count(static_cast<int>(CN::TuoPan2_2))) << "a card of the other restaurant";
    // The same call on card 17 did nothing above. With the second restaurant current and its first
    // tray unlocked, it now brings the second tray.
    user().set_Restaurant(1);
    unlock[static_cast<int>(CN::TuoPan1_2)] = true;  // the second restaurant's first tray
    screen->GetItem(17)->RewardCallBack();
    EXPECT_TRUE(unlock.at(static_cast<int>(CN::TuoPan2_2)));
    EXPECT_TRUE(user().needsave());
}

TEST_F(LevelUpScreen, TheCheapestOpenUpgradeIsRecommendedAndAffordableCardsAreRed) {
    Open({{static_cast<int>(CN::LuZao1), true},
          {static_cast<int>(CN::RouBing), true},
          {static_cast<int>(CN::MianBao), true},
          {static_cast<int>(CN::Qie_ShengCai), true}});
    // Open cards: the griddle 1, the cutting board 4 with its toppings 5, the patty 7 and the
    // bun 9, whose first steps cost the same and the least.
    const int cheapest = Record(7).upGoldAry.at(0);
    // These checks guard the setup: if the shipped prices changed so that 7 and 9 no longer tied
    // for the lowest, the expectations on the badge would not test a tie.
    ASSERT_EQ(Record(9).upGoldAry.at(0), cheapest);
    for (int id : {1, 4, 5}) ASSERT_GT(Record(id).upGoldAry.at(0), cheapest) << id;
    EXPECT_TRUE(Shown(Card(7) + "/RecommendImage")) << "the first of the two";
    EXPECT_FALSE(Shown(Card(9) + "/RecommendImage"));
    EXPECT_TRUE(Shown(Card(1) + "/TipIcon"));
    EXPECT_TRUE(Shown(Card(4) + "/TipIcon"));
    EXPECT_FALSE(Shown(Card(8) + "/TipIcon"));  // locked
    EXPECT_TRUE(mainUpgradeRed);
    // The selected stations tab shows no red point; the others light only for their cards.
    EXPECT_FALSE(Shown("Canvas/UILevelUp/Panel/Bottom/KitchenwareBtn/Red"));
    EXPECT_TRUE(Shown("Canvas/UILevelUp/Panel/Bottom/FoodsBtn/Red"));
    EXPECT_FALSE(Shown("Canvas/UILevelUp/Panel/Bottom/SpaceBtn/Red"));
    Reveal(7);
    ASSERT_TRUE(Click(Card(7) + "/UnLockPanel/Btn"));
    // The patty now offers its second step, which is no longer the lowest price, so the badge
    // passes to the bun, still at its first.
    EXPECT_FALSE(Shown(Card(7) + "/RecommendImage"));
    EXPECT_TRUE(Shown(Card(9) + "/RecommendImage"));
    // At their tops the two foods have no price: the cheapest station's card takes the badge.
    user().CraftingLv()[7] = 3;
    user().CraftingLv()[9] = 3;
    // The levels were written straight into the user's data, so the cards change only after a
    // refresh.
    screen->Refresh();
    // A strict comparison keeps the earlier id on equal prices, the same rule that gave the badge
    // to 7 over 9.
    int best = 1;
    for (int id : {4, 5})
        if (Record(id).upGoldAry[0] < Record(best).upGoldAry[0]) best = id;
    EXPECT_TRUE(Shown(Card(best) + "/RecommendImage")) << best;
    EXPECT_FALSE(Shown(Card(9) + "/RecommendImage"));
    EXPECT_FALSE(Shown(Card(9) + "/TipIcon"));
    // Without gold no card is red, and the tab of a red card lights when not selected.
    NumericalValueManager::Instance()->AddGold(-100000);
    screen->Refresh();
    EXPECT_FALSE(screen->AnyRed());
    EXPECT_FALSE(Shown(Card(4) + "/TipIcon"));
    // The stations tab can light below only if the removal of 100000 stopped at zero; carried as a
    // debt, it would leave this 1000 unable to cover a price.
    NumericalValueManager::Instance()->AddGold(1000);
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
    // The tab follows the cards in view while the strip moves, so the scroll begun by the click
    // could still change it; the check is repeated once that scroll has had time to end.
    for (int i = 0; i < 20; ++i) world().Step();  // its scroll ends on the same tab
    EXPECT_EQ(screen->type, ItemType::Space);
    // Dragging the strip picks the tab of the cards in view, without a sound.
    sounds.clear();
    // A long drag to the left brings the foods at the end of the strip into view, and the longer
    // one back returns to the stations at its start.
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
    user().CarftingUnlock() = {{static_cast<int>(CN::LuZao1), true}};
    auto* controller = canvas->AddComponent<UIController>();
    controller->InitSingleTon();  // as start-up registers it
    screenNode = Spawn("ui/UILevelUp");
    // Switched off before the controller looks for its screens, so the test also shows that an
    // inactive screen is found and set up.
    screenNode->SetActive(false);
    controller->FindScreens();
    ASSERT_EQ(controller->_uiLevelUp.get(), screenNode->GetComponent<UILevelUp>());
    // Works out the unlocked cards and red points without Show being called. It has to follow
    // FindScreens, which gives the controller its upgrade screen.
    ScreenHooks::inst().InitHelpData();
    // Open was not used here, so the fixture's pointer is set by hand for the calls to Item below.
    screen = controller->_uiLevelUp.get();
    EXPECT_FALSE(screenNode->activeSelf());
    EXPECT_TRUE(mainUpgradeRed);
    EXPECT_TRUE(screen->craftingUnLock.at(1));
    EXPECT_TRUE(Item(1)->GetRedShow());
    EXPECT_FALSE(Item(2)->GetRedShow());  // locked
}

}  // namespace
}  // namespace ct::testing
