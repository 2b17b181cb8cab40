/*
 * Drives a griddle and an oven through cooking, burning, taking out, freezing and resetting, and
 * checks the food, the dial, the sounds and what the level is told. The usual path is to build a
 * station, put a food in the cook's hand, tap the station and let simulated seconds pass. With 5 s
 * of make time the food is cooked at 5 s and burnt at 15 s, so the checks sit just before and just
 * after those marks. Sounds, failures and opened tutorials pile up in the fixture's shared lists,
 * so tests that reuse them clear them between rounds, and the hands and the station must be
 * emptied as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/economy/GameConfig.h"
#include "game/foods/RawFoods.h"
#include "game/level/LevelHooks.h"
#include "game/stations/KitchenRange.h"
#include "game/stations/OvenTable.h"
#include "game/stations/TimedStationsFixture.h"

namespace {

using ct::CraftingName;
using ct::CraftingState;
using ct::FoodState;

class Cooking : public ct::test::TimedStationsTest {
  protected:
    // A griddle (patty) or an oven (round cake base), both with 5 s of make time.
    ct::CookingTable* Build(bool oven) {
        // The numbers 12 and 1 are the keys under which the last test sets the levels of the oven
        // and the griddle.
        if (oven) return Timed<ct::OvenTable>(CraftingName::KaoXiang1, 12);
        return Timed<ct::KitchenRange>(CraftingName::LuZao1, 1);
    }
    // The raw food that belongs to the station Build returns for the same flag. Pass both the same
    // value, or the food will not suit the station.
    static int RawId(bool oven) { return oven ? 68 : 23; }
};

// Runs each station twice, once with the food taken at 14.9 s, just before the burn, and once with
// it left to burn.
TEST_F(Cooking, CooksForTheMakeTimeThenBurnsTenSecondsLaterUnlessTaken) {
    struct Case {
        bool oven;
        double takeAt;  // seconds after the put-in; < 0: never taken
    };
    for (Case c : {Case{false, 14.9}, Case{false, -1}, Case{true, 14.9}, Case{true, -1}}) {
        SCOPED_TRACE(testing::Message() << (c.oven ? "oven" : "griddle") << " " << c.takeAt);
        ct::CookingTable* s = Build(c.oven);
        // Both lists are shared by all rounds. Without clearing them, a failure or sound from an
        // earlier case would satisfy or break the checks of this one.
        Fails().clear();
        Sounds().clear();
        eng::Ref<ct::FoodsBase> food = Hold(RawId(c.oven), FoodState::Living);
        Tap(s);
        EXPECT_EQ(s->state, CraftingState::InUse);
        EXPECT_EQ(hands->HeldCount(), 0);
        // The same food object moves from the hand to the station and hangs under its spawn node;
        // no new one is made for cooking.
        EXPECT_EQ(s->currentFoods.get(), food.get());
        EXPECT_EQ(food->node().parent(), s->spawn.get());
        EXPECT_TRUE(Heard("tool_luzaomake"));
        EXPECT_TRUE(s->craftingTimer->IsShown());

        world.RunSeconds(4.9);
        EXPECT_EQ(s->state, CraftingState::InUse);
        EXPECT_EQ(food->foodState, FoodState::Living);
        // 4.9 + 0.2 = 5.1 s, just past the 5 s of make time. Checking on both sides shows that the
        // change comes neither early nor late.
        world.RunSeconds(0.2);
        EXPECT_EQ(s->state, CraftingState::Place);
        EXPECT_EQ(food->foodState, FoodState::Cooked);
        // Follows the cooking state: true once the food is cooked, false again when it is burnt.
        EXPECT_TRUE(food->isComposite);
        EXPECT_TRUE(Heard("tool_luzaoding"));
        EXPECT_TRUE(Heard("tool_luzaofire"));
        EXPECT_TRUE(Stopped("tool_luzaomake"));
        EXPECT_TRUE(s->craftingTimer->IsShaking());  // the urgent dial

        if (c.takeAt > 0) {
            // 5.1 s have already passed, so 14.9 - 5.1 = 9.8 s more brings the clock to the moment
            // of taking, 0.1 s before the burn.
            world.RunSeconds(c.takeAt - 5.1);
            EXPECT_EQ(food->foodState, FoodState::Cooked);
            Tap(s);
            EXPECT_EQ(s->state, CraftingState::None);
            EXPECT_EQ(hands->rightFood.get(), food.get());
            EXPECT_TRUE(Stopped("tool_luzaofire"));
            EXPECT_FALSE(s->craftingTimer->IsShown());
            // Goes far past the 15 s mark to show that taking the food also cancels the burn: it
            // stays cooked in the hand and no failure is reported.
            world.RunSeconds(20);
            EXPECT_EQ(food->foodState, FoodState::Cooked);
            EXPECT_TRUE(Fails().empty());
            EXPECT_FALSE(Heard("tool_luzaoover"));
        } else {
            world.RunSeconds(9.8);
            EXPECT_EQ(food->foodState, FoodState::Cooked);
            // 5.1 + 9.8 + 0.2 = 15.1 s, so the burn falls within this last short step.
            world.RunSeconds(0.2);
            EXPECT_EQ(food->foodState, FoodState::Bad);
            EXPECT_FALSE(food->isComposite);
            EXPECT_TRUE(s->isBurn);
            EXPECT_EQ(s->state, CraftingState::Place);
            EXPECT_TRUE(s->burntSprite->activeSelf());
            EXPECT_TRUE(Heard("tool_luzaoover"));
            // Compares the whole list, so a burn reported twice would fail as well.
            EXPECT_EQ(Fails(), std::vector<int>{1});
            // A burnt food stays until taken, and comes out burnt.
            Tap(s);
            EXPECT_EQ(hands->rightFood.get(), food.get());
            EXPECT_FALSE(s->isBurn);
            EXPECT_FALSE(s->burntSprite->activeSelf());
        }
        // Empties the hand for the next case, whose Hold and HeldCount checks expect nothing left
        // over.
        hands->ResetHand();
        world.Step();
    }
}

TEST_F(Cooking, PicturesFollowTheFoodsCookingLife) {
    ct::CookingTable* s = Build(false);
    auto* patty = dynamic_cast<ct::RawFoods*>(Hold(23, FoodState::Living));
    ASSERT_NE(patty, nullptr);
    Tap(s);
    world.RunSeconds(5.1);
    // The picture changes at the same marks as the state: cooked after 5.1 s, burnt after 15.1 s.
    EXPECT_EQ(patty->sprite->sprite, "roubing_shu_1");
    world.RunSeconds(10);
    EXPECT_EQ(patty->sprite->sprite, "roubing_hu");
    Tap(s);
    EXPECT_TRUE(patty->sprite->enabled());  // the still picture in hand
}

TEST_F(Cooking, BusyStationOrFullHandsChangeNothing) {
    for (bool oven : {false, true}) {
        SCOPED_TRACE(oven);
        ct::CookingTable* s = Build(oven);
        ct::FoodsBase* first = Hold(RawId(oven), FoodState::Living);
        Tap(s);
        ct::FoodsBase* second = Hold(RawId(oven), FoodState::Living);
        Tap(s);  // cooking: the second raw food stays in hand
        EXPECT_EQ(s->currentFoods.get(), first);
        EXPECT_EQ(hands->rightFood.get(), second);
        world.RunSeconds(5.1);
        // The second raw food still fills one hand, so this one fills the other and leaves no room
        // for the cooked food.
        Hold(40);
        Tap(s);  // cooked, but both hands are full
        EXPECT_EQ(s->state, CraftingState::Place);
        EXPECT_EQ(s->currentFoods.get(), first);
        // The food was never taken out, so the station is cleared by hand before the next round.
        s->ResetCraftingTable();
        hands->ResetHand();
        world.Step();
    }
}

TEST_F(Cooking, NothingRawInHandDoesNothing) {
    ct::CookingTable* s = Build(false);
    // The right kind of food in the wrong state: a patty already cooked must not go back on the
    // griddle, and neither may the other food.
    Hold(23, FoodState::Cooked);
    Hold(40);
    Tap(s);
    EXPECT_EQ(s->state, CraftingState::None);
    EXPECT_EQ(hands->HeldCount(), 2);
}

// What a burn does to the level: special failure 1, and the trash-can tutorial only in the
// burger bar, in a level without the no-burn rule, for a player who has not seen it.
TEST_F(Cooking, BurnReportsTheFailureAndOpensTheTrashCanTutorialWhereItShould) {
    // One row sets the level's failure rules, the restaurant and whether the tutorial was seen.
    // The last two fields are the expected results.
    struct Case {
        std::vector<int> specialFail;
        int restaurant;
        bool seenGuide;
        bool opens;
        bool levelFails;
    };
    // The first row opens the tutorial, and so does the second, as rules 2 and 4 do not concern
    // burning. Each later row changes one condition that blocks it: the no-burn rule, the other
    // restaurant, the tutorial already seen.
    const Case cases[] = {
        {{}, 0, false, true, false},  {{2, 4}, 0, false, true, false}, {{1}, 0, false, false, true},
        {{}, 1, false, false, false}, {{}, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.restaurant << " seen " << c.seenGuide);
        // Set again for every row, because the row with the no-burn rule fails the level and the
        // next one needs it in play.
        level->SetGameState(ct::EGameState::Playing, "test");
        level->_specialFailIndexList = c.specialFail;
        user->set_Restaurant(c.restaurant);
        // Tutorial 11 in the seen list is the same number that turns up in opened when the
        // tutorial starts.
        ct::UserData::inst()->set_NoviceGuide(c.seenGuide ? std::vector<int>{11}
                                                          : std::vector<int>{});
        opened.clear();
        levelFails = 0;
        ct::CookingTable* s = Build(false);
        Hold(23, FoodState::Living);
        Tap(s);
        world.RunSeconds(15.1);
        EXPECT_EQ(opened, c.opens ? std::vector<int>{11} : std::vector<int>{});
        EXPECT_EQ(levelFails > 0, c.levelFails);
        s->ResetCraftingTable();
    }
}

TEST_F(Cooking, ALevelGivenUpAtTheBurnLeavesTheStationCleared) {
    ct::GameConfig().resurgence = 2;  // no revive offer: the failure gives up at once
    level->_specialFailIndexList = {1};
    auto* s = Timed<ct::KitchenRange>(CraftingName::LuZao1, 1);
    // Gives the level a way to reach this station, so that giving up can reset it.
    ct::LevelHooks::inst().stations = [s] { return std::vector<ct::CraftingTableBase*>{s}; };
    eng::Ref<ct::FoodsBase> food = Hold(23, FoodState::Living);
    Tap(s);
    world.RunSeconds(15.1);
    EXPECT_GT(levelFails, 0);
    // The level gives up while the burn is still being handled. Whatever the burn does after its
    // report must not bring back the state, the flag or the burnt picture.
    EXPECT_EQ(s->state, CraftingState::None);
    EXPECT_FALSE(s->isBurn);
    EXPECT_FALSE(s->burntSprite->activeSelf());
    EXPECT_TRUE(opened.empty());
    world.Step();
    // The Ref turns false once the food is destroyed, and the Step before it gives the destruction
    // time to happen.
    EXPECT_FALSE(food);
}

// Tutorials cook in 2 s; the burger and hot-dog tutorials keep the griddle's food from
// burning, and every tutorial keeps the oven's.
TEST_F(Cooking, TutorialsCookQuicklyAndSomeNeverBurn) {
    struct Case {
        bool oven;
        const char* guide;
        bool burns;
        int callsAtCooked;   // novice callbacks when the food is done
        int callsAtTakeOut;  // and when it is taken out
    };
    // The callback counts differ by station even for one guide: with TrashCanGuide the griddle
    // calls back only at the take-out, the oven only when the food is cooked.
    const Case cases[] = {
        {false, "HamburgerGuide", false, 1, 1},  {false, "FirstShopGuide", false, 1, 1},
        {false, "HotDogGuide", false, 1, 1},     {false, "TrashCanGuide", true, 0, 1},
        {false, "BarGlodFullGuide", true, 0, 0}, {true, "TrashCanGuide", false, 1, 0},
        {true, "SecondShopGuid", false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.oven ? "oven " : "griddle ") << c.guide);
        // Set before the station is built and tapped, so the guide is already running when cooking
        // starts.
        guides = {c.guide};
        ct::CookingTable* s = Build(c.oven);
        int calls = 0;
        eng::Ref<ct::FoodsBase> food = Hold(RawId(c.oven), FoodState::Living);
        Tap(s, [&] { ++calls; });
        world.RunSeconds(1.9);
        EXPECT_EQ(food->foodState, FoodState::Living);
        world.RunSeconds(0.2);
        EXPECT_EQ(food->foodState, FoodState::Cooked);
        EXPECT_EQ(calls, c.callsAtCooked);
        // 2.1 + 30 = 32.1 s, far beyond the ten seconds a cooked food normally has, so a food
        // still cooked here is really kept from burning.
        world.RunSeconds(30);
        EXPECT_EQ(food->foodState, c.burns ? FoodState::Bad : FoodState::Cooked);
        if (!c.burns) {
            // The dial stays up, orange and still.
            EXPECT_TRUE(s->craftingTimer->IsShown());
            EXPECT_TRUE(s->craftingTimer->IsShaking());
        }
        // Starts the count again so that only the take-out is measured, whatever was called during
        // the long wait.
        calls = 0;
        Tap(s, [&] { ++calls; });
        EXPECT_EQ(hands->rightFood.get(), food.get());
        EXPECT_EQ(calls, c.callsAtTakeOut);
        hands->ResetHand();
        s->ResetCraftingTable();
        world.Step();
    }
}

TEST_F(Cooking, FrozenByATutorialItResumesWhereItStopped) {
    auto* s = Timed<ct::KitchenRange>(CraftingName::LuZao1, 1);
    eng::Ref<ct::FoodsBase> food = Hold(23, FoodState::Living);
    Tap(s);
    world.RunSeconds(1);
    s->Pause();
    world.RunSeconds(20);
    EXPECT_EQ(s->state, CraftingState::InUse);
    EXPECT_EQ(food->foodState, FoodState::Living);
    s->ContinueTable();
    // Only cooking time counts: 1 s before the freeze and 3.9 s after make 4.9 s, so the food is
    // still raw. The next 0.2 s finishes it.
    world.RunSeconds(3.9);
    EXPECT_EQ(food->foodState, FoodState::Living);
    world.RunSeconds(0.2);
    EXPECT_EQ(s->state, CraftingState::Place);
    EXPECT_EQ(food->foodState, FoodState::Cooked);
    EXPECT_TRUE(world.Logs().Contains("炉灶工作 ==> 加工完成"));
    // Empties the list so that the check below covers only the burn. After a freeze the burn is
    // reported as a failure, but its sound is not played.
    Sounds().clear();
    world.RunSeconds(10.1);
    EXPECT_EQ(food->foodState, FoodState::Bad);
    EXPECT_TRUE(world.Logs().Contains("炉灶工作 ==> 糊了"));
    EXPECT_EQ(Fails(), std::vector<int>{1});
    EXPECT_FALSE(Heard("tool_luzaoover"));

    // Frozen while the cooked food waits: it burns the moment the dial runs out.
    hands->ResetHand();
    // Takes the burnt food out, which frees the station for a second round.
    Tap(s);
    world.Step();
    Fails().clear();
    Hold(23, FoodState::Living);
    Tap(s);
    // 5 s of cooking and 2 s of waiting, which leaves 8 s on the dial. After the freeze the food
    // is therefore still cooked at 7.9 s and burnt at 8.1 s.
    world.RunSeconds(7);
    s->Pause();
    world.RunSeconds(30);
    ASSERT_EQ(s->currentFoods->foodState, FoodState::Cooked);
    s->ContinueTable();
    world.RunSeconds(7.9);
    EXPECT_EQ(s->currentFoods->foodState, FoodState::Cooked);
    world.RunSeconds(0.2);
    EXPECT_EQ(s->currentFoods->foodState, FoodState::Bad);
    EXPECT_TRUE(s->isBurn);
    EXPECT_EQ(Fails(), std::vector<int>{1});
    EXPECT_TRUE(opened.empty());  // no trash-can tutorial from a frozen burn
}

TEST_F(Cooking, ThePauseMenuFreezesCookingBurningAndTheDialTogether) {
    ct::CookingTable* s = Build(false);
    eng::Ref<ct::FoodsBase> food = Hold(23, FoodState::Living);
    Tap(s);
    world.RunSeconds(2);
    // Here the world's clock stands still instead of the station being paused, so sixty seconds of
    // running add nothing. The scaled time is 2 + 3.1 = 5.1 s when cooked and 15.1 s when burnt.
    world.clock().SetTimeScale(0);
    world.RunSeconds(60);
    EXPECT_EQ(s->state, CraftingState::InUse);
    world.clock().SetTimeScale(1);
    world.RunSeconds(3.1);
    EXPECT_EQ(food->foodState, FoodState::Cooked);
    world.clock().SetTimeScale(0);
    world.RunSeconds(60);
    EXPECT_EQ(food->foodState, FoodState::Cooked);
    EXPECT_TRUE(s->craftingTimer->IsShown());
    world.clock().SetTimeScale(1);
    world.RunSeconds(10);
    EXPECT_EQ(food->foodState, FoodState::Bad);
}

TEST_F(Cooking, TheHintHandIsClickedWhenABurgerPattyIsDone) {
    int clicks = 0;
    // The hook always answers 2, the hand state this case needs. The run ends just after the patty
    // is done, and by then there must be exactly one click.
    ct::Kitchen(world).weakHandState = [] { return 2; };
    ct::Kitchen(world).weakHandClick = [&] { ++clicks; };
    ct::CookingTable* s = Build(false);
    Hold(23, FoodState::Living);
    Tap(s);
    world.RunSeconds(5.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Cooking, ResetEmptiesTheStationAndStopsItsSounds) {
    for (bool oven : {false, true}) {
        ct::CookingTable* s = Build(oven);
        eng::Ref<ct::FoodsBase> food = Hold(RawId(oven), FoodState::Living);
        Tap(s);
        // One second past the burn, so the reset has a burnt food, the burn flag, the burnt
        // picture and the sounds to clear at once.
        world.RunSeconds(16);
        s->ResetCraftingTable();
        world.Step();
        EXPECT_FALSE(food);
        EXPECT_EQ(s->state, CraftingState::None);
        EXPECT_FALSE(s->isBurn);
        EXPECT_FALSE(s->burntSprite->activeSelf());
        EXPECT_FALSE(s->craftingTimer->IsShown());
        for (const char* snd :
             {"tool_luzaofire", "tool_luzaomake", "tool_luzaoding", "tool_luzaoover"})
            EXPECT_TRUE(Stopped(snd)) << snd;
    }
}

TEST_F(Cooking, StationPictureFollowsItsLevel) {
    // The levels are set before the stations are built. Level 2 under key 1 gives luzao_2, and
    // level 3 under key 12 gives ovendi_3.
    user->CraftingLv()[1] = 2;
    user->CraftingLv()[12] = 3;
    auto* griddle = Timed<ct::KitchenRange>(CraftingName::LuZao1, 1);
    auto* oven = Timed<ct::OvenTable>(CraftingName::KaoXiang1, 12);
    EXPECT_EQ(griddle->sprite->sprite, "luzao_2");
    EXPECT_EQ(oven->sprite->sprite, "ovendi_3");
}

}  // namespace
