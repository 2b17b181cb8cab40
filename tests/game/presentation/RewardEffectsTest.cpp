/*
 * Plays the reward effects in a simulated screen and follows them by counting live nodes and
 * callback calls as time advances. The fly effects split an amount with FlyStepValues and send one
 * image per share to a target, where a landing callback adds the share to a counter; their images
 * and trails live under a common effect root. The CoinEffect fixture drives a prefab whose coins
 * are its own children, or children of a canvas node when the effect stands in the scene. Many
 * checks sit just before and just after an expected moment, so a changed delay or duration means
 * working these times out again. The remaining tests cover rolling numbers, skeleton callbacks and
 * steered particles.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Text.h"
#include "game/presentation/CoinEffectMgr.h"
#include "game/presentation/EffectPool.h"
#include "game/presentation/ParticleTargetMove.h"
#include "game/presentation/SkeletonAnimPlayer.h"
#include "game/presentation/TweenUtility.h"
#include "game/presentation/UICurrencyCollect.h"
#include "game/screens/ScreenTestSupport.h"

namespace ct::testing {
namespace {

TEST(FlyStepValues, SmallValuesFirstAndTheyAddUpToTheAmount) {
    EXPECT_EQ(FlyStepValues(0), std::vector<int>{});
    EXPECT_EQ(FlyStepValues(1), std::vector<int>{1});
    EXPECT_EQ(FlyStepValues(5), (std::vector<int>{1, 1, 1, 1, 1}));
    // Five ones lead and a single one ends the row, which leaves 94 for the middle: 32 + 32 + 30.
    // For 40 the middle is 34, hence 32 + 2.
    EXPECT_EQ(FlyStepValues(100), (std::vector<int>{1, 1, 1, 1, 1, 32, 32, 30, 1}));
    EXPECT_EQ(FlyStepValues(40), (std::vector<int>{1, 1, 1, 1, 1, 32, 2, 1}));
    // The counter adds up these shares, so the sum has to be exact for any amount, and a share
    // below 1 would be an image that brings nothing.
    for (int amount : {2, 7, 99, 101, 299, 300, 301, 799, 800, 2500, 10000}) {
        auto v = FlyStepValues(amount);
        EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0), amount) << amount;
        for (int x : v) EXPECT_GE(x, 1);
    }
}

// Images flying under the effect root.
size_t Flying(eng::World& w) {
    size_t n = 0;
    // Nodes that are waiting to be destroyed are still in the child list, and trails stay under
    // the root for reuse, so both are left out.
    for (auto& ch : TweenUtility::EffectRoot(w)->children())
        if (!ch->IsDestroyed() && !ch->IsDestroyPending() && ch->name != "TrailParticle") ++n;
    return n;
}

TEST(BoomFly, NothingToFlyCompletesAtOnce) {
    ScreenWorld sw;
    // Completion is checked before any time has passed, so it has to come from within the call.
    // The two seconds afterwards show that it does not come again.
    int completes = 0, landed = 0;
    TweenUtility::PlayBoomCoinFly(
        {960, 540, 0}, {100, 1000, 0}, 0, 1.2f, [&](int) { ++landed; }, [&] { ++completes; });
    EXPECT_EQ(completes, 1);
    TweenUtility::PlayBoomDiamFly({960, 540, 0}, {100, 1000, 0}, -3, 0.6f, {},
                                  [&] { ++completes; });
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(Flying(sw.world), 0u);
    sw.world.RunSeconds(2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(landed, 0);
}

TEST(BoomFly, CoinsScatterThenLandOnTheCounterWhichCountsUpByTheAmount) {
    ScreenWorld sw;
    const eng::Vec3 start{960, 540, 0}, target{200, 1000, 0};
    std::vector<int> carried;
    // The -1 cannot be mistaken for a real counter value, so a completion that never ran is told
    // apart from one that ran at 0.
    int counter = 0, completes = 0, counterAtComplete = -1;
    TweenUtility::PlayBoomCoinFly(
        start, target, 100, 1.2f,
        [&](int v) {
            carried.push_back(v);
            counter += v;
        },
        [&] {
            ++completes;
            counterAtComplete = counter;
        });
    // One image for each of the nine shares that FlyStepValues(100) gives.
    EXPECT_EQ(Flying(sw.world), 9u);
    sw.world.RunSeconds(0.3);
    // The burst: every coin has left the start and none is near the counter yet.
    for (auto& ch : TweenUtility::EffectRoot(sw.world)->children()) {
        // Trails are children of the same root, so the coins are picked out by name.
        if (ch->name != "jinbi") continue;
        const eng::Vec3 p = ch->position();
        EXPECT_GT(std::hypot(p.x - start.x, p.y - start.y), 20.f);
        // The target is 760 across and 460 up from the start, about 888 units away, so a coin
        // still in the burst is well over 300 units from it.
        EXPECT_GT(std::hypot(p.x - target.x, p.y - target.y), 300.f);
    }
    EXPECT_TRUE(carried.empty());
    sw.world.RunSeconds(1.5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(counter, 100);
    EXPECT_EQ(counterAtComplete, 100);  // complete comes after the last arrival
    EXPECT_EQ(carried.size(), 9u);
    EXPECT_EQ(Flying(sw.world), 0u);
}

TEST(BoomFly, OneCoinRunsBothCallbacksWhenItLands) {
    ScreenWorld sw;
    int carried = 0, completes = 0;
    TweenUtility::PlayBoomCoinFly(
        {960, 540, 0}, {100, 100, 0}, 1, 0.6f, [&](int v) { carried += v; }, [&] { ++completes; });
    // The 0.6 passed in is not the whole time from call to landing, because the scatter comes
    // first: the coin is still out at 0.8 s and has landed by 1.1 s.
    sw.world.RunSeconds(0.8);
    EXPECT_EQ(completes, 0);
    sw.world.RunSeconds(0.3);
    EXPECT_EQ(carried, 1);
    EXPECT_EQ(completes, 1);
}

TEST(CoinFlyScale, CompletesWhenTheLastSentImageArrives) {
    ScreenWorld sw;
    int completes = 0;
    TweenUtility::PlayCoinFlyScale(
        3, [&] { ++completes; }, {0, 0, 0}, {500, 500, 0}, 2, 0.36f, 1);
    EXPECT_EQ(Flying(sw.world), 4u);  // one per step, plus the one that completes
    // The completing image is due at about 1 s, so the callback count is read at 0.95 s and again
    // at 1.05 s.
    sw.world.RunSeconds(0.95);
    EXPECT_EQ(completes, 0);
    sw.world.RunSeconds(0.1);
    EXPECT_EQ(completes, 1);
    // The first step's image flew as long; the next ones fly 0.1 s longer each.
    EXPECT_EQ(Flying(sw.world), 2u);
    // The two images left are due at about 1.1 and 1.2 s, so both are gone by 1.35 s.
    sw.world.RunSeconds(0.3);
    EXPECT_EQ(Flying(sw.world), 0u);
}

TEST(ImageFlyScale, FliesRescalesAndGoes) {
    ScreenWorld sw;
    bool done = false;
    TweenUtility::PlayDiamFlyScale([&] { done = true; }, {100, 100, 0}, {300, 500, 0}, 2, 0.5f, 1);
    // Looked up before time moves, because the image is removed at the end of its flight; img must
    // not be used after that.
    eng::Node* img = TweenUtility::EffectRoot(sw.world)->FindDeep("zuanshi");
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(img->localScale.x, 2);
    // Half of the flight: x is midway between 100 and 300, and the scale midway between 2 and 0.5,
    // which is 1.25.
    sw.world.RunSeconds(0.5);
    EXPECT_NEAR(img->position().x, 200, 2);
    EXPECT_NEAR(img->localScale.x, 1.25f, 0.03f);
    sw.world.RunSeconds(0.55);
    EXPECT_TRUE(done);
    EXPECT_EQ(Flying(sw.world), 0u);
}

TEST(ScrollNum, CountsDownAndUpToTheEnd) {
    ScreenWorld sw;
    eng::Node* n = sw.world.CreateNode("Counter", sw.canvasNode);
    auto* text = n->AddComponent<eng::Text>();
    bool done = false;
    TweenUtility::PlayScrollNum(text, "{0}", 500, 0, 1, [&] { done = true; });
    // The first number is written by the call itself, so the text is right before any time has
    // passed.
    EXPECT_EQ(text->text, "500");
    sw.world.RunSeconds(0.5);
    // stoi works here because the format is the bare {0}; a text such as "x3" would make it throw.
    // An even count would be at 250 by now, and the wide bounds leave room around that.
    const int mid = std::stoi(text->text);
    EXPECT_GT(mid, 150);
    EXPECT_LT(mid, 350);
    sw.world.RunSeconds(0.6);
    EXPECT_EQ(text->text, "0");
    EXPECT_TRUE(done);
    // Counts upwards this time, with a prefix that must survive each update and with no completion
    // callback given.
    TweenUtility::PlayScrollNum(text, "x{0}", 3, 7, 0.5f);
    sw.world.RunSeconds(0.6);
    EXPECT_EQ(text->text, "x7");
}

// Places a target and an instance of the coin effect prefab on the canvas. The nodes belong to the
// world, so the pointers here are valid only as long as the world keeps them.
class CoinEffect : public ::testing::Test {
  protected:
    CoinEffect() {
        target = sw.world.CreateNode("ProgressField", sw.canvasNode);
        eng::EnsureRect(target)->SetAnchoredPosition({-600, 400});
        effect = sw.world.Service<eng::PrefabLibrary>().Instantiate(sw.world, "ui/CoinEffect",
                                                                    sw.canvasNode);
        mgr = effect->GetComponent<CoinEffectMgr>();
        mgr->targetPos = target;
    }
    // Gives raw pointers to the coins alive at this moment. Coins go as time moves, so the tests
    // call this again after each run instead of keeping the list.
    std::vector<eng::Node*> Coins() {
        std::vector<eng::Node*> out;
        for (auto& ch : effect->children())
            if (!ch->IsDestroyed() && !ch->IsDestroyPending()) out.push_back(ch.get());
        return out;
    }
    ScreenWorld sw;
    eng::Node* target = nullptr;
    eng::Node* effect = nullptr;
    CoinEffectMgr* mgr = nullptr;
};

TEST_F(CoinEffect, CoinsSwoopToTheTargetEvenWhileTimeStandsStill) {
    sw.world.clock().SetTimeScale(0);  // the revive offer pauses the game
    mgr->StartEffect({}, 8, 1, false);
    auto coins = Coins();
    ASSERT_EQ(coins.size(), 8u);
    // The comparison after the next run reads _startPos1 through this pointer, so the first coin
    // must still exist at 0.5 s.
    auto* flight = coins[0]->GetComponent<UICurrencyCollect>();
    EXPECT_FLOAT_EQ(flight->t1, 0.2f);
    EXPECT_FLOAT_EQ(flight->t2, 0.4f);
    // Halfway through the last leg every coin is on its way to the target.
    sw.world.RunSeconds(0.5);
    const eng::Vec3 goal = target->position();
    for (eng::Node* c : Coins())
        EXPECT_LT(std::hypot(c->position().x - goal.x, c->position().y - goal.y),
                  std::hypot(flight->_startPos1.x - goal.x, flight->_startPos1.y - goal.y));
    // At 0.75 s in total the coins are gone. The effect's node stays because the last argument of
    // StartEffect was false; the next test passes true.
    sw.world.RunSeconds(0.25);
    EXPECT_TRUE(Coins().empty());
    EXPECT_FALSE(effect->IsDestroyed());
}

TEST_F(CoinEffect, AnEffectThatGoesWithItsCoins) {
    mgr->StartEffect({}, 3, 1, true);
    sw.world.RunSeconds(1.1);
    EXPECT_TRUE(effect->IsDestroyed());
}

TEST_F(CoinEffect, AnEffectInTheSceneDrawsItsCoinsOnTheCanvas) {
    // This effect is not a child of the canvas, so its coins cannot simply be its own children;
    // they go under a CoinParent node on the canvas.
    eng::Node* sceneEffect = sw.world.CreateNode("GoldEffect");
    auto* m = sceneEffect->AddComponent<CoinEffectMgr>();
    m->targetPos = target;
    m->StartEffect({0, 0, 0}, 5, 1, false);
    eng::Node* parent = sw.canvasNode->Find("CoinParent");
    ASSERT_NE(parent, nullptr);
    // childCount - 1 is the last index, so the coins come after everything else on the canvas.
    EXPECT_EQ(parent->GetSiblingIndex(), static_cast<int>(sw.canvasNode->childCount()) - 1);
    EXPECT_NEAR(parent->localPosition.x, 0, 0.5f);  // the scene origin is the canvas centre
    EXPECT_EQ(parent->childCount(), 5u);
    m->StartEffect({0, 0, 0}, 2, 1, false);  // a new effect replaces the coins still flying
    // Two and not seven after the step: the five earlier coins are gone, and the same parent node
    // is used again.
    sw.world.Step();
    EXPECT_EQ(parent->childCount(), 2u);
    sw.world.RunSeconds(1);
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST(CoinEffectMgr, WorldPointToCanvasPoint) {
    ScreenWorld sw(1920, 1080);
    sw.ui->Init();
    eng::Camera* cam = eng::Camera::Main(sw.world);
    eng::RectTransform* rect = eng::RectOf(sw.canvasNode);
    EXPECT_EQ(CoinEffectMgr::WorldToUGUIPosition(rect, cam, {0, 0, 0}).x, 0.f);
    // The right edge of the view is half the canvas width from its centre.
    const float halfView = cam->viewWidth() / 2;
    const eng::Vec2 p = CoinEffectMgr::WorldToUGUIPosition(rect, cam, {halfView, 0, 0});
    EXPECT_NEAR(p.x, rect->size().x / 2, 0.5f);
    EXPECT_NEAR(p.y, 0, 0.5f);
    // Without a canvas rectangle the result is the zero point, even for a world point away from
    // the origin.
    EXPECT_EQ(CoinEffectMgr::WorldToUGUIPosition(nullptr, cam, {1, 1, 0}).x, 0.f);
}

TEST(SkeletonAnimPlayer, CallsBackOnceAtTheFirstCompletion) {
    ScreenWorld sw;
    // The skeleton has no more than a root part and two durations, which is enough here because
    // only names and timing are checked.
    auto data = eng::ParseSkeletonData(
        R"({"parts": [{"name": "root"}], "animations": {"steady": {"duration": 0.5}, "work": {"duration": 1}}})",
        "wheel");
    ASSERT_NE(data, nullptr);
    eng::Node* n = sw.world.CreateNode("Wheel");
    auto* anim = n->AddComponent<eng::SkeletonAnimation>();
    anim->SetSkeletonData(data);
    int calls = 0;
    SkeletonAnimPlayer::PlayAnim(anim, 0, "steady", true, {}, [&] { ++calls; });
    EXPECT_EQ(anim->CurrentAnimationName(0), "steady");
    sw.world.RunSeconds(0.45);
    EXPECT_EQ(calls, 0);
    // At 1.65 s the 0.5 s loop has ended three times, at 0.5, 1.0 and 1.5 s, yet the callback has
    // run once.
    sw.world.RunSeconds(1.2);  // two more loops
    EXPECT_EQ(calls, 1);
    SkeletonAnimPlayer::StopAnim(anim, 0, 0.2f);
    // An empty name means that nothing plays on the track; it is read 0.3 s after a stop that was
    // given 0.2.
    sw.world.RunSeconds(0.3);
    EXPECT_EQ(anim->CurrentAnimationName(0), "");
}

}  // namespace
}  // namespace ct::testing

namespace ct::testing {
namespace {

TEST(BoomFly, TrailsGoBackToThePool) {
    ScreenWorld sw;
    // An amount of 100 sends nine coins, one more than the pool keeps. Both callbacks are empty,
    // so the flight must also work without them.
    TweenUtility::PlayBoomCoinFly({960, 540, 0}, {100, 100, 0}, 100, 0.5f, {}, {});
    sw.world.RunSeconds(1.2);
    // Nine trails were in use; eight wait for the next burst and the ninth is gone.
    EXPECT_EQ(EffectPool::Of(sw.world).pooled(), EffectPool::kCapacity);
    // Counting the nodes as well shows that the ninth trail was destroyed and not merely left out
    // of the pool.
    size_t trails = 0;
    for (auto& ch : TweenUtility::EffectRoot(sw.world)->children())
        if (ch->name == "TrailParticle" && !ch->IsDestroyed()) ++trails;
    EXPECT_EQ(trails, EffectPool::kCapacity);
}

TEST(ParticleTargetMove, ParticlesWaitThenFlyToThePointAndDieThere) {
    ScreenWorld sw;
    eng::Node* n = sw.world.CreateNode("Sparks");
    auto* ps = n->AddComponent<eng::ParticleSystem>();
    // Without this the system could emit by itself, and the count after mover->Play would not be
    // the ten asked for.
    ps->playOnAwake = false;
    // With no speed of their own and a lifetime of 30 s, the particles move by steering alone, and
    // none dies of age during the 3.6 s of the test.
    ps->startSpeed = eng::MinMaxFloat{0};
    ps->startLifetime = eng::MinMaxFloat{30};
    ps->rateOverTime = 5;
    ps->simulationSpace = eng::SimulationSpace::World;
    ps->shape.type = eng::ParticleShape::Point;
    // Added after rateOverTime is set, because the component notes the emission rate it finds,
    // here 5.
    auto* mover = n->AddComponent<ParticleTargetMove>();
    EXPECT_FLOAT_EQ(mover->originEmissionRate, 5);
    sw.world.clock().SetTimeScale(0);  // steering runs on unscaled time
    // The particle system needs this as well as the mover: at time scale 0 it would otherwise
    // stand still.
    ps->useUnscaledTime = true;
    mover->Play({5, 0, 0}, 10);
    EXPECT_EQ(ps->particleCount(), 10);
    // Steering begins 1 s after Play, so at 0.9 s the particles are still where they were emitted.
    sw.world.RunSeconds(0.9);
    EXPECT_FALSE(mover->isActive);
    EXPECT_NEAR(ps->particles()[0].position.x, 0, 1e-3);
    sw.world.RunSeconds(1.2);  // 1.1 s of steering: 0.1 t + t^2 = 1.32 units
    EXPECT_TRUE(mover->isActive);
    EXPECT_NEAR(ps->particles()[0].position.x, 1.32f, 0.1f);
    // Solving 0.1 t + t^2 = 5 gives t of about 2.19 s. By now 2.6 s of steering have passed, so
    // the particles have arrived, and the mover has switched itself off and stopped the system.
    sw.world.RunSeconds(1.5);  // the whole 5 units are covered after about 2.2 s of steering
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(mover->isActive);
    EXPECT_TRUE(ps->isStopped());
}

}  // namespace
}  // namespace ct::testing
