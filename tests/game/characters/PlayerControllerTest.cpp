/*
 * Checks how the cook works through queued walks: Move adds a target with an action, the walks run
 * one after another, and each action fires on arrival. The fixture's stations log taps and
 * arrivals into one event list, so tests tap, step the world until the cook is idle, then compare
 * that list, positions, layers or animations. The game state at the time of the Move decides
 * whether it is accepted at all. A reset drops both the current walk and those still waiting. The
 * last test calls the nearest-point choice directly, without a world.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "game/economy/GameConfig.h"
#include "game/level/RestaurantTestSupport.h"

namespace ct::testing {
namespace {

using eng::Vec3;

struct CookWalk : ::testing::Test {
    RestaurantWorld rw;
    // 3000 frames are 50 s at 60 a second. A failed ASSERT ends only this helper, not the test
    // that called it.
    void RunUntilIdle(int maxFrames = 3000) {
        ASSERT_TRUE(rw.w.RunUntil(maxFrames, [&] { return rw.Idle(); }));
    }
    void Click(const std::string& station) {
        TestStation* s = rw.Station(station);
        ASSERT_NE(s, nullptr) << station;
        s->Click(rw.cook, nullptr, nullptr);
    }
};

TEST_F(CookWalk, QuickTapsAreCarriedOutInTapOrderEachActionOnArrival) {
    // Griddle, cutting table, then a guest at the bar: all three tapped before the cook moves.
    Vec3 guest{5.2f, -6.0f, 0};
    Click("LuZao1");
    Click("Qie_ShengCai");
    Vec3 guestArrival;
    // The action runs later, inside RunUntilIdle, so the locals it captures by reference must
    // outlive the walk.
    rw.cook->Move(guest, [&] {
        rw.events().push_back("arrive:guest");
        guestArrival = rw.cookPos();
    });
    // The walk just begun still counts as queued, so the size is three although pathfinding has
    // started.
    EXPECT_EQ(rw.cook->queue.size(), 3u);
    EXPECT_TRUE(rw.cook->isPathfinding);
    RunUntilIdle();
    std::vector<std::string> want{"click:LuZao1", "click:Qie_ShengCai", "arrive:LuZao1",
                                  "arrive:Qie_ShengCai", "arrive:guest"};
    EXPECT_EQ(rw.events(), want);
    TestStation* griddle = rw.Station("LuZao1");
    EXPECT_LT(eng::Vec2::Distance(griddle->arrivedAt.xy(), griddle->targetPoints[0].xy()), 0.05f);
    // The guest stands off the floor: the cook stops at the nearest reachable point.
    EXPECT_NEAR(guestArrival.x, guest.x, 0.05f);
    // The target's y is -6, but the walk ends above -3.05 at the same x, and the action fires
    // there all the same.
    EXPECT_GT(guestArrival.y, -3.05f);
    EXPECT_EQ(rw.sounds, std::vector<std::string>(3, "player_click"));
}

TEST_F(CookWalk, NearestStandPointIsChosenWhenTheWalkBeginsNotWhenQueued) {
    // The cook starts in the front lane, so the cutting table's front point is nearer at the
    // tap; by the time its walk begins the cook stands at the back row.
    ASSERT_LT(rw.cookPos().y, -1.5f);
    // This walk takes the cook to the back row, where point 0 of the cutting table is nearest; a
    // choice made at the tap would have given the front point, 1.
    Click("RouBing");
    Click("Qie_ZhiShi");
    RunUntilIdle();
    TestStation* table = rw.Station("Qie_ZhiShi");
    ASSERT_EQ(table->targetPoints.size(), 2u);
    EXPECT_LT(eng::Vec2::Distance(table->arrivedAt.xy(), table->targetPoints[0].xy()), 0.05f)
        << table->arrivedAt.x << "," << table->arrivedAt.y;

    // From the back it goes on to the front point of a table when coming from the front.
    Click("LaJiTong");
    Click("Qie_PeiGen");
    RunUntilIdle();
    TestStation* bacon = rw.Station("Qie_PeiGen");
    EXPECT_LT(eng::Vec2::Distance(bacon->arrivedAt.xy(), bacon->targetPoints[1].xy()), 0.05f);
}

TEST_F(CookWalk, TapsOutsidePlayingOrPauseAreIgnoredSilently) {
    struct Case {
        EGameState state;
        bool walks;
    } cases[] = {{EGameState::None, false},
                 {EGameState::Start, false},
                 {EGameState::Finish, false},
                 {EGameState::Pause, true},
                 {EGameState::Playing, true}};
    for (auto c : cases) {
        // Empties the queue before each case, since the check below takes any entry in it as an
        // accepted tap.
        rw.cook->ResetPlayer();
        rw.sounds.clear();
        rw.scene->SetGameState(c.state, "test");
        bool arrived = false;
        rw.cook->Move(Vec3{3, -2, 0}, [&] { arrived = true; });
        EXPECT_EQ(!rw.cook->queue.empty(), c.walks) << static_cast<int>(c.state);
        EXPECT_EQ(rw.sounds.empty(), !c.walks) << static_cast<int>(c.state);
        rw.scene->SetGameState(EGameState::Playing, "test");  // the walk itself runs in any state
        rw.w.RunFrames(200);
        EXPECT_EQ(arrived, c.walks) << static_cast<int>(c.state);
    }
}

TEST_F(CookWalk, CrossingTheMiddleTableChangesTheLayerOfCookHandsAndItems) {
    rw.w.Step();
    EXPECT_EQ(rw.cookSprite->sortingOrder, 750);  // the start point is in front of the table
    // The hands are drawn one layer above the cook, while held items are given the cook's own
    // layer.
    EXPECT_EQ(rw.hands->rightHandSprite->sortingOrder, 751);
    EXPECT_EQ(rw.hands->leftHandSprite->sortingOrder, 751);
    ASSERT_FALSE(rw.hands->spawnLayers.empty());
    EXPECT_EQ(rw.hands->spawnLayers.back(), 750);
    // Drops what was recorded for the start layer; otherwise the list compared after the walk
    // would still hold 750.
    rw.hands->spawnLayers.clear();

    Click("LuZao1");
    RunUntilIdle();
    EXPECT_EQ(rw.cook->playerLayer(), 500);
    EXPECT_EQ(rw.cookSprite->sortingOrder, 500);
    EXPECT_EQ(rw.hands->rightHandSprite->sortingOrder, 501);
    EXPECT_EQ(rw.hands->leftHandSprite->sortingOrder, 501);
    // Changed once on the way, not every frame.
    EXPECT_EQ(rw.hands->spawnLayers, std::vector<int>{500});

    // Outside a level the layer stays, unless a tutorial runs.
    rw.scene->SetGameState(EGameState::Start, "test");
    rw.agent->Warp({0, -2, 0});
    rw.w.Step();
    EXPECT_EQ(rw.cookSprite->sortingOrder, 500);
    rw.w.Service<LevelHooks>().IsNoviceRunning = [] { return true; };
    rw.w.Step();
    EXPECT_EQ(rw.cookSprite->sortingOrder, 750);
}

TEST_F(CookWalk, WalksMirroredToTheRightAndIdlesFacingLeft) {
    rw.cook->Move(Vec3{8, -2, 0}, nullptr);
    rw.w.RunFrames(3);
    // At scale 1 the cook faces left, so moving right flips x to -1, and the idle that follows
    // restores 1.
    EXPECT_EQ(rw.cook->node().localScale.x, -1);
    RunUntilIdle();
    EXPECT_EQ(rw.cook->node().localScale.x, 1);
    rw.cook->Move(Vec3{-8, -2, 0}, nullptr);
    rw.w.RunFrames(3);
    EXPECT_EQ(rw.cook->node().localScale.x, 1);
}

TEST_F(CookWalk, SpeedComesFromTheConfiguration) {
    GameConfig().playerSpeed = 4;
    Vec3 from = rw.cookPos();
    rw.cook->Move(Vec3{from.x + 6, from.y, 0}, nullptr);
    rw.w.Step();
    EXPECT_FLOAT_EQ(rw.agent->speed, 4);
    EXPECT_NEAR(rw.agent->velocity().Length(), 4, 1e-3);
    int frames = 0;
    while (!rw.Idle() && frames < 1000) {
        rw.w.Step();
        ++frames;
    }
    // 6 units at 4 a second take 1.5 s, or 90 frames; the margin of 3 also takes in the step made
    // before counting began.
    EXPECT_NEAR(frames, 6.0 / 4 * 60, 3);
}

TEST_F(CookWalk, AMoveFromInsideAnActionQueuesBehindTheRest) {
    // When this action runs, the walk to x -2 is already queued, so the walk to x 4 that it adds
    // goes last.
    rw.cook->Move(Vec3{2, -2, 0}, [&] {
        rw.events().push_back("first");
        rw.cook->Move(Vec3{4, -2, 0}, [&] { rw.events().push_back("from-action"); });
    });
    rw.cook->Move(Vec3{-2, -2, 0}, [&] { rw.events().push_back("second"); });
    RunUntilIdle();
    EXPECT_EQ(rw.events(), (std::vector<std::string>{"first", "second", "from-action"}));
}

TEST_F(CookWalk, ResetStopsTheWalkEmptiesQueueAndHands) {
    bool arrived = false;
    rw.cook->Move(Vec3{8, -2, 0}, [&] { arrived = true; });
    rw.cook->Move(Vec3{-8, -2, 0}, [&] { arrived = true; });
    rw.w.RunFrames(10);
    Vec3 stopped = rw.cookPos();
    rw.cook->ResetPlayer();
    EXPECT_TRUE(rw.Idle());
    EXPECT_EQ(rw.hands->resets, 1);
    // Two more seconds would show a leftover path moving the cook or a dropped action still
    // firing.
    rw.w.RunFrames(120);
    EXPECT_FALSE(arrived);
    EXPECT_LT(eng::Vec2::Distance(rw.cookPos().xy(), stopped.xy()), 1e-3f);
    // A reset from inside an arrival action ends that walk too.
    rw.cook->Move(Vec3{1, -2, 0}, [&] { rw.cook->ResetPlayer(); });
    // Queued behind the walk whose action resets, so that reset must drop it before it begins.
    rw.cook->Move(Vec3{5, -2, 0}, [&] { arrived = true; });
    rw.w.RunFrames(300);
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(rw.Idle());
}

TEST_F(CookWalk, TrashCanGuideStopsWithoutEmptyingHands) {
    rw.cook->Move(Vec3{8, -2, 0}, nullptr);
    rw.w.RunFrames(5);
    rw.cook->OpenTrashCanGuide();
    EXPECT_TRUE(rw.Idle());
    // Unlike ResetPlayer, this call leaves what the hands hold alone: it ends the walk, clears the
    // hands' guide once and closes the checkmark on each crafting table.
    EXPECT_EQ(rw.hands->resets, 0);
    EXPECT_EQ(rw.hands->guideClears, 1);
    for (auto& t : rw.restaurant()->craftingTable) {
        ASSERT_TRUE(t);
        EXPECT_EQ(static_cast<TestStation*>(t.get())->closeCheckmarks, 1);
    }
}

TEST_F(CookWalk, MoveInitialPosTeleportsToTheStartPoint) {
    Click("LuZao1");
    RunUntilIdle();
    rw.cook->MoveInitialPos();
    rw.w.Step();
    Vec3 start = rw.rc->InitialPos();
    EXPECT_LT(eng::Vec2::Distance(rw.cookPos().xy(), start.xy()), 1e-3f);
    EXPECT_TRUE(rw.agent->HasArrived());
}

TEST_F(CookWalk, AnimationsPlayByNameOnTheirTracks) {
    // The skeleton has little more than animation names and durations; the names must match those
    // the cook asks for, or the track checks below would fail.
    const char* kCook = R"({"parts": [{"name": "root"}], "slots": [], "skins": {"default": {}},
        "animations": {"steady": {"duration": 1}, "steady2": {"duration": 1},
        "walk_l": {"duration": 0.5}, "lose": {"duration": 1}, "tuopan": {"duration": 1},
        "tuopan2": {"duration": 1}}})";
    auto* anim = rw.cook->node().AddComponent<eng::SkeletonAnimation>();
    anim->SetSkeletonData(eng::ParseSkeletonData(kCook, "cook"));
    ASSERT_TRUE(anim->valid());
    rw.cook->animation = anim;
    rw.cook->PlayIdel(0);
    EXPECT_EQ(anim->CurrentAnimationName(0), "steady");
    rw.cook->Move(Vec3{6, -2, 0}, nullptr);
    EXPECT_EQ(anim->CurrentAnimationName(0), "walk_l");
    RunUntilIdle();
    EXPECT_EQ(anim->CurrentAnimationName(0), "steady2");
    rw.cook->PlayPickUpOne();
    rw.cook->PlayPickUpTwo();
    // Carrying plays on tracks 1 and 2, apart from the body on track 0, so walking, idling or
    // losing doesn't need to replace it.
    EXPECT_EQ(anim->CurrentAnimationName(1), "tuopan");
    EXPECT_EQ(anim->CurrentAnimationName(2), "tuopan2");
    rw.cook->ClearPickUp(2);
    EXPECT_EQ(anim->CurrentAnimationName(2), "");
    rw.cook->PlayLose();
    EXPECT_EQ(anim->CurrentAnimationName(0), "lose");
    rw.cook->StopAnimation();
    EXPECT_EQ(anim->CurrentAnimationName(0), "");
    EXPECT_EQ(anim->CurrentAnimationName(1), "");
}

TEST(NearestPoint, FirstOfEquallyNearWins) {
    // From the origin all three lie 2 away, so the first is kept; from (0, -1.5) they lie 3.5, 2.5
    // and 0.5 away, so the last wins. With no points to choose from, the position asked about
    // comes back.
    std::vector<Vec3> pts{{0, 2, 0}, {2, 0, 0}, {0, -2, 0}};
    EXPECT_EQ(PlayerController::NearestPoint(pts, {0, 0, 0}), pts[0]);
    EXPECT_EQ(PlayerController::NearestPoint(pts, {0, -1.5f, 0}), pts[2]);
    EXPECT_EQ(PlayerController::NearestPoint({}, {1, 1, 0}), (Vec3{1, 1, 0}));
}

}  // namespace
}  // namespace ct::testing
