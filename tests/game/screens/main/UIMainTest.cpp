/*
 * Checks the main screen against its neighbours: the energy display fed by the economy, the start,
 * upgrade, restaurant and decoration buttons, the hint bubbles, and the unlocking of restaurants.
 * Each test boots the shared fixture, sets economy, table or record values directly, shows the
 * screen and then reads nodes, saved data and the recorded list of opened screens. Restaurant
 * tests add a fixture with fixed unlock thresholds. Many values are read when the screen is shown,
 * so tests call ShowMain again after changing them.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/config/DataManager.h"
#include "game/economy/BuffController.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/main/MainScreenTestSupport.h"

namespace ct::testing {
namespace {

// Runs the same cases with the screen shown and then hidden. Texts and record must come out alike
// both times, so the hook may not depend on the screen being active.
TEST_F(MainScreenTest, HeartTextShowsCountFullOrInfinityAndAlwaysWritesTheRecord) {
    BootScreens();
    struct Case {
        int heart;
        float time;
        bool infinite;
        const char* count;
        const char* timeText;
        bool plusShown;
        float savedTime;
    };
    // Seconds are cut, not rounded, and minutes do not roll over into hours: 65.9 gives "1:05" and
    // 3725 gives "62:05". The saved time is the raw value except at five hearts, where it is 0
    // even while energy is infinite.
    const Case cases[] = {
        {5, 0, false, "5", "FULL", false, 0},
        {5, 12, false, "5", "FULL", false, 0},  // a full bar keeps no timer
        {3, 65.9f, false, "3", "1:05", true, 65.9f},
        {0, 1745, false, "0", "29:05", true, 1745},
        {5, 3725, true, "∞", "62:05", false, 0},
        {4, 3725, true, "∞", "62:05", false, 3725},
    };
    for (bool hidden : {false, true}) {
        if (hidden)
            main->Hide();
        else
            ShowMain();
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.heart << " " << c.time << " " << c.infinite
                                              << (hidden ? " hidden" : " shown"));
            // The economy reaches the screen only through its hook, every frame.
            EconomyHooks::inst().SetHeartText(c.heart, c.time, c.infinite);
            EXPECT_EQ(TextOf("heartText"), c.count);
            EXPECT_EQ(TextOf("heartTimeText"), c.timeText);
            EXPECT_EQ(main->_powerRecoverBtn->node().activeSelf(), c.plusShown);
            // The full hint is the exact opposite of the plus button, so it also shows with four
            // hearts while energy is infinite.
            EXPECT_EQ(main->_fullHeartHint->node().activeSelf(), !c.plusShown);
            EXPECT_EQ(user().heart(), c.heart);
            EXPECT_FLOAT_EQ(user().heartTime(), c.savedTime);
        }
    }
}

// Starting the infinite period fills the hearts from 2 to 5 and clears the timer in the record,
// although the screen that writes them is hidden.
TEST_F(MainScreenTest, InfiniteEnergyCountdownReachesTheRecordWhileTheScreenIsHidden) {
    BootScreens();
    main->Hide();
    user().set_heart(2);
    economy->StartInfinitePowerCountDown();
    EXPECT_EQ(user().heart(), 5);
    EXPECT_EQ(user().heartTime(), 0);
    EXPECT_EQ(TextOf("heartText"), "∞");
}

// Covers both sides of the energy check. With no heart the start is refused and the energy offer
// opens over the main screen; with one heart loading begins and the main screen hides, but the
// heart is not taken yet.
TEST_F(MainScreenTest, StartWithoutEnergyPulsesAndOpensTheEnergyOffer) {
    BootScreens();
    ShowMain();
    economy->_heartCount = 0;
    main->ClickBaseStartBtn();
    EXPECT_TRUE(Heard("ui_click3"));
    EXPECT_TRUE(power->node().activeSelf());
    EXPECT_TRUE(opened.empty()) << "no loading starts";
    EXPECT_TRUE(main->node().activeSelf());
    // Samples the pulse partway, when the block is enlarged, and again a second later, when its
    // scale must be exactly back at 1 so that repeated refusals do not make it grow.
    world().RunSeconds(0.3f);
    eng::Node* block = main->HeartDisplay();
    EXPECT_GT(block->localScale.x, 1.05f) << "the energy block pulses";
    world().RunSeconds(1);
    EXPECT_FLOAT_EQ(block->localScale.x, 1);

    power->Hide();
    // One heart is the smallest count that may start a level. The sounds are cleared so that the
    // later check cannot be met by the first attempt.
    economy->_heartCount = 1;
    sounds.clear();
    main->ClickBaseStartBtn();
    EXPECT_EQ(opened, std::vector<std::string>{"loading1"});
    EXPECT_FALSE(main->node().activeSelf());
    EXPECT_EQ(economy->_heartCount, 1) << "the level result takes the energy";
    EXPECT_TRUE(Heard("ui_click1"));
}

// Walks through the screen by real clicks, which also proves that nothing covers the buttons. The
// first check is made without any time passing after Show, when the start button must still
// refuse.
TEST_F(MainScreenTest, ButtonsAreClickableOnceTheSlideInEnds) {
    BootScreens();
    main->Show();
    EXPECT_FALSE(eng::CanClickUi(
        world(), "UIMain/basePanel/interactionPanel/interactionBottomModel/baseStartBtn"));
    world().RunSeconds(0.7f);
    EXPECT_TRUE(Click("UIMain/basePanel/interactionPanel/interactionBottomModel/baseStartBtn"));
    // Clicking the button leads to the level list, whereas ClickBaseStartBtn, called directly in
    // the energy test, leads to loading.
    EXPECT_EQ(opened, std::vector<std::string>{"levelList"});
    EXPECT_EQ(level->GameState(), EGameState::Start);

    EXPECT_TRUE(Click("UIMain/basePanel/basicsTopModel/settingBtn"));
    EXPECT_TRUE(Shown("settingPanel"));
    EXPECT_TRUE(Click("UIMain/settingPanel/settingFrame/audioBtn"));
    EXPECT_EQ(UserData::inst()->EffectsVolume(), 0);
    EXPECT_TRUE(Click("UIMain/settingPanel/settingFrame/settingCloseBtn"));
    EXPECT_FALSE(Shown("settingPanel"));

    EXPECT_TRUE(Click("UIMain/basePanel/basicsTopModel/goldDisplay/getGoldBtn"));
    EXPECT_TRUE(gold->node().activeSelf());
    // The plus button hides while its offer is open and depends on the offer's closing to return.
    EXPECT_FALSE(main->_getGoldBtn->node().activeSelf());
    EXPECT_TRUE(Click("UINotEnoughGold/hintPanel/closeGoldBtn"));
    EXPECT_FALSE(gold->node().activeSelf());
    EXPECT_TRUE(main->_getGoldBtn->node().activeSelf()) << "closing the offer brings it back";
}

// The slide out has to finish before the other screen opens: nothing is recorded after 0.3 s, and
// exactly one entry after 0.7 s in total.
TEST_F(MainScreenTest, UpgradeAndRestaurantButtonsSlideTheScreenOutFirst) {
    BootScreens();
    economy->_currentLevel = 3;
    ShowMain();
    const std::string bottom = "UIMain/basePanel/interactionPanel/interactionBottomModel/";
    for (const char* which : {"restanurantBtn", "levelUpBtn"}) {
        SCOPED_TRACE(which);
        // Cleared on each pass, so the comparison after the loop sees only what the second button,
        // levelUpBtn, opened.
        opened.clear();
        ASSERT_TRUE(Click(bottom + which));
        world().RunSeconds(0.3f);
        EXPECT_TRUE(opened.empty()) << "opens when the buttons are gone";
        world().RunSeconds(0.4f);
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_FALSE(main->_interactionPanel->activeSelf());
        main->SetLevelUpRed(false);
        ShowMain();  // the other screen closes
    }
    EXPECT_EQ(opened, std::vector<std::string>{"levelUp"});
}

// The configured level itself is enough: with the limit at 4, level 2 gives alpha 0.65 and a
// bubble, while level 4 gives full alpha and opens decoration.
TEST_F(MainScreenTest, DecorationBeforeItsLevelIsDimmedAndExplainsInABubble) {
    BootScreens();
    config.zsLevel = 4;
    economy->_currentLevel = 2;
    ShowMain();
    auto* img = main->_decorateBtn->node().GetComponent<eng::Image>();
    EXPECT_FLOAT_EQ(img->alpha(), 0.65f);
    const std::string btn = "UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn";
    ASSERT_TRUE(Click(btn));
    EXPECT_TRUE(opened.empty());
    auto* bubble = main->decorateHint->GetComponentInChildren<BoxHintCtrl>(true);
    EXPECT_TRUE(bubble->IsShowing());
    EXPECT_EQ(bubble->textPanel->text, "Decorating opens at level 4");
    world().RunSeconds(3.5f);
    EXPECT_FALSE(bubble->IsShowing()) << "the bubble closes itself";

    // The level is changed behind the screen's back, so the screen is shown again to pick it up
    // before the button is checked.
    economy->_currentLevel = 4;
    ShowMain();
    EXPECT_FLOAT_EQ(img->alpha(), 1);
    ASSERT_TRUE(Click(btn));
    EXPECT_EQ(opened, std::vector<std::string>{"decorate"});
    EXPECT_FALSE(main->node().activeSelf());
}

TEST_F(MainScreenTest, BoxBubbleShowsTheCurrentBoxContentAndClosesOnTheEmptyArea) {
    BootScreens();
    const std::string box = "UIMain/basePanel/interactionPanel/interactionTopModel/decorateBoxHint";
    struct Case {
        int boxIndex;
        bool goldRow, diamondRow;
        const char* goldText;
    };
    // The three boxes cover the ways a row can be filled. For a list of several numbers the first
    // is displayed, so {100, 5} reads "100"; both {0} and an empty list hide the row.
    DataManager::Instance().placeBoxDic[1].rewardGold = {100, 5};
    DataManager::Instance().placeBoxDic[1].rewardDiamond = {2};
    DataManager::Instance().placeBoxDic[2].rewardGold = {0};
    DataManager::Instance().placeBoxDic[2].rewardDiamond = {7};
    DataManager::Instance().placeBoxDic[3].rewardGold = {40};
    DataManager::Instance().placeBoxDic[3].rewardDiamond = {};
    for (const Case& c :
         {Case{1, true, true, "100"}, Case{2, false, true, ""}, Case{3, true, false, "40"}}) {
        SCOPED_TRACE(c.boxIndex);
        economy->_decorateBoxIndex = c.boxIndex;
        ShowMain();
        ASSERT_TRUE(Click(box));
        EXPECT_TRUE(Shown("decorateBoxRec"));
        EXPECT_EQ(Shown("boxGoldRec"), c.goldRow);
        EXPECT_EQ(Shown("boxDiamondRec"), c.diamondRow);
        // Box 2 has no gold row, so its text is not compared; the empty string in that case is
        // only a filler.
        if (c.goldRow) {
            EXPECT_EQ(TextOf("boxGoldText"), c.goldText);
        }
        ASSERT_TRUE(Click("UIMain/emptyAreaBtn"));
        EXPECT_FALSE(Shown("decorateBoxRec"));
        EXPECT_FALSE(Shown("emptyAreaBtn"));
    }
    // The index is still 3, whose diamond list is empty. Its row stays hidden and its text is not
    // rewritten, so the 7 is what box 2 left there.
    ASSERT_TRUE(Click(box));
    EXPECT_EQ(TextOf("boxDiamondText"), "7");
    // Another bubble replaces it; on its own it closes after 3 s.
    ASSERT_TRUE(Click("UIMain/basePanel/interactionPanel/interactionTopModel/smileEmojiHint"));
    EXPECT_FALSE(Shown("decorateBoxRec"));
    EXPECT_TRUE(Shown("smileEmojiHintRec"));
    world().RunSeconds(3.2f);
    EXPECT_FALSE(Shown("smileEmojiHintRec"));
}

// Gives three restaurant records the same thresholds: the hint starts at progress 5 and the next
// restaurant unlocks at 10. Restaurants in the player record count from 0 while these records
// count from 1, so restaurant 2 is the last one.
class RestaurantUnlockTest : public MainScreenTest {
  protected:
    void SetUp() override {
        BootScreens();
        auto& shops = DataManager::Instance().shopDic;
        for (int id = 1; id <= 3; ++id) {
            shops[id].unLockCon = 10;
            shops[id].hintCon = 5;
        }
    }
    // Changes a copy of the progress map and writes it back whole, so the entries of other
    // restaurants survive. It also makes the given restaurant the current one.
    void SetProgress(int restaurant, int p) {
        user().set_Restaurant(restaurant);
        auto pro = user().restaurantPro();
        pro[restaurant] = p;
        user().set_restaurantPro(pro);
    }
};

// Progress 5 equals the hint threshold, so the icon reads "5/10" and the notice opens in mode 1.
// The saved flag for restaurant 0 then keeps the notice from repeating, at 5 and at 7, while the
// text goes on following the progress. At 4 the icon disappears.
TEST_F(RestaurantUnlockTest, NearTheTargetTheIconShowsProgressAndTheNoticeOpensOnce) {
    SetProgress(0, 5);
    ShowMain();
    EXPECT_TRUE(Shown("rtIconBtn"));
    EXPECT_EQ(TextOf("rtIconBtnText"), "5/10");
    EXPECT_EQ(opened, std::vector<std::string>{"rtNotice1"});
    EXPECT_TRUE(UserData::inst()->RtShowTip()[0]);
    ShowMain();
    EXPECT_EQ(opened.size(), 1u);
    SetProgress(0, 7);
    ShowMain();
    EXPECT_EQ(TextOf("rtIconBtnText"), "7/10");
    EXPECT_EQ(opened.size(), 1u);
    SetProgress(0, 4);
    ShowMain();
    EXPECT_FALSE(Shown("rtIconBtn"));
}

// At 10 of 10 the icon gives way to the unlock: restaurant 1 enters the progress map at 0, the
// flags for the red point and the hand are set, and the notice opens in mode 2.
TEST_F(RestaurantUnlockTest, ReachingTheTargetUnlocksTheNextRestaurantOnce) {
    SetProgress(0, 10);
    ShowMain();
    EXPECT_FALSE(Shown("rtIconBtn"));
    // The entry has to exist before the next line, because at() on a map throws for an absent key.
    ASSERT_TRUE(user().restaurantPro().count(1));
    EXPECT_EQ(user().restaurantPro().at(1), 0);
    EXPECT_TRUE(UserData::inst()->RtShowNew()[0]);
    EXPECT_EQ(UserData::inst()->NewRtRed(), 1);
    EXPECT_EQ(UserData::inst()->NewRtHand(), 1);
    EXPECT_EQ(opened, std::vector<std::string>{"rtNotice2"});
    main->RefreshRtRed();  // as the notice does when it closes
    EXPECT_TRUE(Shown("restaurantRed")) << "the new restaurant waits for a visit";

    auto pro = user().restaurantPro();
    pro[1] = 3;  // played there meanwhile: a second pass must not reset it
    user().set_restaurantPro(pro);
    ShowMain();
    EXPECT_EQ(user().restaurantPro().at(1), 3);
    EXPECT_EQ(opened.size(), 1u);
}

// Progress 10 would unlock a follower, but restaurant 2 has none. So there is no icon, no notice,
// and no entry 3 in the progress map.
TEST_F(RestaurantUnlockTest, TheLastRestaurantNeverShowsTheIcon) {
    SetProgress(2, 10);  // no restaurant record 4
    ShowMain();
    EXPECT_FALSE(Shown("rtIconBtn"));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(user().restaurantPro().count(3));
}

}  // namespace
}  // namespace ct::testing

namespace ct::testing {
namespace {

// Progress 5 lies between the two reward thresholds, 3 and 6. The stored number acts as the index
// of the next reward: 0 points at 3, which is reached, so the point is red; 1 points at 6, which
// is not; 2 is past the end. A stored -1 also gives red, and an empty list does not.
TEST_F(RestaurantUnlockTest, RestaurantRedPointMeansAProgressRewardWaits) {
    DataManager::Instance().shopDic[1].rewardCon = {3, 6};
    SetProgress(0, 5);
    struct Case {
        std::vector<int> taken;
        bool red;
    };
    for (const Case& c :
         {Case{{0}, true}, Case{{1}, false}, Case{{2}, false}, Case{{-1}, true}, Case{{}, false}}) {
        // The -99 only labels the empty list in a failure message, since it has no first element
        // to read.
        SCOPED_TRACE(c.taken.empty() ? -99 : c.taken[0]);
        user().set_restRawardPro(c.taken);
        EXPECT_EQ(main->RtBtnRedShow(), c.red);
    }
    // With both rewards behind it, this list alone gives no red point, so the new-restaurant flag
    // is the sole cause of the one expected next.
    user().set_restRawardPro({2});
    UserData::inst()->set_NewRtRed(1);
    EXPECT_TRUE(main->RtBtnRedShow()) << "an unvisited new restaurant";
}

// The order of the pairs matters. Level 3 has an unknown type and must keep the easy face left by
// level 2; going back to level 1 then shows that the face can still change afterwards.
TEST_F(MainScreenTest, StartFaceFollowsTheLevelDifficulty) {
    BootScreens();
    // A reference into the loaded table, so the types set here are what the screen reads.
    auto& levels = *DataManager::Instance().levelDic(0);
    levels[1].hardType = 1;
    levels[2].hardType = 0;
    levels[3].hardType = 7;  // unknown: the face stays
    for (auto [levelIndex, face] :
         {std::pair{1, "btn_start_hard"}, std::pair{2, "btn_start_easy"},
          std::pair{3, "btn_start_easy"}, std::pair{1, "btn_start_hard"}}) {
        level->SelectLevel(levelIndex);
        ShowMain();
        auto* img = main->_baseStartBtn->node().GetComponent<eng::Image>();
        EXPECT_EQ(img->sprite, face) << levelIndex;
    }
}

}  // namespace
}  // namespace ct::testing
