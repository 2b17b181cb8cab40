// The line of guests: arrivals after their intervals, pauses, held-back guests and the bar's
// seats and coins.
#include <gtest/gtest.h>

#include "game/characters/GuestTestSupport.h"

namespace ct::test {
namespace {

// Intervals add up along the line: guest 1 is due at 2 s and guest 2 three seconds after that, at
// about 5 s. The checks straddle both moments, at 1.9 and 2.1 s, then at 4.9 and 5.2 s.
TEST_F(GuestTest, EachGuestArrivesItsIntervalAfterThePreviousOneWasSent) {
    Guests(Record(1, "3", 2) + "," + Record(2, "3", 3));
    world.RunSeconds(1.9);
    EXPECT_EQ(At(0), nullptr);
    world.RunSeconds(0.2);
    ASSERT_NE(At(0), nullptr);
    EXPECT_EQ(line->WaitingCount(), 1);
    world.RunSeconds(2.8);
    EXPECT_EQ(At(1), nullptr);
    world.RunSeconds(0.3);
    EXPECT_NE(At(1), nullptr);
    EXPECT_EQ(line->WaitingCount(), 0);
}

// Three of the five seconds have passed when the pause begins. A timer that merely resumed would
// send the guest 2 s after the pause; nobody at 4.9 s and a guest at 5.1 s shows that the wait
// starts over.
TEST_F(GuestTest, APauseRestartsTheWaitingGuestsFullInterval) {
    struct Case {
        const char* how;
        bool timeScale;  // the HUD's pause: time stands still too
    } cases[] = {{"level paused", false}, {"time stopped", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        line->ClearLevelGuests();
        level->SetGameTimeState(true);
        Guests(Record(1, "3", 5));
        world.RunSeconds(3);
        level->SetGameTimeState(false);
        if (c.timeScale) world.clock().SetTimeScale(0);
        world.RunSeconds(4);
        if (c.timeScale) world.clock().SetTimeScale(1);
        level->SetGameTimeState(true);
        world.RunSeconds(4.9);
        EXPECT_EQ(At(0), nullptr);
        EXPECT_EQ(line->WaitingCount(), 1);
        world.RunSeconds(0.2);
        EXPECT_NE(At(0), nullptr);
        // The guest that just arrived must give up seat 0, or the next case would find it taken
        // before its own guest is due.
        bar->ClearSeatsAndCoins();
    }
}

// The 2 s wait runs out one second into the pause. The guest is not sent and the timer stops, yet
// the guest keeps its place, and resuming starts another full 2 s for it.
TEST_F(GuestTest, AWaitThatEndsWhileTheLevelIsPausedKeepsTheGuestFirstInLine) {
    Guests(Record(1, "3", 2));
    world.RunSeconds(1);
    level->SetGameState(EGameState::Pause, "test");  // a tutorial's pause leaves the timer running
    world.RunSeconds(2);
    EXPECT_EQ(At(0), nullptr);
    EXPECT_FALSE(line->ArrivalTimerRunning());
    level->SetGameTimeState(true);
    world.RunSeconds(1.9);
    EXPECT_EQ(At(0), nullptr);
    world.RunSeconds(0.2);
    EXPECT_NE(At(0), nullptr);
}

TEST_F(GuestTest, AHeldBackGuestWaitsForCoinsToBeCollectedThenComesFirst) {
    bar->_barOpenCount = 4;
    std::string records;
    for (int i = 1; i <= 6; ++i) records += (i > 1 ? "," : "") + Record(i, "3", 0, 60, -1, i);
    Guests(records);
    for (int s = 0; s < 4; ++s) ASSERT_NE(Ordering(s), nullptr);
    world.RunFrames(3);
    // Six guests without intervals meet four seats: guest 5 has left the line but finds no seat,
    // and guest 6 stays in line because the arrival timer stands still while someone is held back.
    EXPECT_EQ(line->HeldBackCount(), 1);
    EXPECT_EQ(line->WaitingCount(), 1);
    EXPECT_FALSE(line->ArrivalTimerRunning());
    Guest* held = line->_canFieldGuestList[0].get();
    EXPECT_EQ(held->_guestData.id, 5);

    Guest* first = At(0);
    Hold(3);
    Serve(first);
    ASSERT_TRUE(world.RunUntil(120, [&] { return !Coins().empty(); }));
    world.RunSeconds(5);
    // Three guests wait and one seat holds coins: the bar is not full, but no seat is free.
    EXPECT_FALSE(bar->IsBarSeatFull());
    EXPECT_EQ(line->HeldBackCount(), 1);
    // The seat keeps its reference to the served guest for as long as the coins lie there, so time
    // alone does not free it.
    EXPECT_EQ(At(0), first);
    EXPECT_FALSE(line->ArrivalTimerRunning());

    // Collecting the pile is what frees the seat. One frame later the same guest object that was
    // held back is walking to it, ahead of guest 6.
    bar->TakeBackMoneyAt(&Coins()[0]->node());
    world.RunFrames(1);
    EXPECT_EQ(level->_currentGold, 36);
    EXPECT_EQ(line->HeldBackCount(), 0);
    EXPECT_EQ(At(0), held);
    EXPECT_TRUE(held->walking());
    // The last guest's arrival follows and finds the bar full again.
    world.RunFrames(3);
    ASSERT_EQ(line->HeldBackCount(), 1);
    EXPECT_EQ(line->_canFieldGuestList[0]->_guestData.id, 6);
}

TEST_F(GuestTest, ALeavingGuestNoLongerFillsTheBarButKeepsItsSeat) {
    bar->_barOpenCount = 3;
    Guests(Record(1, "3") + "," + Record(2, "3") + "," + Record(3, "3"));
    for (int s = 0; s < 3; ++s) ASSERT_NE(Ordering(s), nullptr);
    EXPECT_TRUE(bar->IsBarSeatFull());
    EXPECT_EQ(bar->SeatedGuestCount(), 3);
    Hold(3);
    Serve(At(1));
    world.RunSeconds(1);
    ASSERT_TRUE(At(1)->_isLeave);
    // Fullness counts guests who are not leaving, while a seat is free only once it is cleared.
    // Here two of three guests remain, so the bar is not full although seat 1 is still taken.
    EXPECT_FALSE(bar->IsBarSeatFull());
    EXPECT_EQ(bar->SeatedGuestCount(), 2);
    EXPECT_FALSE(bar->_seatList[1]->IsFree());
    ASSERT_EQ(bar->GetCurrentGuestList().size(), 2u);
    // The list skips the leaving guest, so its index is not a seat index: entry 1 is guest 3, who
    // sits at seat 2.
    EXPECT_EQ(bar->GetCurrentGuestList()[1]->_guestData.id, 3);
}

TEST_F(GuestTest, FourUncollectedPilesInTheFirstRestaurantOpenTheBarFullTutorial) {
    std::string records;
    for (int i = 1; i <= 4; ++i) records += (i > 1 ? "," : "") + Record(i, "3");
    Guests(records + "," + Record(5, "3", 30));
    for (int s = 0; s < 4; ++s) ASSERT_NE(Ordering(s), nullptr);
    for (int s = 0; s < 3; ++s) {
        Hold(3);
        Serve(At(s));
    }
    world.RunSeconds(1.5);
    EXPECT_EQ(Coins().size(), 3u);
    // Three piles and one seated guest do not count as full by coins; the tutorial opens only when
    // the fourth seat holds a pile too.
    EXPECT_FALSE(bar->IsBarFullByCoin());
    EXPECT_TRUE(opened.empty());
    Hold(3);
    Serve(At(3));
    world.RunSeconds(1.5);
    EXPECT_TRUE(bar->IsBarFullByCoin());
    EXPECT_EQ(opened, std::vector<int>{BarController::kBarGlodFullGuide});
}

TEST_F(GuestTest, EveryPileIsCollectedOnceWhetherTappedOrForced) {
    // Guest 3 is due 60 s after guest 2, which keeps it from taking the seats that the final
    // checks expect to be free.
    Guests(Record(1, "3") + "," + Record(2, "4") + "," + Record(3, "5", 60));
    Guest* a = Ordering(0);
    Guest* b = Ordering(1);
    ASSERT_TRUE(a && b);
    Hold(3);
    Serve(a);
    Hold(4);
    Serve(b);
    world.RunSeconds(1.5);
    ASSERT_EQ(Coins().size(), 2u);
    EXPECT_FLOAT_EQ(bar->CoinValueOnCounter(), 36 + 27);
    Money* tapped = Coins()[0];
    bar->TakeBackMoneyAt(&tapped->node());
    bar->TakeBackMoney(tapped);  // a second collection of the same pile adds nothing
    EXPECT_FLOAT_EQ(level->_currentGold, 36);
    EXPECT_TRUE(Heard("guest_goldget"));
    EXPECT_FLOAT_EQ(bar->CoinValueOnCounter(), 27);
    // The forced departure collects the 27 still on the counter, giving 36 + 27 = 63. The repeated
    // call finds no pile and must leave the gold unchanged.
    bar->ForcingGuestsToLeave();
    bar->ForcingGuestsToLeave();
    EXPECT_FLOAT_EQ(level->_currentGold, 63);
    EXPECT_TRUE(bar->_sceneMoneyList.empty());
    world.RunFrames(1);
    EXPECT_TRUE(bar->_seatList[0]->IsFree());
    EXPECT_TRUE(bar->_seatList[1]->IsFree());
}

TEST_F(GuestTest, ClearingTheLevelDestroysItsGuestsAndFreesTheSeats) {
    // One guest is seated and one still in line, 40 s away, so clearing has to reach both.
    Guests(Record(1, "3") + "," + Record(2, "3", 40));
    ASSERT_NE(Ordering(0), nullptr);
    line->ClearLevelGuests();
    bar->ClearSeatsAndCoins();
    world.RunFrames(1);
    EXPECT_TRUE(line->_hideGuestList.empty());
    EXPECT_EQ(line->WaitingCount(), 0);
    EXPECT_TRUE(world.root()->GetComponentsInChildren<Guest>(true).empty());
    for (auto& s : bar->_seatList) EXPECT_TRUE(s->IsFree());
}

}  // namespace
}  // namespace ct::test

namespace ct::test {
namespace {

TEST_F(GuestTest, AReviveSendsHeldBackGuestsBackIntoTheLineAndAddsNewOnes) {
    bar->_barOpenCount = 1;
    Guests(Record(1, "3") + "," + Record(2, "4"));
    ASSERT_NE(Ordering(0), nullptr);
    world.RunFrames(3);
    ASSERT_EQ(line->HeldBackCount(), 1);
    // No frame runs between this call and the checks, so arrivals cannot move the line again. The
    // returned guest 2 stands ahead of the added guest 9.
    line->ReturnFieldGuestsToLine();
    GuestBehaviorData extra;
    extra.id = 9;
    extra.imageId = 2;
    extra.demandId = "5";
    line->AddGuest(extra);
    EXPECT_EQ(line->HeldBackCount(), 0);
    ASSERT_EQ(line->WaitingCount(), 2);
    EXPECT_EQ(line->_waitGuestList[0]->_guestData.id, 2);
    EXPECT_EQ(line->_waitGuestList[1]->_guestData.id, 9);
    // This list also holds the seated guest: one at the bar plus two in line makes three.
    EXPECT_EQ(line->_hideGuestList.size(), 3u);
}

}  // namespace
}  // namespace ct::test
