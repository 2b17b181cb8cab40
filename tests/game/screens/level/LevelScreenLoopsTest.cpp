// Whole level loops through the HUD's and the result screen's real buttons.
#include "game/screens/level/LevelScreensTestSupport.h"

#include "game/economy/BuffController.h"

namespace ct::testing {
namespace {

using nlohmann::json;
using LevelScreenLoops = LevelScreensTest;

// Follows one win to the next level. The box starts with 6 of its 8 keys, so the 2 keys won here
// fill it and the run takes the box route instead of the key panel.
TEST_F(LevelScreenLoops, WinWatchTheVideoOpenTheBoxAndMoveOn) {
    config.doubleGoldLevel = 1;
    economy->RefreshLevelKey(6);
    int gold = economy->GetGoldNum(), diamonds = economy->GetDiamondNum();
    int coins = economy->GetDecorateCoinNum();
    StartLevel(1);
    json s = State()["hud"];
    EXPECT_EQ(s["open"], true);
    EXPECT_EQ(s["time"], "1:00");
    EXPECT_EQ(s["progress"], "0 / 100");
    EXPECT_EQ(s["pauseButton"], true);

    // Level 1 has its keys at 60 and 100 gold, so the two refreshes light them one after the
    // other. Each State() call gives a snapshot, which is why it is fetched again after a change.
    level->RefreshGold(60);
    s = State()["hud"];
    EXPECT_EQ(s["progress"], "60 / 100");
    EXPECT_EQ(s["keysLit"], json::array({true, false}));
    level->RefreshGold(40);
    EXPECT_EQ(State()["hud"]["keysLit"], json::array({true, true}));
    EXPECT_EQ(level->GetLevelKeyCount(), 2);

    TimeOut();
    ASSERT_TRUE(Until(5, [this] { return finish->Shown("btnVideo"); }));
    s = State()["finish"];
    EXPECT_EQ(s["panels"]["SuccessPanel"], true);
    // The 100 gold is split into sales and tips, with sales rounded down and tips taking the rest:
    // 55 + 45 adds up to the total again.
    EXPECT_EQ(s["sales"], "55");
    EXPECT_EQ(s["tips"], "45");
    EXPECT_EQ(s["total"], "100");
    EXPECT_EQ(s["times"], 2);
    EXPECT_EQ(s["reward"], "200");
    EXPECT_EQ(s["diamondPaid"], true);
    EXPECT_EQ(s["panels"]["KeyPanel"], false) << "6 + 2 keys reach the box's 8";
    // The level's gold is in the purse before any button is pressed, so leaving without the video
    // does not lose it.
    EXPECT_EQ(economy->GetGoldNum(), gold + 100);
    EXPECT_EQ(economy->GetDiamondNum(), diamonds + 1);
    EXPECT_EQ(economy->GetDecorateCoinNum(), coins + 1) << "the star sequence has ended";

    Click("UIFinish/SuccessPanel/btnVideo");
    ASSERT_TRUE(Until(15, [this] { return finish->Shown("btnVideoContinue"); }));
    // The reward text shows the doubled total of 200, but 100 of it was already paid; the video
    // adds the other 100.
    EXPECT_EQ(economy->GetGoldNum(), gold + 200);
    EXPECT_FALSE(finish->Shown("btnVideo"));

    Click("UIFinish/SuccessPanel/btnVideoContinue");
    ASSERT_TRUE(Until(5, [this] { return finish->boxOpening; }));
    // Paid as it opens (a game closed during its show keeps the reward); the panel counts the
    // purse up from before.
    EXPECT_EQ(economy->GetLevelBoxKey(), 0);
    EXPECT_EQ(economy->GetGoldNum(), gold + 200 + 500);
    EXPECT_EQ(finish->TextOf("txtBoxCurGold"), std::to_string(gold + 200));
    EXPECT_EQ(finish->TextOf("txtBoxKey"), "6/8");
    ASSERT_TRUE(Until(10, [this] { return Called("loading 2"); }));
    EXPECT_EQ(economy->GetGoldNum(), gold + 200 + 500);
    // One diamond comes from the win itself and five from the box.
    EXPECT_EQ(economy->GetDiamondNum(), diamonds + 1 + 5);
    EXPECT_EQ(economy->GetLevelBoxKey(), 0);
    // The count is stored as keys plus one, so two keys read back as 3.
    EXPECT_EQ(economy->GetLevelKeyCount(1), 3) << "two keys recorded";
    EXPECT_EQ(economy->LevelIndex(), 2);
    // By the time loading is requested, both the saved index and the level controller stand on
    // level 2, and that level's guest target (type 2) has been read.
    EXPECT_EQ(level->CurrentLevelIndex(), 2);
    EXPECT_EQ(level->GetTargetType(), 2) << "the next level is read";
    EXPECT_EQ(DB::inst()->user->restaurantPro().at(0), 1);
    EXPECT_EQ(UserData::inst()->Dialog(), 1);
    EXPECT_FALSE(State()["hud"]["open"]);
    EXPECT_FALSE(State()["finish"]["open"]);
}

// A doubleGold of 0 switches the offer on and 1 switches it off. Level 1 is played each time, so a
// doubleGoldLevel of 2 withholds the video and 1 allows it.
TEST_F(LevelScreenLoops, TheVideoIsOfferedOnlyFromItsLevelAndWithDoublingOn) {
    struct Case {
        int doubleGold, doubleGoldLevel;
        bool offered;
    };
    for (Case c : {Case{0, 1, true}, Case{0, 2, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.doubleGold << " from " << c.doubleGoldLevel);
        config.doubleGold = c.doubleGold;
        config.doubleGoldLevel = c.doubleGoldLevel;
        StartLevel(1);
        level->RefreshGold(100);
        TimeOut();
        ASSERT_TRUE(Until(1, [this] { return finish->Shown("SuccessPanel"); }));
        ASSERT_TRUE(Until(8, [this] {
            return finish->Shown("btnSuccessContinue") || finish->Shown("btnVideoContinue");
        }));
        // The offer also decides which continue button is used: btnSuccessContinue beside the
        // video, btnVideoContinue when there is no video.
        EXPECT_EQ(finish->Shown("btnVideo"), c.offered);
        EXPECT_EQ(finish->Shown("btnSuccessContinue"), c.offered);
        EXPECT_EQ(finish->Shown("btnVideoContinue"), !c.offered);
        // The result screen is left without pressing continue, so the level is selected again and
        // its data cleared by hand before the next case starts it.
        level->SelectLevel(1);
        level->ClearLevelData();
        finish->Hide();
    }
}

// 5 + 2 keys make 7, one short of the box's 8. So the key panel counts up from 5 to 7, the keys
// are kept, and continue leads straight to loading.
TEST_F(LevelScreenLoops, AFirstWinWithTwoKeysFillsTheKeyPanel) {
    economy->RefreshLevelKey(5);
    StartLevel(1);
    level->RefreshGold(100);
    TimeOut();
    ASSERT_TRUE(Until(2, [this] { return finish->Shown("SuccessPanel"); }));
    EXPECT_EQ(finish->keyPanelFrom, 5);
    EXPECT_EQ(finish->keyPanelTo, 7);
    ASSERT_TRUE(Until(2, [this] { return finish->TextOf("txtKey") == "7/8"; }));
    ASSERT_TRUE(Until(8, [this] { return finish->Shown("btnVideoContinue"); }));
    Click("UIFinish/SuccessPanel/btnVideoContinue");
    ASSERT_TRUE(Until(6, [this] { return Called("loading 2"); }));
    EXPECT_EQ(economy->GetLevelBoxKey(), 7) << "no box opens";
    EXPECT_FALSE(finish->boxOpening);
}

// Pausing and opening the retry question cost nothing. The heart is taken on "yes", which also
// lets time run again and shows the energy panel before the main screen is requested.
TEST_F(LevelScreenLoops, PauseAndRetryCostsOneHeart) {
    StartLevel(2);
    int hearts = economy->GetHeartNum();
    Click("UIGame/TopBar/btnPause");
    EXPECT_EQ(world().clock().timeScale(), 0);
    EXPECT_EQ(level->GameState(), EGameState::Pause);
    EXPECT_EQ(State()["hud"]["panels"]["PausePanel"], true);

    Click("UIGame/PausePanel/Panel/btnRetry");
    Click("UIGame/RetryPanel/Panel/btnRetryNo");
    // Refusing must return to the pause menu, from which the retry question can be opened a second
    // time.
    EXPECT_TRUE(hud->Shown("PausePanel")) << "no goes back to the pause menu";
    Click("UIGame/PausePanel/Panel/btnRetry");
    Click("UIGame/RetryPanel/Panel/btnRetryYes");
    EXPECT_EQ(world().clock().timeScale(), 1);
    EXPECT_EQ(economy->GetHeartNum(), hearts - 1);
    EXPECT_TRUE(hud->Shown("EnergyLossPanel"));
    ASSERT_TRUE(Until(2, [this] { return Called("main"); }));
    EXPECT_FALSE(hud->node().activeSelf());
}

// Continue puts the time scale back to 1 and the level back to Playing, and leaves it ready to be
// paused again.
TEST_F(LevelScreenLoops, ContinueResumesAndQuitGoesToTheRestaurant) {
    StartLevel(2);
    ClickCommand("UIGame/TopBar/btnPause");
    EXPECT_EQ(State()["hud"]["panels"]["PausePanel"], true);
    ClickCommand("UIGame/PausePanel/Panel/btnContinue");
    EXPECT_EQ(world().clock().timeScale(), 1);
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    // Counted after the first pause and continue, so the single heart lost below belongs to
    // quitting.
    int hearts = economy->GetHeartNum();
    Click("UIGame/TopBar/btnPause");
    Click("UIGame/PausePanel/Panel/btnQuit");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    // The heart is taken at the click, while the loading screen follows within 2 s. A check placed
    // after the wait could not tell the two moments apart.
    EXPECT_EQ(economy->GetHeartNum(), hearts - 1) << "before the loading screen opens";
    EXPECT_FALSE(Called("loading 2"));
    ASSERT_TRUE(Until(2, [this] { return Called("loading 2"); }));
}

// Runs the clock out three times in one level: revived with diamonds, then by video after diamonds
// fall short, then given up. The revive is offered again each time.
TEST_F(LevelScreenLoops, TimeOutReviveByDiamondsThenByVideoThenGiveUp) {
    economy->RefreshDiamond(40 - economy->GetDiamondNum());
    StartLevel(1);
    TimeOut();
    EXPECT_EQ(State()["hud"]["panels"]["RevivePanel"], true);
    EXPECT_EQ(world().clock().timeScale(), 0);
    EXPECT_EQ(hud->TextOf("txtReviveTimeMs"), "0:40");

    Click("UIGame/RevivePanel/Panel/btnReviveDiamond");
    // The revive costs 30 diamonds, leaving 10 of the 40, which is too few for a second one.
    EXPECT_EQ(economy->GetDiamondNum(), 10);
    EXPECT_FALSE(hud->Shown("RevivePanel"));
    EXPECT_EQ(world().clock().timeScale(), 1);
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    // The revive gives 40 s, and the bound of 39 leaves room for frames that have run since.
    EXPECT_GT(level->GetLevelTime(), 39);

    // Too few diamonds now: the offer opens and time stays stopped.
    TimeOut();
    Click("UIGame/RevivePanel/Panel/btnReviveDiamond");
    EXPECT_TRUE(Called("diamond offer 3"));
    // Being short of diamonds changes nothing in the level: the panel stays up, time stays stopped
    // and no diamonds are taken, so the video can still be chosen.
    EXPECT_TRUE(hud->Shown("RevivePanel"));
    EXPECT_EQ(world().clock().timeScale(), 0);
    EXPECT_EQ(economy->GetDiamondNum(), 10);

    Click("UIGame/RevivePanel/Panel/btnReviveVideo");
    ASSERT_TRUE(Until(15, [this] { return !hud->Shown("RevivePanel"); }));
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    EXPECT_EQ(world().clock().timeScale(), 1);

    int hearts = economy->GetHeartNum();
    int gold = economy->GetGoldNum();
    // 30 gold is below the target of 100, so giving up is a loss, but the gold earned is still
    // paid out.
    level->RefreshGold(30);
    TimeOut();
    Click("UIGame/RevivePanel/Panel/btnReviveClose");
    json s = State()["finish"];
    EXPECT_EQ(s["panels"]["FailPanel"], true);
    EXPECT_EQ(s["failGold"], "30");
    EXPECT_EQ(economy->GetGoldNum(), gold + 30);
    EXPECT_EQ(economy->GetHeartNum(), hearts) << "the heart goes after 1.5 s";
    world().RunSeconds(1.6);
    EXPECT_EQ(economy->GetHeartNum(), hearts - 1);
    Click("UIFinish/FailPanel/btnFailContinue");
    EXPECT_TRUE(Called("loading 4"));
    // Continuing from the loss closes both screens and clears the level's gold, so a new attempt
    // starts from 0.
    EXPECT_FALSE(State()["hud"]["open"]);
    EXPECT_FALSE(State()["finish"]["open"]);
    EXPECT_EQ(level->GetLevelGold(), 0);
}

}  // namespace
}  // namespace ct::testing
