// The restaurant list (lock state, progress boxes, switching, the coming-soon card) and the
// new-restaurant notice.
#include <gtest/gtest.h>

#include "engine/ui/RecyclingList.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/save/UserData.h"
#include "game/screens/UpgradeScreenTestSupport.h"
#include "game/screens/lists/RestaurantUI.h"
#include "game/screens/lists/RtNewTipsUI.h"

namespace ct::testing {
namespace {

// Runs the restaurant list and the new-restaurant notice on a small shop table and player save
// made in the fixture. Most tests adjust the save, open the list, click nodes by path, then read
// texts, sprites and the save back; the notice test spawns its own prefab instead. The screen
// reads shared data, so the tables must be filled before it is shown, and a save changed while it
// is open shows only after SetData. The list's nodes are named Rt plus an index from 0.
const std::string kContent = "Canvas/RestaurantUI/Panel/List/Viewport/Content/";

// Starts with restaurant 0 unlocked at a progress of 12 with no box claimed. Restaurant 1 is
// locked because restaurantPro has no entry for it.
class RestaurantScreens : public UpgradeScreenTest {
  protected:
    void SetUp() override {
        BootScreens([](tbl_user& u) {
            u.set_restaurantPro({{0, 12}});
            u.set_restRawardPro({0});
            u.set_Restaurant(0);
        });
        auto& dm = DataManager::Instance();
        // Cleared so that the two shops below are the only ones: the card count and the card
        // indexes in the tests depend on it.
        dm.shopDic.clear();
        // Keyed from 0, as in the starting content.
        dm.shopDic[0] = ShopData{0, 300, 0, 0, {10, 20, 30}, {1, 2, 3}};
        // The two lists pair up by position: a goal of 5 pays box 2. Likewise shop 0 pays boxes 1,
        // 2 and 3 at 10, 20 and 30. The second field, 301, is the key of the name text.
        dm.shopDic[1] = ShopData{1, 301, 25, 20, {5}, {2}};
        // Box 1 holds both rewards, 300 gold and 3 diamonds; box 2 holds only gold and box 3 only
        // diamonds, so a bubble with a missing row can be tested.
        dm.shopBoxDic[1] = ShopBoxData{1, 1, 300, 3, 0, 0};
        dm.shopBoxDic[2] = ShopBoxData{2, 1, 500, 0, 0, 0};
        dm.shopBoxDic[3] = ShopBoxData{3, 1, 0, 9, 0, 0};
        auto& loc = GPLocalizeMgr::Instance()->localizedText;
        loc["301"] = "Tea House";
        loc["435"] = "urged";
        loc["431"] = "urge";
    }
    // Call it after the save is prepared. The step after Show gives the list a frame before cards
    // are looked up.
    void Open() {
        screenNode = Spawn("ui/RestaurantUI");
        ASSERT_TRUE(screenNode);
        screen = screenNode->GetComponent<RestaurantUI>();
        screen->Show();
        world().Step();
    }
    // The index counts from 0 as in the list; the result is null where the list has no card.
    RestaurantItem* Card(int index) {
        eng::Node* n = screen->listView->CardAt(index);
        return n ? n->GetComponent<RestaurantItem>() : nullptr;
    }
    std::string Text(const std::string& path) {
        return upui::TextOf(world().Find(kContent + path));
    }

    // Both are null until Open has run.
    eng::Node* screenNode = nullptr;
    RestaurantUI* screen = nullptr;
};

// Covers the three kinds of card side by side: unlocked, locked and coming soon.
TEST_F(RestaurantScreens, CardsShowLockStateProgressAndTheComingSoonCard) {
    UserData::inst()->set_NewRtRed(-1);
    Open();
    // Two shops and the coming-soon card, which has no entry in shopDic.
    ASSERT_EQ(screen->list.size(), 3u);
    EXPECT_EQ(screen->listView->createdCount(), 3);
    EXPECT_TRUE(screen->list[0].isCheck);
    // The text keeps the real progress even past the goal, while the bar stops at its full width
    // of 352.
    EXPECT_EQ(Text("Rt0/Page/UnLockPanel/Progress/Text"), "12/10");
    EXPECT_FLOAT_EQ(
        eng::RectOf(world().Find(kContent + "Rt0/Page/UnLockPanel/Progress/Fill"))->sizeDelta.x,
        352);
    EXPECT_EQ(Card(0)->boxAnim, "steady");  // ready to claim
    // Sprite names count from 1, so card 0 uses pic_1.
    EXPECT_EQ(upui::SpriteOf(world().Find(kContent + "Rt0")), "pic_1_unLock");
    // The second restaurant is locked.
    EXPECT_TRUE(Shown(kContent + "Rt1/Page/LockPanel"));
    EXPECT_EQ(upui::SpriteOf(world().Find(kContent + "Rt1")), "pic_2_lock");
    EXPECT_EQ(Text("Rt1/TitleText"), "Tea House");
    // Coming soon.
    EXPECT_TRUE(Shown(kContent + "Rt2/NonePage"));
    EXPECT_EQ(Text("Rt2/TitleText"), "???");
    EXPECT_FALSE(Clickable(kContent + "Rt2"));
}

TEST_F(RestaurantScreens, ClaimingABoxPaysOnceAndMovesToTheNextGoal) {
    Open();
    int gold = user().gold(), dia = user().diamond();
    ASSERT_TRUE(Click(kContent + "Rt0/Page/UnLockPanel/BoxBtn"));
    // The save counts claimed boxes, and that count is also the index of the next goal: after one
    // claim it points at 20.
    EXPECT_EQ(user().restRawardPro(), std::vector<int>{1});
    EXPECT_TRUE(Shown("Canvas/RestaurantUI/BoxPanel"));
    EXPECT_EQ(upui::TextOf(world().Find("Canvas/RestaurantUI/BoxPanel/RewardPanel/Glod/Text")),
              "300");
    EXPECT_EQ(Text("Rt0/Page/UnLockPanel/Progress/Text"), "12/20");
    EXPECT_EQ(Card(0)->boxAnim, "steady3");
    // The reward is credited as the box is claimed (its show follows; a game closed during it
    // keeps the reward).
    EXPECT_EQ(user().gold(), gold + 300);
    // Four seconds at 60 steps a second let the reward show end, which proves that the show does
    // not pay the gold a second time.
    for (int i = 0; i < 60 * 4; ++i) world().Step();
    EXPECT_EQ(user().gold(), gold + 300);
    EXPECT_EQ(user().diamond(), dia + 3);
    EXPECT_FALSE(Shown("Canvas/RestaurantUI/BoxPanel"));
    // Below the goal the box only tells what it holds.
    ASSERT_TRUE(Click(kContent + "Rt0/Page/UnLockPanel/BoxBtn"));
    // 12 is below 20, so the click leaves the count at 1. The bubble then describes box 2, with
    // 500 gold and no diamonds.
    EXPECT_EQ(user().restRawardPro(), std::vector<int>{1});
    const std::string bubble = "Canvas/RestaurantUI/Panel/Hint/bubble/framePanel";
    EXPECT_TRUE(Shown(bubble));
    EXPECT_TRUE(Shown(bubble + "/glodPanel"));
    EXPECT_FALSE(Shown(bubble + "/diamondPanel")) << "no row for a box without diamonds";
    EXPECT_FALSE(Shown(bubble + "/textPanel"));
}

TEST_F(RestaurantScreens, AllRewardsTakenShowsTheDoneMarkAndAFullBar) {
    // Three claims for three goals leave no next goal. The card then falls back to the last one,
    // so 31 reads against 30.
    user().set_restRawardPro({3});
    user().restaurantPro()[0] = 31;
    Open();
    EXPECT_TRUE(Shown(kContent + "Rt0/Page/UnLockPanel/Dui"));
    EXPECT_EQ(Text("Rt0/Page/UnLockPanel/Progress/Text"), "31/30");
    EXPECT_FLOAT_EQ(
        eng::RectOf(world().Find(kContent + "Rt0/Page/UnLockPanel/Progress/Fill"))->sizeDelta.x,
        352);
    EXPECT_EQ(Card(0)->boxAnim, "steady2");
    // The button still takes the click, but nothing is claimed and no reward panel opens.
    ASSERT_TRUE(Click(kContent + "Rt0/Page/UnLockPanel/BoxBtn"));
    EXPECT_EQ(user().restRawardPro(), std::vector<int>{3});
    EXPECT_FALSE(Shown("Canvas/RestaurantUI/BoxPanel"));
}

TEST_F(RestaurantScreens, SwitchingGoesOnlyToAnotherUnlockedRestaurant) {
    Open();
    // Click succeeds as long as the card can be pressed; that the switch was refused shows only in
    // the empty list of switches.
    ASSERT_TRUE(Click(kContent + "Rt0"));  // the current one
    ASSERT_TRUE(Click(kContent + "Rt1"));  // locked
    EXPECT_TRUE(switched.empty());
    EXPECT_TRUE(screenNode->activeSelf());
    // The entry itself unlocks the restaurant, even with a progress of 0.
    user().restaurantPro()[1] = 0;
    // The open list must be refilled to show the card as unlocked.
    screen->SetData();
    EXPECT_TRUE(UserData::inst());
    ASSERT_TRUE(Click(kContent + "Rt1"));
    EXPECT_EQ(switched, std::vector<int>{1});
    EXPECT_FALSE(screenNode->activeSelf());
    EXPECT_EQ(mainShown, 1);
}

TEST_F(RestaurantScreens, TheUrgeButtonWorksOncePerDevice) {
    Open();
    ASSERT_TRUE(Click(kContent + "Rt2/NonePage/UrgemoreBtn"));
    EXPECT_TRUE(UserData::inst()->IsUrgeUpdate());
    EXPECT_EQ(Text("Rt2/NonePage/UrgemoreBtn/Text"), "urged");
    EXPECT_FALSE(Clickable(kContent + "Rt2/NonePage/UrgemoreBtn"));
    // Opened again later: still disabled with the same text.
    screen->Hide();
    // The second showing takes the disabled state from the saved flag, not from the earlier click.
    screen->Show();
    world().Step();
    EXPECT_EQ(Text("Rt2/NonePage/UrgemoreBtn/Text"), "urged");
    EXPECT_FALSE(Clickable(kContent + "Rt2/NonePage/UrgemoreBtn"));
}

TEST_F(RestaurantScreens, TheNoticeFliesAwayWhenNearAndGoesWhenUnlocked) {
    eng::Node* n = Spawn("ui/RtNewTipsUI");
    ASSERT_TRUE(n);
    auto* tips = n->GetComponent<RtNewTipsUI>();
    std::string bubble;
    // An empty text is stored as "-", so an empty string afterwards means the hook was never
    // called.
    UpgradeScreenHooks::inst().ShowNextRtBubble = [&bubble](const std::string& t) {
        bubble = t.empty() ? "-" : t;
    };
    // With 1 the notice has no go button and its close button cannot be clicked: it leaves by
    // itself within the four seconds stepped below.
    tips->Show({1});
    world().Step();
    EXPECT_EQ(upui::SpriteOf(world().Find("Canvas/RtNewTipsUI/Panel/Icon")), "hp_img_rt1");
    EXPECT_EQ(upui::TextOf(world().Find("Canvas/RtNewTipsUI/Panel/NameText")), "Tea House");
    EXPECT_FALSE(Shown("Canvas/RtNewTipsUI/Panel/GoBtn"));
    EXPECT_FALSE(Clickable("Canvas/RtNewTipsUI/Panel/CloseBtn"));
    for (int i = 0; i < 60 * 4; ++i) world().Step();
    EXPECT_FALSE(n->activeSelf());
    EXPECT_FALSE(bubble.empty());

    // With 2 the notice shows its title and go button, and stays until the player can really
    // switch.
    tips->Show({2});
    world().Step();
    EXPECT_TRUE(Shown("Canvas/RtNewTipsUI/Panel/TitleObj"));
    ASSERT_TRUE(Click("Canvas/RtNewTipsUI/Panel/GoBtn"));  // not unlocked yet: stays
    EXPECT_TRUE(switched.empty());
    EXPECT_TRUE(n->activeSelf());
    // The notice is not shown again after this: the button checks the save at the moment of the
    // click.
    user().restaurantPro()[1] = 0;
    ASSERT_TRUE(Click("Canvas/RtNewTipsUI/Panel/GoBtn"));
    EXPECT_EQ(switched, std::vector<int>{1});
    EXPECT_FALSE(n->activeSelf());
}

}  // namespace
}  // namespace ct::testing
