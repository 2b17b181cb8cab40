/*
 * Checks the behaviour that stations share, with PlaceTable and TrashCan as handy concrete
 * classes. The alias reuses the KitchenTest fixture, whose Station() writes the unlock flag into
 * the player record and then calls Init(). The tests change the record, the station or the level
 * state afterwards and look at the effect of another Init(), a MakeTime() or a tap. Logged
 * messages serve as evidence where a lookup fails.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "game/stations/KitchenFixture.h"
#include "game/stations/PlaceTable.h"
#include "game/stations/TrashCan.h"

namespace {

using ct::CraftingName;
using Stations = ct::test::KitchenTest;

TEST_F(Stations, LevelComesFromThePlayersTableOrStaysOne) {
    auto* griddleLike = Station<ct::PlaceTable>(CraftingName::LuZao1, 1);
    EXPECT_EQ(griddleLike->lv, 1);
    user->CraftingLv()[1] = 3;
    // The record changed after the first Init(), so it takes a second one to pick up level 3.
    griddleLike->Init();
    EXPECT_EQ(griddleLike->lv, 3);
}

TEST_F(Stations, LockedStationIsHiddenUntilUnlockedAtTheNextInit) {
    auto* tray = Station<ct::PlaceTable>(CraftingName::TuoPan2, 6, false);
    EXPECT_FALSE(tray->Unlock);
    EXPECT_FALSE(tray->node().activeSelf());
    user->CarftingUnlock()[static_cast<int>(CraftingName::TuoPan2)] = true;
    // The node is inactive at this point, so Init() must work on a hidden station and show it
    // again.
    tray->Init();
    EXPECT_TRUE(tray->Unlock);
    EXPECT_TRUE(tray->node().activeSelf());
}

TEST_F(Stations, MakeTimeFollowsTheLevelAndIsShortDuringTutorials) {
    auto* s = Station<ct::PlaceTable>(CraftingName::LuZao1, 1);
    struct Case {
        int lv;
        float seconds;
    };
    // Record 1 lists the times 8, 6, 4 and a level picks entry lv - 1: level 2 reads index 1,
    // which is 6.
    for (Case c : {Case{1, 8}, Case{2, 6}, Case{3, 4}}) {
        s->lv = c.lv;
        EXPECT_FLOAT_EQ(s->MakeTime(), c.seconds) << c.lv;
    }
    // Level 5 would read index 4 of a list of three; the last time, 4, is used instead and the gap
    // is logged.
    s->lv = 5;  // past the list
    EXPECT_FLOAT_EQ(s->MakeTime(), 4);
    EXPECT_TRUE(world.Logs().Contains("厨具制作时间缺失"));
    // A running guide overrides the list, even with the level still out of range.
    ct::Kitchen(world).anyGuideRunning = [] { return true; };
    EXPECT_FLOAT_EQ(s->MakeTime(), 2);
}

TEST_F(Stations, UnknownUpgradeRecordIsLogged) {
    // No record has id 99. Init() still completes and data keeps id 0.
    auto* s = Station<ct::PlaceTable>(CraftingName::TuoPan1, 99);
    EXPECT_EQ(s->data.id, 0);
    EXPECT_TRUE(world.Logs().Contains("厨具表中没有此厨具"));
}

TEST_F(Stations, TapsCountOnlyWhileTheLevelIsPlayingOrPaused) {
    auto* can = Station<ct::TrashCan>(CraftingName::LaJiTong, 0);
    for (auto st : {ct::EGameState::None, ct::EGameState::Start, ct::EGameState::Finish}) {
        level->SetGameState(st, "test");
        bool arrived = false;
        Tap(can, [&] { arrived = true; });
        EXPECT_FALSE(arrived);
    }
    level->SetGameState(ct::EGameState::Pause, "test");
    bool arrived = false;
    // No step runs between the tap and the check, so in this fixture the cook arrives within the
    // call itself.
    Tap(can, [&] { arrived = true; });
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(can->checkmarks->activeSelf());  // shown for the walk, hidden on arrival
}

TEST_F(Stations, PrefabFieldsAreReadAndBadOnesIgnored) {
    // A point may have two or three numbers. [3, "a"] is dropped and the rest close up, so index 1
    // holds [4, 5, 6].
    eng::Node* n = eng::InstantiateJson(world, R"({"name": "TuoPan1", "components": [
        {"type": "PlaceTable", "id": 6, "craftingName": 7, "lv": 2, "rt": 1,
         "targetPoints": [[1, 2], [3, "a"], [4, 5, 6]]}],
        "children": [{"name": "checkmarks", "active": false}, {"name": "spawn"}]})");
    ASSERT_NE(n, nullptr);
    auto* tray = n->GetComponent<ct::PlaceTable>();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->id, 6);
    EXPECT_EQ(tray->craftingName, CraftingName::TuoPan1);
    EXPECT_EQ(tray->lv, 2);
    ASSERT_EQ(tray->targetPoints.size(), 2u);
    EXPECT_FLOAT_EQ(tray->targetPoints[1].x, 4);
    // Both child nodes are found although the test never calls Init().
    EXPECT_TRUE(tray->checkmarks);
    EXPECT_TRUE(tray->spawn);

    // Each field has the wrong JSON type. The component is still created, and the checked fields
    // keep their defaults: id 0, level 1, no points.
    eng::Node* bad = eng::InstantiateJson(world, R"({"name": "x", "components": [
        {"type": "TrashCan", "id": "six", "lv": [], "craftingName": "LaJiTong", "targetPoints": 3}]})");
    ASSERT_NE(bad, nullptr);
    auto* can = bad->GetComponent<ct::TrashCan>();
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->id, 0);
    EXPECT_EQ(can->lv, 1);
    EXPECT_TRUE(can->targetPoints.empty());
}

TEST_F(Stations, CheckmarksShowReportsVisibility) {
    auto* s = Station<ct::PlaceTable>(CraftingName::TuoPan1, 6);
    EXPECT_TRUE(s->CheckmarksShow(s->checkmarks.get(), true));
    // The result is the visibility after the call, not whether it changed, so showing a mark twice
    // gives true both times. A null mark gives false even when asked to show.
    EXPECT_TRUE(s->CheckmarksShow(s->checkmarks.get(), true));
    EXPECT_FALSE(s->CheckmarksShow(s->checkmarks.get(), false));
    EXPECT_FALSE(s->CheckmarksShow(nullptr, true));
}

}  // namespace
