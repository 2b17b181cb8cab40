/*
 * Collects a pile of coins twice and checks that its value, seat, sound and burst count once, and
 * that the pile then leaves the world.
 */
#include <gtest/gtest.h>

#include "game/foods/Money.h"
#include "game/stations/KitchenFixture.h"

namespace {

using Coins = ct::test::KitchenTest;

TEST_F(Coins, PileIsCollectedOnceIntoTheLevelGoldAndFreesItsSeat) {
    std::vector<int> freed;
    int bursts = 0;
    ct::Kitchen(world).freeBarSeat = [&](int seat) { freed.push_back(seat); };
    ct::Kitchen(world).coinBurst = [&](eng::Vec3) { ++bursts; };
    eng::Node* n = world.CreateNode("Money");
    world.CreateNode("fx", n);
    auto* coin = n->AddComponent<ct::Money>();
    eng::Ref<ct::Money> alive(coin);
    coin->_moneyValue = 35;
    coin->_seatIndex = 2;
    coin->_goldFlyEffect = n->Find("fx");
    level->_currentGold = 10;

    EXPECT_TRUE(coin->Collect());
    // The pile still exists until the next step, so a second call can reach it. It must return
    // false and leave the gold at 10 + 35 = 45.
    EXPECT_FALSE(coin->Collect());
    EXPECT_FLOAT_EQ(level->_currentGold, 45);
    EXPECT_EQ(freed, std::vector<int>{2});
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(std::count(Sounds().begin(), Sounds().end(), "guest_goldget"), 1);
    world.Step();
    EXPECT_FALSE(alive);
}

}  // namespace
