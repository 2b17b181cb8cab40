/*
 * Builds the shipped prefabs of the stations that need time and runs them through their work:
 * griddle and oven on to burning, the cutting table, drink machine and milky tea table to a
 * finished product. Build does the shared preparation and checks the parts a tappable station
 * needs. The tests then tap several stations first and let the clock run once, so all of them work
 * side by side in the same span.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/CuttingTable.h"
#include "game/stations/IngredientTable.h"
#include "game/stations/KitchenRange.h"
#include "game/stations/MilkyTeaCup.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/stations/OvenTable.h"
#include "game/stations/TimedStationsFixture.h"

namespace {

using ct::CraftingState;
using ct::FoodState;

// The shipped timed-station prefabs, built and used as a restaurant would.
class ShippedTimedStations : public ct::test::TimedStationsTest {
  protected:
    // The unlock is keyed by the craftingName read from the prefab, so it can be set only after
    // instantiating, and it must come before Init or the station would be hidden. A missing prefab
    // or component gives null after a recorded failure, so callers assert before use.
    template <class T>
    T* Build(const std::string& name) {
        eng::Node* n = ct::FoodPrefabs(world).Instantiate(world, name);
        EXPECT_NE(n, nullptr) << name;
        T* s = n ? n->GetComponent<T>() : nullptr;
        EXPECT_NE(s, nullptr) << name;
        if (!s) return nullptr;
        user->CarftingUnlock()[static_cast<int>(s->craftingName)] = true;
        s->Init();
        EXPECT_TRUE(s->node().activeSelf()) << name;
        EXPECT_TRUE(s->checkmarks) << name;
        EXPECT_FALSE(s->targetPoints.empty()) << name;
        return s;
    }
};

TEST_F(ShippedTimedStations, GriddleAndOvenFindTheirPartsAndCook) {
    auto* griddle = Build<ct::KitchenRange>("KitchenRange");
    auto* oven = Build<ct::OvenTable>("OvenTable");
    ASSERT_TRUE(griddle && oven);
    for (ct::CookingTable* s :
         {static_cast<ct::CookingTable*>(griddle), static_cast<ct::CookingTable*>(oven)}) {
        ASSERT_TRUE(s->craftingTimer && s->spawn && s->burntSprite && s->sprite);
        // The dial and the burnt picture exist from the start but stay hidden until cooking needs
        // them.
        EXPECT_FALSE(s->craftingTimer->IsShown());
        EXPECT_FALSE(s->burntSprite->activeSelf());
    }
    EXPECT_EQ(oven->sprite->sprite, "ovendi_1");
    // Both hands hold a raw food, one for each station, so both can start from the two taps.
    Hold(23, FoodState::Living);
    Hold(68, FoodState::Living);
    Tap(griddle);
    Tap(oven);
    EXPECT_EQ(griddle->state, CraftingState::InUse);
    EXPECT_EQ(oven->state, CraftingState::InUse);
    // Just over the station's picture (inside the oven, on the griddle), under a cook in front.
    for (ct::CookingTable* s :
         {static_cast<ct::CookingTable*>(griddle), static_cast<ct::CookingTable*>(oven)})
        EXPECT_EQ(s->currentFoods->sprite->sortingOrder, s->sprite->sortingOrder + 1);
    // Nobody collects the foods in this time, so they pass from cooked to burnt.
    world.RunSeconds(15.1);
    EXPECT_TRUE(griddle->isBurn);
    EXPECT_TRUE(griddle->burntSprite->activeSelf());
    EXPECT_TRUE(oven->isBurn);
}

TEST_F(ShippedTimedStations, ToppingTablesDrinkMachineAndMilkyTeaTableWork) {
    auto* lettuce = Build<ct::CuttingTable>("CuttingTable");
    auto* berries = Build<ct::IngredientTable>("IngredientTable");
    auto* cola = Build<ct::BeverageMachine>("BeverageMachine");
    auto* tea = Build<ct::MilkyTeaTable>("MilkyTeaTable");
    ASSERT_TRUE(lettuce && berries && cola && tea);
    EXPECT_EQ(lettuce->anBan->sprite, "anban_1");
    EXPECT_EQ(berries->anBan->sprite, "rt2_anban_1");
    EXPECT_EQ(cola->checkmarksList.size(), 3u);
    ASSERT_EQ(tea->cups.size(), 3u);

    // The cutting table takes the 40 and makes 41 of it. The drink machine and the tea table start
    // without any food in hand.
    Hold(40);
    Tap(lettuce);
    Tap(cola);
    Tap(tea);
    // Long enough for all three, which were started together.
    world.RunSeconds(6.1);
    EXPECT_EQ(lettuce->currentFoods->Id(), 41);
    EXPECT_EQ(cola->state, CraftingState::Place);
    // One tap on the table fills every cup, and each cup is then emptied by its own click.
    for (auto& cup : tea->cups) EXPECT_EQ(cup->cupType, ct::CupType::Full);
    tea->cups[1]->Click(cook, nullptr, nullptr);
    EXPECT_EQ(HeldId(true), 30);  // the milky tea base
}

}  // namespace
