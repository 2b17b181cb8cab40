/*
 * Loads each of the two restaurants and checks the four seats at its bar: their numbering, drawing
 * layer and trail effect, then how a seat is taken and freed. Whether a seat is free depends on
 * its guest, so both FreeSeat and the destruction of the guest's node release it.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "game/characters/BarSeat.h"
#include "game/characters/StrollTestSupport.h"

namespace ct::testing {
namespace {

TEST(BarSeat, RestaurantSeatsLoadWithTheirIndexLayerAndTrail) {
    for (int rt : {0, 1}) {
        SCOPED_TRACE(rt);
        StrollRestaurantWorld rw(rt);
        eng::Node* seats = rw.restaurant()->node().Find("BarSeats");
        ASSERT_NE(seats, nullptr);
        auto list = seats->GetComponentsInChildren<BarSeat>(true);
        ASSERT_EQ(list.size(), 4u);
        for (size_t i = 0; i < list.size(); ++i) {
            BarSeat* s = list[i];
            EXPECT_EQ(s->_seatIndex, static_cast<int>(i));
            EXPECT_GT(s->_spriteLayer, 0);
            ASSERT_TRUE(s->_trailEffect);
            EXPECT_EQ(s->_trailEffect->node().parent(), &s->node());
            EXPECT_TRUE(s->IsFree());
        }
        // Compares the two end seats only; the layers of the seats between them are not checked
        // against each other.
        EXPECT_LT(list[0]->_spriteLayer, list[3]->_spriteLayer);

        eng::Node* guest = rw.w.CreateNode("Guest");
        list[2]->SetGuest(guest);
        EXPECT_FALSE(list[2]->IsFree());
        EXPECT_EQ(list[2]->_currentGuest.get(), guest);
        list[2]->FreeSeat();
        EXPECT_TRUE(list[2]->IsFree());
        // A seat whose guest object is gone reads as free.
        list[1]->SetGuest(guest);
        rw.w.Destroy(guest);
        rw.w.Step();
        EXPECT_TRUE(list[1]->IsFree());
    }
}

}  // namespace
}  // namespace ct::testing
