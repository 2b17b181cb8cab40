// The result screen's win and loss rules through the level controller's own operations.
#include "game/economy/BuffController.h"
#include "game/screens/level/LevelScreensTestSupport.h"

namespace ct::testing {
namespace {

using nlohmann::json;
using LevelResult = LevelScreensTest;

// Splits a win into two steps, so a test can look at the result screen after Win and at what is
// paid or recorded on leaving it after Continue.
class LevelResultWin : public LevelScreensTest {
  protected:
    // Wins level `index` with `gold` and `keys`, then waits for the continue button.
    void Win(int index, float gold, int keys) {
        StartLevel(index);
        level->RefreshGold(gold);
        // Set after RefreshGold, which counts keys from the gold itself. 100 gold in level 1 would
        // give 2 keys, and this assignment replaces them with the number the case wants.
        level->_currentLevelKeys = static_cast<float>(keys);
        TimeOut();
        ASSERT_TRUE(Until(1, [this] { return finish->Shown("SuccessPanel"); }));
        // Which of the two continue buttons appears depends on whether the video is offered, so
        // either one ends the wait.
        ASSERT_TRUE(Until(8, [this] {
            return finish->Shown("btnSuccessContinue") || finish->Shown("btnVideoContinue");
        }));
    }
    void Continue() {
        Click(finish->Shown("btnVideoContinue") ? "UIFinish/SuccessPanel/btnVideoContinue"
                                                : "UIFinish/SuccessPanel/btnSuccessContinue");
        ASSERT_TRUE(Until(20, [this] { return Called("loading 2"); }));
        // Without clearing, the recorded "loading 2" would satisfy the wait of the next Continue
        // in a loop at once.
        calls.clear();
    }
};

// The win raises the streak from 2 to 3, and with one gold in the purse the offer becomes
// threefold: 3 * 100 = 300 is shown and the streak starts again at 0. The one gold is the purse
// before this level's 100 is added.
TEST_F(LevelResultWin, TrebleOfferWithExactlyOneGoldAfterThreeWins) {
    config.doubleGoldLevel = 1;
    economy->AddGold(1 - economy->GetGoldNum());
    UserData::inst()->set_ContinuitySucessNum(2);
    Win(1, 100, 2);
    EXPECT_EQ(finish->times, 3);
    EXPECT_EQ(UserData::inst()->ContinuitySucessNum(), 0);
    EXPECT_EQ(finish->TextOf("txtReward"), "300");
    Click("UIFinish/SuccessPanel/btnVideo");
    ASSERT_TRUE(Until(15, [this] { return finish->Shown("btnVideoContinue"); }));
    EXPECT_EQ(economy->GetGoldNum(), 1 + 200) << "the payout adds the level's gold once more";
}

// With the highest level at 5, levels 1 and 3 are replays. Winning 2 keys over a record of 1 pays
// the difference of 1; equalling the record pays nothing.
TEST_F(LevelResultWin, ReplaysPayOnlyTheKeysNotYetRecorded) {
    struct Case {
        int level, recordedKeys, won, paid;
    };
    // The best stays on record: the third case finds level 1 with the 2 keys of the first.
    for (Case c : {Case{1, 1, 2, 1}, Case{3, 1, 1, 0}, Case{1, 2, 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.recordedKeys
                                          << " recorded, won with " << c.won);
        economy->SaveLevelKeyCount(c.level, c.recordedKeys);
        economy->SetLevelIndex(5);
        // Both amounts are read anew in each pass, because the passes before it have already paid
        // into them.
        int keys = economy->GetLevelBoxKey();
        int diamonds = economy->GetDiamondNum();
        Win(c.level, 100, c.won);
        EXPECT_EQ(finish->keyPanelTo - finish->keyPanelFrom, c.paid);
        EXPECT_TRUE(finish->diamondPaid) << "level 5 has no record yet";
        EXPECT_EQ(economy->GetDiamondNum(), diamonds + 1);
        Continue();
        EXPECT_EQ(economy->GetLevelBoxKey(), keys + c.paid);
        EXPECT_EQ(economy->LevelIndex(), 5) << "a replay does not move on";
        // The stored count is the best number of keys plus one, which keeps 0 free for "no
        // record": a best of 2 reads back as 3.
        EXPECT_EQ(economy->GetLevelKeyCount(c.level), std::max(c.recordedKeys, c.won) + 1);
    }
}

// A record of 0 keys is still a record, and that alone stops the diamond.
TEST_F(LevelResultWin, NoDiamondOnceTheHighestLevelHasARecord) {
    economy->SaveLevelKeyCount(1, 0);
    int diamonds = economy->GetDiamondNum();
    Win(1, 100, 2);
    EXPECT_FALSE(finish->diamondPaid);
    EXPECT_FALSE(finish->Shown("DiamondReward"));
    EXPECT_EQ(economy->GetDiamondNum(), diamonds);
}

// The list names level 1, so its first win turns PowerBuff on, while UsePowerBuff stays false. The
// same win enters level 1 in the NoviceGuide list.
TEST_F(LevelResultWin, AFirstWinOfAListedLevelGrantsInfiniteEnergy) {
    config.infiniteStrengthLevelList = {1};
    Win(1, 100, 2);
    Continue();
    auto* buff = BuffController::Instance(world());
    EXPECT_TRUE(buff->PowerBuff);
    EXPECT_FALSE(buff->UsePowerBuff);
    EXPECT_TRUE(std::find(UserData::inst()->NoviceGuide().begin(),
                          UserData::inst()->NoviceGuide().end(),
                          1) != UserData::inst()->NoviceGuide().end());
}

// An empty list grants nothing and logs an error saying the table is empty, yet the win still goes
// through to the loading screen.
TEST_F(LevelResultWin, AnEmptyInfiniteEnergyListIsReported) {
    config.infiniteStrengthLevelList = {};
    Win(1, 100, 2);
    Continue();
    EXPECT_FALSE(BuffController::Instance(world())->PowerBuff);
    EXPECT_TRUE(world().Logs().Contains("无限体力关卡配置表为空，请检查"));
}

// The 63 gold reaches the purse as soon as the loss panel shows. The heart follows later: still
// there after 1.4 s, gone by 1.6 s.
TEST_F(LevelResult, ALossKeepsTheGoldEarnedAndCostsAHeartLater) {
    config.resurgence = 2;  // no revive offer
    StartLevel(1);
    int gold = economy->GetGoldNum(), hearts = economy->GetHeartNum();
    level->RefreshGold(63);
    TimeOut();
    EXPECT_TRUE(finish->Shown("FailPanel"));
    EXPECT_EQ(finish->TextOf("txtFailGold"), "63");
    EXPECT_EQ(economy->GetGoldNum(), gold + 63);
    world().RunSeconds(1.4);
    EXPECT_EQ(economy->GetHeartNum(), hearts);
    world().RunSeconds(0.2);
    EXPECT_EQ(economy->GetHeartNum(), hearts - 1);
    EXPECT_EQ(finish->anims["animHeart"], "animation");
}

}  // namespace
}  // namespace ct::testing
