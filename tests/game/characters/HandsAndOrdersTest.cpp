// The cook's hands choosing by what the seated guests have ordered.
#include <gtest/gtest.h>

#include "game/characters/GuestTestSupport.h"

namespace ct::test {
namespace {

class HandsAndOrders : public GuestTest {
  protected:
    // Guests ordering these foods, every one seated with its order written.
    void Seated(const std::vector<std::string>& demands) {
        std::string records;
        for (size_t i = 0; i < demands.size(); ++i)
            records += (i ? "," : "") + Record(static_cast<int>(i) + 1, demands[i]);
        Guests(records);
        for (size_t i = 0; i < demands.size(); ++i)
            ASSERT_NE(Ordering(static_cast<int>(i)), nullptr);
    }
};

TEST_F(HandsAndOrders, TheBunGoesOnTheBaseOfTheOrderedDish) {
    struct Case {
        std::vector<std::string> orders;
        int left, right;  // held ids after the bun
    } cases[] = {
        {{"44"}, 23, 44},        // only hot dogs: the sausage (right) takes the bun
        {{"40"}, 40, 27},        // only burgers: the patty (left)
        {{"40", "44"}, 40, 27},  // both: the left item is tried first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orders.size() == 1 ? c.orders[0] : "both");
        line->ClearLevelGuests();
        bar->ClearSeatsAndCoins();
        Seated(c.orders);
        hands->ResetHand();
        Hold(27, FoodState::Cooked);  // right
        Hold(23, FoodState::Cooked);  // left
        hands->Synthetic(6);
        EXPECT_EQ(HeldId(false), c.left);
        EXPECT_EQ(HeldId(true), c.right);
    }
}

TEST_F(HandsAndOrders, TheCreamGoesOnTheBaseOfTheOrderedCake) {
    struct Case {
        const char* order;
        int round, square;  // ids after the cream
    } cases[] = {{"61", 68, 61}, {"60", 60, 69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        line->ClearLevelGuests();
        bar->ClearSeatsAndCoins();
        Seated({c.order});
        hands->ResetHand();
        Hold(68, FoodState::Cooked);  // right
        Hold(69, FoodState::Cooked);  // left
        hands->SyntheticCake(50);
        EXPECT_EQ(HeldId(true), c.round);
        EXPECT_EQ(HeldId(false), c.square);
    }
}

TEST_F(HandsAndOrders, TheTrayTakesWhatNobodyWaitsFor) {
    struct Case {
        std::vector<std::string> orders;
        int parked, kept;
    } cases[] = {
        {{"40"}, 44, 40},  // the hot dog is parked, the burger moves to the right hand
        {{"44"}, 40, 44},
        {{}, 40, 44},  // nothing ordered: the left item
    };
    for (const Case& c : cases) {
        line->ClearLevelGuests();
        bar->ClearSeatsAndCoins();
        if (!c.orders.empty()) Seated(c.orders);
        hands->ResetHand();
        Hold(44);  // right
        Hold(40);  // left
        FoodsBase* parked = hands->PlaceTablePutDown();
        ASSERT_NE(parked, nullptr);
        EXPECT_EQ(parked->Id(), c.parked);
        EXPECT_EQ(HeldId(true), c.kept);
        EXPECT_EQ(hands->HeldCount(), 1);
    }
}

}  // namespace
}  // namespace ct::test
