// Currencies, level keys of a level and the level boxes.
#include <gtest/gtest.h>

#include "game/economy/EconomyTestSupport.h"
#include "game/economy/RewardController.h"
#include "game/services/MyAnalytics.h"

namespace ct::testing {
namespace {

using eng::DateTime;

const DateTime kNow = DateTime::FromParts(2026, 3, 10, 9, 0, 0);

using Currency = EconomyTest;

TEST_F(Currency, ValuesAreFlooredAtZeroSavedAndReported) {
    auto& e = Boot(kNow);
    int gold = 0;
    // The hook writes to this local, so gold stays at 0 until a call really refreshes the screen.
    EconomyHooks::inst().SetGoldText = [&gold](int g) { gold = g; };
    // A fresh record holds 300 gold, so 300 - 500 would be -200 and is floored at 0. The report
    // carries the new balance, not the change.
    e.AddGold(-500);
    EXPECT_EQ(e.GetGoldNum(), 0);
    EXPECT_EQ(user().gold(), 0);
    EXPECT_EQ(coinsReported, std::vector<int>{0});
    e.AddGold(40, false);
    EXPECT_EQ(user().gold(), 40);
    EXPECT_EQ(gold, 0);  // no screen refresh asked
    e.AddGold(2);
    // The hook receives the total, 40 + 2, including the gold that was added silently.
    EXPECT_EQ(gold, 42);

    e.RefreshDiamond(5);
    // 5 - 9 would be -4; like gold, diamonds stop at 0 instead of going into debt.
    e.RefreshDiamond(-9);
    EXPECT_EQ(user().diamond(), 0);
    e.RefreshDecorateCoin(3);
    e.RefreshDecorateCoin(-1);
    EXPECT_EQ(user().decorateCoin(), 2);
    e.RefreshLevelKey(-1);
    EXPECT_EQ(user().levelKeys(), 0);
    e.RefreshDecorateKey(4);
    EXPECT_EQ(e.GetDecorateBoxKey(), 4);
    EXPECT_EQ(user().decorateKeys(), 4);
}

TEST_F(Currency, AnalyticsEventsReadTheValuesThisManagerHolds) {
    auto& e = Boot(kNow);
    e.AddGold(25);
    e.RefreshDiamond(4);
    e.PhysicalPowerReduce(1);
    auto& state = MyAnalytics::Instance(world())->state;
    // These are callables that the economy start-up has to fill in, so they are checked before
    // being called.
    ASSERT_TRUE(state.gold && state.diamonds && state.power);
    // 300 gold at the start plus 25. The power below is five hearts less the one just spent.
    EXPECT_EQ(state.gold(), 325);
    EXPECT_EQ(state.diamonds(), 4);
    EXPECT_EQ(state.power(), 4);
}

TEST_F(Currency, TheDecorationBoxIndexStopsAtTheLastBox) {
    auto& e = Boot(kNow);
    // The argument is the new index, not a step. Boot loads three place boxes, so 4 leaves the
    // index at 3, and a negative value becomes 0.
    e.RefreshDecorateBoxIndex(3);
    EXPECT_EQ(user().decorateBoxIndex(), 3);
    e.RefreshDecorateBoxIndex(4);
    EXPECT_EQ(e.GetDecorateBoxIndex(), 3);
    e.RefreshDecorateBoxIndex(-2);
    EXPECT_EQ(user().decorateBoxIndex(), 0);
}

TEST_F(Currency, TheUnlockedLevelIsMirroredIntoTheRecord) {
    // The level is put into the record before Init, because the manager takes its own copy there
    // and later writes changes back.
    auto& e = Boot(kNow, [](tbl_user& u) { u.set_LocalLevel(6); });
    EXPECT_EQ(e.LevelIndex(), 6);
    e.SetLevelIndex(7);
    EXPECT_EQ(user().LocalLevel(), 7);
}

TEST_F(Currency, ALevelKeepsItsBestKeyCountPerRestaurant) {
    struct Step {
        int level, keys;
    };
    struct Case {
        const char* name;
        std::vector<Step> saves;
        int level;
        // The getter returns the saved count plus one, so 0 can mean no record while a level
        // finished with zero keys gives 1.
        int want;  // GetLevelKeyCount
    } cases[] = {
        {"no record", {}, 7, 0},
        {"a lower count does not replace", {{7, 1}, {7, 0}}, 7, 2},
        {"a higher count replaces", {{7, 1}, {7, 2}}, 7, 3},
        {"zero keys is a record", {{8, 0}}, 8, 1},
        {"the new player's -1 reads as none", {}, 1, 0},
        {"and is replaced by any count", {{1, 0}}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record holds one map per restaurant, both with level 1 at -1. That reads as -1 + 1 =
        // 0, and since any real count is higher, even 0 replaces it. Booting again for each case
        // keeps saves from leaking into the next.
        auto& e = Boot(kNow, [](tbl_user& u) { u.set_levelKeyCount({{{1, -1}}, {{1, -1}}}); });
        for (const Step& s : c.saves) e.SaveLevelKeyCount(s.level, s.keys);
        EXPECT_EQ(e.GetLevelKeyCount(c.level), c.want);
    }
    // The other restaurant keeps its own map.
    auto& e = Boot(kNow, [](tbl_user& u) { u.set_levelKeyCount({{{1, -1}}, {{1, -1}}}); });
    e.SaveLevelKeyCount(7, 2);
    // Level 7 was saved under the first restaurant, so after the switch the second map has no
    // entry and gives 0.
    user().set_Restaurant(1);
    EXPECT_EQ(e.GetLevelKeyCount(7), 0);
    // Emptied so that the check below sees only what the next save marks as changed.
    user().ClearSAVEDIC();
    e.SaveLevelKeyCount(7, 1);
    EXPECT_EQ(user().levelKeyCount()[1].at(7), 1);
    EXPECT_EQ(user().SAVEDIC().count("levelKeyCount"), 1u);
}

TEST_F(Currency, TheLevelBoxCoversTwentyLevels) {
    auto& e = Boot(kNow);
    struct Case {
        int level;
        // The first number of the box's rewardGold, then its diamond reward. Box 1 serves levels
        // up to 19 and box 2 levels 20 to 39; level 40 needs box 3, which Boot does not load, so
        // the result is empty and the missing id is logged.
        std::vector<int> want;
    } cases[] = {{1, {100, 2}}, {19, {100, 2}}, {20, {200, 3}}, {39, {200, 3}}, {40, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        level->SelectLevel(c.level);
        EXPECT_EQ(e.GetLevelBoxReward(), c.want);
    }
    EXPECT_TRUE(world().Logs().Contains("level box record missing: 3"));
}

TEST_F(Currency, TheRewardControllerFindsThePlayersLevelBox) {
    Boot(kNow, [](tbl_user& u) { u.set_LocalLevelBoxId(2); });
    auto* reward = RewardController::Instance(world());
    EXPECT_EQ(reward->_levelBoxId, -1);
    // Until Init runs the id is -1. Init takes id 2 from the player record and looks up the
    // matching box, whose consumeNum is 4.
    reward->Init();
    EXPECT_EQ(reward->_levelBoxId, 2);
    EXPECT_EQ(reward->_boxData.consumeNum, 4);
}

}  // namespace
}  // namespace ct::testing
