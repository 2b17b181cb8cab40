#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/CuttingTable.h"
#include "game/stations/KitchenRange.h"
#include "game/stations/KitchenState.h"
#include "game/stations/KitchenWorld.h"
#include "game/stations/MilkyTeaCup.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/stations/OvenTable.h"

namespace ct::test {
namespace {

// The restaurant's own station objects under the real taps: screen touches, the router, the
// stations' clicks and the cook's walks over the floor.
TEST(KitchenRestaurant, ThePrefabsBuildEveryStationWithoutUnknownComponents) {
    for (int rt : {0, 1}) {
        KitchenWorld kw(rt);
        EXPECT_FALSE(kw.w.Logs().Contains("unknown component")) << rt;
        for (auto& t : kw.rc->currentRt->craftingTable) {
            ASSERT_TRUE(t);
            EXPECT_TRUE(t->node().activeSelf()) << t->node().name;
        }
        if (rt == 0) {
            auto* griddle = kw.Station<KitchenRange>("LuZao1");
            ASSERT_NE(griddle, nullptr);
            EXPECT_TRUE(griddle->craftingTimer && griddle->spawn && griddle->burntSprite);
            auto* lettuce = kw.Station<CuttingTable>("Qie_ShengCai");
            ASSERT_NE(lettuce, nullptr);
            EXPECT_EQ(lettuce->foodId, 76);
            EXPECT_EQ(kw.Station<BeverageMachine>("YinLiao_KeLe")->checkmarksList.size(), 3u);
        } else {
            auto* oven = kw.Station<OvenTable>("KaoXiang1");
            ASSERT_NE(oven, nullptr);
            EXPECT_EQ(oven->sprite->sprite, "ovendi_1");
            auto* tea = kw.Station<MilkyTeaTable>("NaiCha");
            ASSERT_EQ(tea->cups.size(), 3u);
            // A tap on a cup must not also reach the table (every hit is clicked).
            eng::Rect table = tea->node().GetComponent<eng::Collider2D>()->bounds();
            for (auto& cup : tea->cups)
                EXPECT_FALSE(cup->node().GetComponent<eng::Collider2D>()->bounds().Overlaps(table))
                    << cup->node().name;
        }
    }
}

TEST(KitchenRestaurant, APattyFromTheSupplyCooksOnTheGriddle) {
    KitchenWorld kw(0);
    auto* griddle = kw.Station<KitchenRange>("LuZao1");
    kw.TapObject(kw.Station("RouBing")->node());
    kw.TapObject(griddle->node());
    ASSERT_TRUE(kw.w.RunUntil(60 * 20, [&] { return kw.Idle(); }));
    EXPECT_EQ(griddle->state, CraftingState::InUse);
    EXPECT_EQ(kw.hands->HeldCount(), 0);
    ASSERT_TRUE(griddle->currentFoods);
    EXPECT_EQ(griddle->currentFoods->Id(), 23);
    // The snapshot tells the same, with a path the tap command finds the station by.
    nlohmann::json kitchen;
    FillKitchenState(kw.w, kitchen);
    const nlohmann::json* entry = nullptr;
    for (const auto& s : kitchen["stations"])
        if (s["name"] == "LuZao1") entry = &s;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ((*entry)["state"], "InUse");
    EXPECT_EQ((*entry)["food"]["id"], 23);
    EXPECT_EQ((*entry)["food"]["state"], "Living");
    EXPECT_EQ((*entry)["dial"], true);
    EXPECT_EQ(kw.w.Find((*entry)["path"].get<std::string>()), &griddle->node());
    EXPECT_EQ(kitchen["cook"]["queue"], 0);
    EXPECT_TRUE(kitchen["hands"]["right"].is_null());
    ASSERT_TRUE(kw.w.RunUntil(60 * 6, [&] { return griddle->state == CraftingState::Place; }));
    EXPECT_EQ(griddle->currentFoods->foodState, FoodState::Cooked);
    kw.TapObject(griddle->node());
    ASSERT_TRUE(kw.w.RunUntil(60 * 5, [&] { return kw.Idle(); }));
    ASSERT_TRUE(kw.hands->rightFood);
    EXPECT_EQ(kw.hands->rightFood->foodState, FoodState::Cooked);
}

TEST(KitchenRestaurant, EveryPendingTapOnADrinkMachineShowsItsOwnMark) {
    KitchenWorld kw(0);
    auto* cola = kw.Station<BeverageMachine>("YinLiao_KeLe");
    for (int i = 0; i < 3; ++i) kw.TapObject(cola->node());
    EXPECT_EQ(cola->ShownMarks(), 3);
    EXPECT_EQ(cola->state, CraftingState::None);  // the cook is still on his way
    ASSERT_TRUE(kw.w.RunUntil(60 * 20, [&] { return cola->state == CraftingState::InUse; }));
    ASSERT_TRUE(kw.w.RunUntil(60 * 2, [&] { return kw.Idle(); }));
    // The second arrival found it pouring, the third found the drink not yet done.
    EXPECT_EQ(cola->ShownMarks(), 0);
    EXPECT_EQ(cola->state, CraftingState::InUse);
    EXPECT_EQ(kw.hands->HeldCount(), 0);
    ASSERT_TRUE(kw.w.RunUntil(60 * 4, [&] { return cola->state == CraftingState::Place; }));
    kw.TapObject(cola->node());
    ASSERT_TRUE(kw.w.RunUntil(60 * 2, [&] { return kw.Idle(); }));
    ASSERT_TRUE(kw.hands->rightFood);
    EXPECT_EQ(kw.hands->rightFood->Id(), 1);
}

TEST(KitchenRestaurant, CuttingWaitsForTheAssistantWhoIdlesWhenEveryTableIsDone) {
    KitchenWorld kw(0);
    kw.assistant->StartAssistant();
    ASSERT_TRUE(kw.w.RunUntil(60 * 5, [&] { return !kw.assistant->IsWalking(); }));
    auto* lettuce = kw.Station<CuttingTable>("Qie_ShengCai");  // assistant point 5
    lettuce->foodId = 8;                                       // the fixture table's lettuce
    kw.Give(40);
    lettuce->Click(kw.cook, nullptr, nullptr);
    ASSERT_TRUE(kw.w.RunUntil(60 * 10, [&] { return lettuce->state == CraftingState::InUse; }));
    const double put = kw.Now();
    EXPECT_TRUE(kw.assistant->IsWalking());  // from point 1, 8 units at 10 per second
    // 3 s of work begin only when the assistant reaches the table.
    kw.w.RunSeconds(put + 3.2 - kw.Now());
    EXPECT_EQ(lettuce->state, CraftingState::InUse);
    kw.w.RunSeconds(0.7);
    EXPECT_EQ(lettuce->state, CraftingState::Place);
    EXPECT_EQ(lettuce->currentFoods->Id(), 41);
    EXPECT_EQ(lettuce->ingNum(), 0);
    EXPECT_EQ(kw.assistant->animation->CurrentAnimationName(0), "steady");

    // Two tables in quick succession: the second call takes the assistant on before it
    // reached the first, whose work then starts at once rather than never.
    auto* bacon = kw.Station<CuttingTable>("Qie_PeiGen");   // point 7, topping 9 here
    auto* cheese = kw.Station<CuttingTable>("Qie_ZhiShi");  // point 8
    bacon->foodId = 9;
    kw.hands->ResetHand();
    kw.Give(40);
    kw.Give(40);
    bacon->Click(kw.cook, nullptr, nullptr);
    cheese->Click(kw.cook, nullptr, nullptr);
    ASSERT_TRUE(kw.w.RunUntil(60 * 10, [&] { return cheese->state == CraftingState::InUse; }));
    EXPECT_EQ(bacon->ingNum(), 2);
    ASSERT_TRUE(kw.w.RunUntil(60 * 6, [&] { return bacon->state == CraftingState::Place; }));
    EXPECT_EQ(bacon->currentFoods->Id(), 45);
    EXPECT_EQ(bacon->ingNum(), 1);
    EXPECT_EQ(kw.assistant->animation->CurrentAnimationName(0), "work");  // the cheese is still cut
    ASSERT_TRUE(kw.w.RunUntil(60 * 6, [&] { return cheese->state == CraftingState::Place; }));
    EXPECT_EQ(cheese->ingNum(), 0);
    EXPECT_EQ(kw.assistant->animation->CurrentAnimationName(0), "steady");
    EXPECT_EQ(kw.assistant->currentIndex, 8);
}

TEST(KitchenRestaurant, AMilkyTeaCupIsTappedOnItsOwn) {
    KitchenWorld kw(1);
    auto* table = kw.Station<MilkyTeaTable>("NaiCha");
    MilkyTeaCup* cup = table->GetCup();
    ASSERT_NE(cup, nullptr);
    kw.TapObject(cup->node());  // an empty cup: the table is not brewing for it
    ASSERT_TRUE(kw.w.RunUntil(60 * 20, [&] { return kw.Idle(); }));
    EXPECT_EQ(table->state, CraftingState::None);
    kw.TapObject(table->node());
    ASSERT_TRUE(kw.w.RunUntil(60 * 20, [&] { return kw.Idle(); }));
    EXPECT_EQ(table->state, CraftingState::InUse);
    ASSERT_TRUE(kw.w.RunUntil(60 * 7, [&] { return table->state == CraftingState::None; }));
    EXPECT_EQ(cup->cupType, CupType::Full);
    kw.TapObject(cup->node());
    ASSERT_TRUE(kw.w.RunUntil(60 * 5, [&] { return kw.Idle(); }));
    ASSERT_TRUE(kw.hands->rightFood);
    EXPECT_EQ(kw.hands->rightFood->Id(), 30);  // the milky tea base
    EXPECT_EQ(cup->cupType, CupType::Null);
}

}  // namespace
}  // namespace ct::test
