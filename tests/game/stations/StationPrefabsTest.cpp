/*
 * Instantiates the station prefabs from the content folder and plays short kitchen rounds on them,
 * so a lost child node or a wrong field fails here. Single stations come from the fixture's own
 * library through Build, while the last test loads whole restaurants into the world's library.
 * Stations are unlocked in the player's data before Init, and taps then carry a food from supply
 * to hands, tray and can. Each tap depends on what the one before left in the hands.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/level/RestaurantComponents.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/KitchenFixture.h"
#include "game/stations/MaterialScience.h"
#include "game/stations/PlaceTable.h"
#include "game/stations/TrashCan.h"

namespace {

using ct::FoodState;

// The shipped station prefabs, built and used as a restaurant would.
class ShippedStations : public ct::test::KitchenTest {
  protected:
    // The base SetUp prepares the world and the player first. An empty or wrong folder fails the
    // assertion here, and the test body is then not run.
    void SetUp() override {
        KitchenTest::SetUp();
        ASSERT_GT(library.LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs/stations"), 0);
    }
    // Gives null when the prefab or its T is missing. It does not call Init, so the caller unlocks
    // the station and does that.
    template <class T>
    T* Build(const std::string& name) {
        eng::Node* n = library.Instantiate(world, name);
        EXPECT_NE(n, nullptr) << name;
        return n ? n->GetComponent<T>() : nullptr;
    }
    eng::PrefabLibrary library;
};

TEST_F(ShippedStations, DialPrefabFindsItsParts) {
    auto* dial = Build<ct::CraftingTimer>("CraftingTimer");
    ASSERT_NE(dial, nullptr);
    dial->init();  // a station's Init wakes its hidden dial
    EXPECT_TRUE(dial->timeImage);
    EXPECT_TRUE(dial->bg);
    EXPECT_TRUE(dial->fireAnimObj);
    EXPECT_TRUE(dial->zhen);
    int done = 0;
    // An urgent timer shows the fire at once. Running 1.1 seconds passes the 1 second mark with
    // some margin, and the callback must have come exactly once.
    dial->StartTiming(1, ct::TimerType::Urgent, [&] { ++done; });
    EXPECT_TRUE(dial->fireAnimObj->activeSelf());
    world.RunSeconds(1.1);
    EXPECT_EQ(done, 1);
}

TEST_F(ShippedStations, SupplyTrayAndCanPrefabsWork) {
    // Keyed by CraftingName number, and set before the Init calls below, or the stations would
    // stay hidden.
    user->CarftingUnlock()[3] = true;
    user->CarftingUnlock()[7] = true;
    user->CarftingUnlock()[0] = true;
    auto* patties = Build<ct::MaterialScience>("MaterialScience");
    auto* tray = Build<ct::PlaceTable>("PlaceTable");
    auto* can = Build<ct::TrashCan>("TrashCan");
    ASSERT_TRUE(patties && tray && can);
    for (ct::CraftingTableBase* s :
         std::initializer_list<ct::CraftingTableBase*>{patties, tray, can}) {
        s->Init();
        EXPECT_TRUE(s->node().activeSelf());
        EXPECT_TRUE(s->checkmarks);
        EXPECT_FALSE(s->targetPoints.empty());
    }
    EXPECT_EQ(patties->data.foodIdAry, std::vector<int>{23});
    Tap(patties);
    ASSERT_EQ(HeldId(true), 23);
    Tap(tray);
    EXPECT_EQ(tray->state, ct::CraftingState::Place);
    EXPECT_EQ(tray->currentFoods->sprite->sortingOrder, 301);
    // Takes the patty back off the tray, so that the can has something to throw: 50 gold less its
    // price of 5 leaves 45.
    Tap(tray);
    level->_currentGold = 50;
    Tap(can);
    EXPECT_EQ(hands->HeldCount(), 0);
    EXPECT_FLOAT_EQ(level->_currentGold, 45);
}

// The restaurant's own station objects, driven by the kitchen's classes.
TEST_F(ShippedStations, BurgerBarSuppliesTrayAndCanWork) {
    ct::RegisterRestaurantComponents(world.components());
    eng::PrefabLibrary& all = world.Service<eng::PrefabLibrary>();
    ASSERT_GT(all.LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs/restaurants"), 0);
    eng::Node* r = all.Instantiate(world, "Restaurant0");
    ASSERT_NE(r, nullptr);
    for (int v = 0; v <= 34; ++v) user->CarftingUnlock()[v] = true;
    // Id 7 is the patty supply. Level 2 must be set before Init, which picks the picture
    // roubing_he_2 from it.
    user->CraftingLv()[7] = 2;
    for (auto* s : r->GetComponentsInChildren<ct::CraftingTableBase>(true)) s->Init();
    // The node is used without a check, so the name must exist in the prefab.
    auto at = [&](const char* name) {
        return r->FindDeep(name)->GetComponent<ct::CraftingTableBase>();
    };

    auto* patties = dynamic_cast<ct::MaterialScience*>(at("RouBing"));
    ASSERT_NE(patties, nullptr);
    EXPECT_EQ(patties->node().GetComponent<eng::SpriteRenderer>()->sprite, "roubing_he_2");
    Tap(patties);
    ASSERT_EQ(HeldId(true), 23);
    hands->rightFood->foodState = FoodState::Cooked;  // as if off the griddle
    // The bun is added to the patty already held, turning food 23 into 40 in the same hand.
    Tap(at("MianBao"));
    EXPECT_EQ(HeldId(true), 40);
    Tap(at("TuoPan1"));
    EXPECT_EQ(hands->HeldCount(), 0);
    Tap(at("TuoPan1"));
    EXPECT_EQ(HeldId(true), 40);
    level->_currentGold = 100;
    Tap(at("LaJiTong"));
    EXPECT_EQ(hands->HeldCount(), 0);
    EXPECT_FLOAT_EQ(level->_currentGold, 92);  // patty 5 + bun 3
}

}  // namespace
