/*
 * Checks how a hall is filled with strolling guests, who either walk between stand points or sit
 * on seats, and how they are sent away and reused. The restaurant tests build the real prefab,
 * whose construction already fills the hall once; the later ones use a bare world with hand-placed
 * points, so distances and seat counts are known exactly. Guests and points refer to each other,
 * _nextStart or _sitPoint one way and _currentGuest the other, and the checks read both ends. In
 * the restaurant, tables must be placed before a guest can sit. The draws follow the World's seed,
 * so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/nav/NavAgent.h"
#include "game/characters/StrollTestSupport.h"
#include "game/core/SceneSwitches.h"
#include "game/level/LevelHooks.h"

namespace ct::testing {
namespace {

using eng::Vec3;

// What a refresh produced: per guest its look, type and point, in pool order.
std::vector<std::string> Snapshot(StrollGuestController& c) {
    // Works on names and numbers instead of pointers, so the guests of two separate worlds can be
    // compared. A sitting guest is located by its seat and any other by _nextStart, so each active
    // guest must hold the matching reference when this runs.
    std::vector<std::string> out;
    for (StrollGuest* g : c.ActiveGuests()) {
        std::string where =
            g->_type == EStrollType::Sit ? g->_sitPoint->node().name : g->_nextStart->node().name;
        out.push_back(g->node().name + ":" + std::to_string(static_cast<int>(g->_type)) + ":" +
                      where);
    }
    return out;
}

TEST(StrollRestaurant, BuildingTheRestaurantFillsFreeStandPointsAndSeats) {
    for (int rt : {0, 1}) {
        SCOPED_TRACE(rt);
        StrollRestaurantWorld rw(rt);
        ASSERT_NE(rw.strollers(), nullptr);
        EXPECT_EQ(rw.strollers()->_standPointList.size(), 8u);
        EXPECT_EQ(rw.strollers()->_sitPointList.size(), 12u);

        auto walkers = rw.Active(EStrollType::Stand);
        ASSERT_GE(walkers.size(), 1u);
        EXPECT_LE(walkers.size(), 2u);
        for (StrollGuest* g : walkers) {
            ASSERT_TRUE(g->_nextStart);
            EXPECT_TRUE(g->walking());
            EXPECT_EQ(g->drawOrder(), StrollGuest::kWalkOrder);
            Vec3 to = g->_nextStart->node().position();
            EXPECT_EQ(g->_targetPos.x, to.x);
            // Set down at its start, a stand point other than its target.
            EXPECT_NE(g->node().position().xy().x, to.x);
        }
        // The last guest sent off holds its target (earlier targets are held again on arrival).
        EXPECT_EQ(walkers.back()->_nextStart->_currentGuest.get(), walkers.back());

        // Every seat of the prefab belongs to a table: nobody sits before the tables stand.
        EXPECT_TRUE(rw.Active(EStrollType::Sit).empty());
        // This fills the hall a second time, so the guests in walkers may have new roles from here
        // on and are not read again.
        rw.PlaceTables();
        auto sitters = rw.Active(EStrollType::Sit);
        // At least six sitters are drawn, and twelve is both the largest draw and the number of
        // seats in the prefab.
        EXPECT_GE(sitters.size(), 6u);
        EXPECT_LE(sitters.size(), 12u);
        // The set drops duplicates, so its size equals the number of sitters only if no two guests
        // share a seat.
        std::set<const SitAiPoint*> seats;
        for (StrollGuest* g : sitters) {
            ASSERT_TRUE(g->_sitPoint);
            EXPECT_EQ(g->_sitPoint->_currentGuest.get(), g);
            EXPECT_LT(eng::Vec2::Distance(g->node().position().xy(),
                                          g->_sitPoint->node().position().xy()),
                      1e-4f);
            EXPECT_FALSE(g->ai->enabled());
            seats.insert(g->_sitPoint.get());
        }
        EXPECT_EQ(seats.size(), sitters.size());
        for (StrollGuest* g : rw.strollers()->ActiveGuests()) {
            bool lookInName = false;
            // The names must match exactly, so a pooled or freshly made guest has to carry the
            // bare template name, from StrollGuest1 to StrollGuest6, with nothing appended.
            for (int look = 1; look <= 6; ++look)
                lookInName |= g->node().name == "StrollGuest" + std::to_string(look);
            EXPECT_TRUE(lookInName) << g->node().name;
        }
    }
}

TEST(StrollRestaurant, SameSeedSameGuestsDifferentSeedOtherGuests) {
    StrollRestaurantWorld a(0, 42), b(0, 42);
    auto first = Snapshot(*a.strollers());
    EXPECT_EQ(first, Snapshot(*b.strollers()));
    bool differs = false;
    // One differing seed out of three is enough. Demanding a difference from each would fail if a
    // single seed happened to draw the same guests as seed 42.
    for (uint64_t seed : {7u, 8u, 9u}) {
        StrollRestaurantWorld c(0, seed);
        differs |= Snapshot(*c.strollers()) != first;
    }
    EXPECT_TRUE(differs);
}

TEST(StrollRestaurant, LevelStartSendsThemAwayAndTheLevelsEndRefillsFromThePool) {
    StrollRestaurantWorld rw(0, 3);
    rw.PlaceTables();
    StrollGuestController& c = *rw.strollers();
    size_t firstCount = c.ActiveGuests().size();
    size_t poolAfterFirst = c.strollGuestPoolList.size();
    ASSERT_LE(firstCount, poolAfterFirst);  // the hall was filled once before the tables stood

    // Recycling empties the active list but keeps the objects in the pool. Each must be back in
    // its resting state, because the next fill may hand it out as a walker or a sitter: a leftover
    // seat, body offset or facing would show up in its new role.
    rw.restaurant()->RecycleAllStrollGuest();
    EXPECT_TRUE(c.ActiveGuests().empty());
    for (auto& g : c.strollGuestPoolList) {
        EXPECT_EQ(g->_type, EStrollType::None);
        EXPECT_FALSE(g->_nextStart);
        EXPECT_FALSE(g->_sitPoint);
        EXPECT_EQ(g->_stayTime, StrollGuest::kStayTime);
        EXPECT_EQ(g->drawOrder(), StrollGuest::kRestOrder);
        EXPECT_EQ(g->node().localPosition.x, 0);
        EXPECT_EQ(g->body->localPosition.y, 0);
        EXPECT_TRUE(g->facingRight());
    }
    rw.w.Step();

    // The level's end reaches the hall through this hook instead of a direct call, so the test
    // first makes sure that something has been assigned to it.
    auto& refresh = rw.w.Service<LevelHooks>().RefreshStrollingGuests;
    ASSERT_TRUE(refresh);
    refresh();
    size_t secondCount = c.ActiveGuests().size();
    // Seven is the smallest full hall: at least six sitters plus at least one walker.
    EXPECT_GE(secondCount, 7u);
    // Pooled looks come back: far fewer new objects than guests.
    EXPECT_LT(c.strollGuestPoolList.size(), poolAfterFirst + secondCount);
    // A guest entered in the pool twice could be handed out for two places at once; the set would
    // then be smaller than the list.
    std::set<StrollGuest*> unique;
    for (auto& g : c.strollGuestPoolList) unique.insert(g.get());
    EXPECT_EQ(unique.size(), c.strollGuestPoolList.size());
    // Seats and stand points were cleared before the refill: each points at its own guest.
    for (auto& p : c._sitPointList)
        if (p->_currentGuest) {
            EXPECT_EQ(p->_currentGuest->_sitPoint.get(), p.get());
        }
}

TEST(StrollRestaurant, ClosedDecorationSceneDestroysEveryStrollingGuest) {
    StrollRestaurantWorld rw(0);
    StrollGuestController& c = *rw.strollers();
    ASSERT_FALSE(c.strollGuestPoolList.empty());
    std::vector<eng::Ref<eng::Node>> nodes;
    // The references are taken before the refresh because the emptied pool no longer leads to the
    // nodes. They do not keep a node alive: each one tests false once its node is gone.
    for (auto& g : c.strollGuestPoolList) nodes.emplace_back(&g->node());

    // The scene file's switch, without the start-up chain.
    SceneSwitches::inst()._closeDecorateScene = true;

    rw.restaurant()->RefreshDecorateSceneGuest();
    EXPECT_TRUE(c.strollGuestPoolList.empty());
    // The nodes are looked at only after a step, so a destruction that is put off until the frame
    // runs counts as well.
    rw.w.Step();
    for (auto& n : nodes) EXPECT_FALSE(n);
}

TEST(StrollRestaurant, PausedWalkerWalksOnToAnotherFreeStandPointAfterTwentySeconds) {
    StrollRestaurantWorld rw(0, 5);
    auto walkers = rw.Active(EStrollType::Stand);
    ASSERT_FALSE(walkers.empty());
    StrollGuest* g = walkers[0];
    ASSERT_TRUE(rw.w.RunUntil(3000, [&] { return g->_startIdle; }));
    // Kept now because setting off again overwrites _nextStart, and the next target has to be
    // compared with the point just left.
    const StandAiPoint* reached = g->_nextStart.get();
    EXPECT_LT(eng::Vec2::Distance(g->node().position().xy(), reached->node().position().xy()),
              0.05f);
    // Standing on its point keeps it taken.
    EXPECT_EQ(reached->_currentGuest.get(), g);

    // At 60 steps a second this covers 60 * 19 = 1140 steps, or 19 s, in which the guest must not
    // move. The 120 steps after it reach 21 s, so the pause of 20 s has to end inside that window.
    EXPECT_FALSE(rw.w.RunUntil(60 * 19, [&] { return !g->_startIdle; }));
    ASSERT_TRUE(rw.w.RunUntil(120, [&] { return !g->_startIdle; }));
    // The waiting time is back at its full value as soon as the guest leaves, ready for the pause
    // at the next point.
    EXPECT_EQ(g->_stayTime, StrollGuest::kStayTime);
    ASSERT_TRUE(g->_nextStart);
    EXPECT_NE(g->_nextStart.get(), reached);
    EXPECT_TRUE(g->walking());
    Vec3 to = g->_nextStart->node().position();
    EXPECT_EQ(g->facingRight(), to.x > g->node().position().x);
    ASSERT_TRUE(rw.w.RunUntil(3000, [&] { return g->_startIdle; }));
    EXPECT_LT(eng::Vec2::Distance(g->node().position().xy(), to.xy()), 0.05f);
}

TEST(StandPoints, TakenOnlyWhileItsGuestStandsOnIt) {
    BareStrollWorld bw;
    StandAiPoint* a = bw.AddStand({0, 0, 0});
    StandAiPoint* b = bw.AddStand({5, 0, 0});
    StandAiPoint* c = bw.AddStand({10, 0, 0});
    eng::Node* n = bw.w.CreateNode("Walker2");
    auto* onA = n->AddComponent<StrollGuest>();
    n->SetPosition(a->node().position());
    eng::Node* m = bw.w.CreateNode("Walker3");
    auto* awayFromB = m->AddComponent<StrollGuest>();
    m->SetPosition({3, 0, 0});
    // Point a is taken, since its guest stands on it at x 0. Point b names a guest too, but that
    // one is at x 3, two units short of b at x 5, so b still counts as free.
    a->_currentGuest = onA;
    b->_currentGuest = awayFromB;

    // Repeated draws give a wrongly offered point a enough chances to turn up; a single draw could
    // miss it by luck.
    for (int i = 0; i < 20; ++i) {
        StandAiPoint* p = bw.ctrl->SetStandPoint(awayFromB);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p, a);
        EXPECT_EQ(p->_currentGuest.get(), awayFromB);
        // The guest is not on its point, so the next draw may hand it out again.
        if (p == c) c->_currentGuest = nullptr;
    }
    // A stale guest reference is cleared by the draw.
    b->_currentGuest = awayFromB;
    // Now awayFromB stands on c at x 10, which takes c, while b still names it from five units
    // away. With onA on a, only b is left. Point a is not offered even to the guest standing on
    // it, which is why a paused walker always moves on to another point.
    m->SetPosition(c->node().position());
    c->_currentGuest = awayFromB;
    EXPECT_EQ(bw.ctrl->SetStandPoint(onA), b);

    // Every point held by a guest standing on it: nothing to hand out.
    eng::Node* k = bw.w.CreateNode("Walker4");
    auto* onB = k->AddComponent<StrollGuest>();
    k->SetPosition(b->node().position());
    b->_currentGuest = onB;
    EXPECT_EQ(bw.ctrl->SetStandPoint(onA), nullptr);
    // The guest walks off its point: the point is free again.
    k->SetPosition({7, 0, 0});
    // From x 7 the guest is two units away from b, so b can be drawn again, even by the guest it
    // still names.
    EXPECT_EQ(bw.ctrl->SetStandPoint(onB), b);
}

// A plain seat is usable as it is, while a seat bound to a decoration needs a sprite on that
// decoration. With 4 decorated and 6 empty ones, a draw of 9 sitters still seats only 4.
TEST(SitPoints, OnlyDecoratedAndPlainSeatsAreFilled) {
    struct Case {
        int plain, decoratedWithItem, decoratedEmpty;
        int maxSitters;  // the usable seats
    } cases[] = {{0, 0, 5, 0}, {0, 4, 6, 4}, {3, 0, 2, 3}, {12, 0, 0, 12}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.plain) + "/" + std::to_string(k.decoratedWithItem));
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            BareStrollWorld bw;
            bw.w.random().Seed(seed);
            // No walkers are drawn, so the fill concerns the seats alone.
            bw.ctrl->minStand = bw.ctrl->maxStand = 0;
            float x = 0;
            for (int i = 0; i < k.plain; ++i) bw.AddSeat({x++, 0, 0}, false);
            for (int i = 0; i < k.decoratedWithItem; ++i) {
                eng::SpriteRenderer* item = nullptr;
                bw.AddSeat({x++, 0, 0}, true, false, &item);
                item->sprite = "zhuozi_1";
            }
            for (int i = 0; i < k.decoratedEmpty; ++i) bw.AddSeat({x++, 0, 0}, true);
            bw.ctrl->RefreshDecorateSceneGuest();
            auto sitters = bw.Active(EStrollType::Sit);
            // m is drawn from 6..12; never more guests than usable seats.
            int n = static_cast<int>(sitters.size());
            // The draw is never below six, so with up to six usable seats each one is filled and
            // the count is exact. With twelve seats the count follows the draw, and only its range
            // can be checked.
            if (k.maxSitters <= 6) {
                EXPECT_EQ(n, k.maxSitters) << "seed " << seed;
            } else {
                EXPECT_GE(n, 6) << "seed " << seed;
            }
            EXPECT_LE(n, k.maxSitters);
            for (StrollGuest* g : sitters) EXPECT_TRUE(g->_sitPoint->IsUsable());
        }
    }
}

TEST(SitPoints, DecorationSeatSitsLowerAndFacesItsWay) {
    BareStrollWorld bw;
    eng::SpriteRenderer* itemL = nullptr;
    eng::SpriteRenderer* itemR = nullptr;
    // The plain seat leaves _isLeft false and the guest still faces right, so the flag matters
    // only for decorated seats. There, true makes the guest face right and false makes it face
    // left.
    SitAiPoint* plain = bw.AddSeat({0, 0, 0}, false);
    SitAiPoint* left = bw.AddSeat({4, 1, 0}, true, true, &itemL);
    SitAiPoint* right = bw.AddSeat({8, 1, 0}, true, false, &itemR);
    itemL->sprite = itemR->sprite = "yizi_1";
    auto* g = bw.w.Service<eng::PrefabLibrary>()
                  .Instantiate(bw.w, "characters/StrollGuest1")
                  ->GetComponent<StrollGuest>();
    ASSERT_NE(g, nullptr);

    g->StartAI(plain);
    EXPECT_EQ(g->body->localPosition.y, 0);
    EXPECT_TRUE(g->facingRight());
    // One guest serves all three seats, so it is recycled and made active again before each new
    // start. The offset must be cleared in between: added up over two decorated seats it would
    // reach -5 instead of -2.5.
    g->Recycle();
    g->node().SetActive(true);
    g->StartAI(left);
    EXPECT_FLOAT_EQ(g->body->localPosition.y, -2.5f);
    EXPECT_TRUE(g->facingRight());
    EXPECT_FLOAT_EQ(g->node().position().x, 4);
    g->Recycle();
    g->node().SetActive(true);
    g->StartAI(right);
    EXPECT_FLOAT_EQ(g->body->localPosition.y, -2.5f);
    EXPECT_FALSE(g->facingRight());
    EXPECT_EQ(g->_type, EStrollType::Sit);
    EXPECT_EQ(g->_sitPoint.get(), right);
}

}  // namespace
}  // namespace ct::testing
