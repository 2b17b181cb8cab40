/*
 * Builds the two restaurants from their real prefabs and checks that each can be played: the right
 * stations in the right order, standing points the cook can reach, and seats and points for
 * guests. Further tests switch between restaurants and follow what that changes in the level
 * number, the save, the floor and the tutorial. Most of them work through RestaurantWorld, which
 * sets up the save, controller and cook and puts recording stations in place of the real ones. The
 * last test needs only the component registry and a small piece of JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/nav/NavArea.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"
#include "game/level/RestaurantTestSupport.h"
#include "game/stations/CraftingName.h"

namespace ct::testing {
namespace {

// The class of each station value, from the station table.
std::string ClassOf(int v) {
    // Written out by value so that it checks the prefabs independently. Whatever no line claims,
    // such as 3, 9 or 34, falls through to MaterialScience.
    if (v == 0) return "TrashCan";
    if (v == 1 || v == 2 || v == 16 || v == 17) return "BeverageMachine";
    if (v == 5 || v == 6) return "KitchenRange";
    if (v == 20 || v == 21) return "OvenTable";
    if (v == 7 || v == 8 || v == 23 || v == 24) return "PlaceTable";
    if (v >= 13 && v <= 15) return "CuttingTable";
    if (v >= 30 && v <= 32) return "IngredientTable";
    if (v == 33) return "MilkyTeaTable";
    return "MaterialScience";
}

// Both ends are included: Range(0, 15) gives 16 values.
std::vector<int> Range(int a, int b) {
    std::vector<int> out;
    for (int v = a; v <= b; ++v) out.push_back(v);
    return out;
}

// The station values are in the order in which the prefab must list them, since the test compares
// the order too.
struct PrefabCase {
    int rt;
    std::vector<int> stations;
};

class RestaurantPrefab : public ::testing::TestWithParam<PrefabCase> {};

// Runs once for each restaurant. ASSERT is used where later lines depend on the result, and EXPECT
// elsewhere, so that one run reports as many mismatches as it can.
TEST_P(RestaurantPrefab, HoldsEveryStationWithItsPointsAndAReachableFloor) {
    const PrefabCase& c = GetParam();
    RestaurantWorld rw(c.rt);
    Restaurant* r = rw.restaurant();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rtIndex, c.rt);
    ASSERT_EQ(r->craftingTable.size(), c.stations.size());
    std::vector<int> names;
    // The floor in force, taken from the world and not from the prefab, is what the cook walks on.
    // All reachability below is measured from the cook's starting place.
    auto grid = eng::NavArea::Of(rw.w).grid();
    ASSERT_TRUE(grid && !grid->empty());
    eng::Vec2 start = rw.rc->InitialPos().xy();
    ASSERT_TRUE(grid->IsWalkable(start));
    for (auto& ref : r->craftingTable) {
        // The cast holds because RestaurantWorld registers TestStation under the station class
        // names. A null stays null through it and is caught on the next line.
        auto* t = static_cast<TestStation*>(ref.get());
        ASSERT_NE(t, nullptr);
        int v = static_cast<int>(t->craftingName);
        names.push_back(v);
        SCOPED_TRACE(t->node().name);
        EXPECT_EQ(t->node().name, CraftingNameText(t->craftingName));
        EXPECT_EQ(t->className, ClassOf(v));
        EXPECT_EQ(t->id, ReturnCraftingId(t->craftingName));
        EXPECT_EQ(t->rt, c.rt);
        EXPECT_EQ(t->node().layer, "OperateObj");
        EXPECT_NE(t->node().GetComponent<eng::BoxCollider2D>(), nullptr);
        EXPECT_NE(t->node().Find("checkmarks"), nullptr);
        ASSERT_FALSE(t->targetPoints.empty());
        for (auto& p : t->targetPoints) {
            EXPECT_TRUE(grid->IsWalkable(p.xy())) << p.x << "," << p.y;
            // A point can be walkable and still be cut off by furniture, so a complete path from
            // the start is asked for as well.
            EXPECT_EQ(grid->FindPath(start, p.xy()).status, eng::NavPathStatus::Complete);
        }
        // A tap on the station's picture finds the station.
        eng::Vec3 at = t->node().position();
        auto hits = eng::Physics2D::OverlapPointAll(rw.w, {at.x, at.y + 0.5f}, {"OperateObj"});
        // Exactly one hit: if a neighbour's collider also covered this point, a tap here could
        // mean either station.
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(&hits[0]->node(), &t->node());
    }
    EXPECT_EQ(names, c.stations);  // the fixed order is the order of the names
    ASSERT_NE(r->middleTable.get(), nullptr);
    EXPECT_NE(r->men.get(), nullptr);
    // An exact number, unlike the lower bounds for the strollers' points below. Each reference
    // must also resolve, as a wrong path in the prefab would leave it empty.
    EXPECT_EQ(r->assistantPoint.size(), 11u);
    for (auto& p : r->assistantPoint) EXPECT_TRUE(p);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(r->node().Find("BarSeats/BarSeat" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(r->node().Find("BarCounter")->layer, "Bar");
    EXPECT_GE(r->node().Find("StrollGuests/StandPoints")->childCount(), 4u);
    EXPECT_GE(r->node().Find("StrollGuests/SitPoints")->childCount(), 12u);
    for (auto& sp : r->node().Find("StrollGuests/StandPoints")->children())
        EXPECT_TRUE(grid->IsWalkable(sp->position().xy())) << sp->name;
}

// The second restaurant has the shared station 0, then 16 to 21 and 23 to 34, which makes 1 + 6 +
// 12 = 19. Value 22 is left out.
std::vector<int> Cafe() {
    std::vector<int> v{0};
    for (int x : Range(16, 21)) v.push_back(x);
    for (int x : Range(23, 34)) v.push_back(x);
    return v;
}

INSTANTIATE_TEST_SUITE_P(BothRestaurants, RestaurantPrefab,
                         ::testing::Values(PrefabCase{0, Range(0, 15)}, PrefabCase{1, Cafe()}));

TEST(RestaurantBuild, LevelIsTheProgressInThisRestaurantPlusOne) {
    RestaurantWorld rw(0);
    EXPECT_EQ(rw.scene->CurrentLevelIndex(), 1);  // a new player
    // Progress is stored per restaurant and must be set before the switch, which works out the
    // level: 6 there gives level 7, whatever the progress in restaurant 0.
    DB::inst()->user->restaurantPro()[1] = 6;
    rw.rc->SwitchRt(1);
    EXPECT_EQ(rw.scene->CurrentLevelIndex(), 7);
    EXPECT_EQ(rw.restaurant()->rtIndex, 1);
    // The level controller sees the stations of the restaurant in force.
    CraftingTableBase* oven = rw.scene->GetCraftingTable(CraftingName::KaoXiang1);
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(oven, rw.restaurant()->FindCraftingTable(20));
    EXPECT_EQ(rw.scene->GetCraftingTable(CraftingName::LuZao1), nullptr);
}

TEST(RestaurantBuild, SwitchingSavesTheChoiceClearsTheRedDotAndOpensTheNewShopGuideOnce) {
    RestaurantWorld rw(0);
    std::vector<int> opened;
    // Stands in for the tutorial window. It has to write the guide into the saved list, because
    // that record is what keeps the second visit from opening it again.
    rw.w.Service<LevelHooks>().OpenNovice = [&](int n) {
        opened.push_back(n);
        auto list = UserData::inst()->NoviceGuide();
        list.push_back(n);  // the tutorial records itself finished when it hides
        UserData::inst()->set_NoviceGuide(list);
    };
    std::vector<int> loading;
    rw.rc->showLoading = [&](int mode) { loading.push_back(mode); };
    UserData::inst()->set_NewRtRed(1);
    // This reference does not keep the node alive and turns false once the node is destroyed,
    // which is how the test sees the old restaurant go.
    eng::Ref<eng::Node> first(&rw.restaurant()->node());

    rw.rc->SwitchRt(1);
    rw.w.Step();
    EXPECT_FALSE(first);  // the old scene is gone
    EXPECT_EQ(DB::inst()->user->Restaurant(), 1);
    EXPECT_EQ(UserData::inst()->NewRtRed(), -1);
    EXPECT_EQ(opened, std::vector<int>{kNewShopGuid});
    EXPECT_EQ(loading, std::vector<int>{2});

    // Going back and entering again switches twice more, yet the guide count must stay at one.
    rw.rc->SwitchRt(0);
    rw.rc->SwitchRt(1);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(rw.restaurant()->rtIndex, 1);
    // The floor in force is the new restaurant's.
    EXPECT_EQ(eng::NavArea::Of(rw.w).grid(), rw.restaurant()->path->grid());
}

TEST(RestaurantBuild, AnUnknownRestaurantBuildsNothingAndSaysSo) {
    RestaurantWorld rw(0);
    // Empties the log first, so the message found below can only come from this switch.
    rw.w.Logs().Clear();
    rw.rc->SwitchRt(5);
    EXPECT_EQ(rw.restaurant()->rtIndex, 0);  // the current one stays
    EXPECT_TRUE(rw.w.Logs().Contains("no restaurant 5"));
}

}  // namespace
}  // namespace ct::testing

namespace ct::testing {
namespace {

TEST(RestaurantComponents, ScenesNameTheBehavioursByClass) {
    // A bare world with just these components registered is enough here, as the test is about
    // names and fields in JSON and not about a running restaurant.
    eng::World w{{.echoLog = false}};
    RegisterRestaurantComponents(w.components());
    eng::Node* n = eng::InstantiateJson(w, R"({"name": "Managers", "components": [
        {"type": "RestaurantCtrl", "restaurantTemplates": ["restaurants/Restaurant1"]},
        {"type": "CameraController", "_gamePos": [0, 1, -10]},
        {"type": "InputManager"}, {"type": "InputRoot"}, {"type": "PlayerController"}]})");
    ASSERT_NE(n, nullptr);
    auto* rc = n->GetComponent<RestaurantCtrl>();
    ASSERT_NE(rc, nullptr);
    // The JSON keys must match the registered field names; the same goes for _gamePos, whose three
    // numbers become one vector.
    EXPECT_EQ(rc->restaurantTemplates, std::vector<std::string>{"restaurants/Restaurant1"});
    auto* cc = n->GetComponent<CameraController>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->_gamePos, (eng::Vec3{0, 1, -10}));
    EXPECT_NE(n->GetComponent<InputManager>(), nullptr);
    EXPECT_NE(n->GetComponent<InputRoot>(), nullptr);
    EXPECT_NE(n->GetComponent<PlayerController>(), nullptr);
}

}  // namespace
}  // namespace ct::testing
