/*
 * Feeds touches into the engine's input and checks what the router makes of them. Each touch
 * report is followed by a world step, which is when it takes effect, and the result is read from
 * the event log, the camera, or callbacks the tests hang on the router in place of the counter and
 * decoration code. Routing covers a running level, with taps on stations and guests and swipes
 * over coins. MainScreen builds on it with the state set to Start, where drags pan, pinches zoom
 * and a long press opens a decoration ring.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneSwitches.h"
#include "game/level/RestaurantTestSupport.h"

namespace ct::testing {
namespace {

using eng::Vec2;
using eng::Vec3;

// A tappable object that only records its clicks.
class ClickProbe : public eng::Behaviour, public IClickInteraction {
  public:
    // The log entry gains ":nocook" when no player is passed, so the tests that compare the exact
    // text also check that the cook came along with the click.
    void Click(PlayerController* player, Action, Action) override {
        world().Service<EventLog>().events.push_back("click:" + node().name +
                                                     (player ? "" : ":nocook"));
    }
};

// The input router is added for every test before its body runs, so probes can be created and
// tapped at once.
struct Routing : ::testing::Test {
    RestaurantWorld rw;
    void SetUp() override { rw.AddInput(); }

    // The collider is one unit square and centred on the node, so probes at the same spot are all
    // hit by one tap, and probes two or three units apart never share one.
    eng::Node* Probe(const std::string& name, const std::string& layer, Vec3 at) {
        eng::Node* n = rw.w.CreateNode(name);
        n->layer = layer;
        n->localPosition = at;
        n->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
        n->AddComponent<ClickProbe>();
        return n;
    }
    // An on-screen spot above the back row, away from every station.
    Vec3 Empty() const { return {-5, 7, 0}; }
};

// All three probes lie under the same tap. The layer decides who is clicked: the Guest and
// OperateObj probes both are, the Default one is not. A hit does not end the search, and the last
// object clicked stays as the current one.
TEST_F(Routing, TapsReachTheClickOfStationsAndGuestsInHitOrder) {
    Probe("GuestA", "Guest", Empty());
    Probe("CupB", "OperateObj", Empty());
    Probe("Floor", "Default", Empty());
    rw.TapWorld(Empty());
    EXPECT_EQ(rw.events(), (std::vector<std::string>{"click:GuestA", "click:CupB"}));
    EXPECT_EQ(rw.router->_currentObj.get()->name, "CupB");
}

// The click is logged at once and the arrival only after the cook has walked over, so the test
// waits for the cook to be idle before looking for the second event.
TEST_F(Routing, ATapOnAStationSendsTheCookThere) {
    TestStation* griddle = rw.Station("LuZao1");
    rw.TapWorld(griddle->node().position() + Vec3{0, 0.8f, 0});
    EXPECT_EQ(rw.events(), std::vector<std::string>{"click:LuZao1"});
    ASSERT_TRUE(rw.w.RunUntil(600, [&] { return rw.Idle(); }));
    EXPECT_EQ(rw.events().back(), "arrive:LuZao1");
}

// The coin lies three units from the guest, so each tap has a single target. The closing tap in
// Playing shows that the coin can be hit from there, which makes the silence in the other three
// states meaningful.
TEST_F(Routing, TapsOutsidePlayingDoNothing) {
    Probe("GuestA", "Guest", Empty());
    int coins = 0;
    rw.router->takeBackMoney = [&](eng::Node*) { ++coins; };
    Probe("Coin", "Money", Empty() + Vec3{3, 0, 0});
    for (EGameState s : {EGameState::Pause, EGameState::Start, EGameState::Finish}) {
        rw.scene->SetGameState(s, "test");
        rw.TapWorld(Empty());
        rw.TapWorld(Empty() + Vec3{3, 0, 0});
    }
    EXPECT_TRUE(rw.events().empty());
    EXPECT_EQ(coins, 0);
    rw.scene->SetGameState(EGameState::Playing, "test");
    rw.TapWorld(Empty() + Vec3{3, 0, 0});
    EXPECT_EQ(coins, 1);
}

// The panel is larger than the screen, so every tap falls on it. The raycast check confirms that
// the interface really blocks the scene before the missing click is taken as proof. The second tap
// changes nothing but passThrough, and then the same guest is clicked.
TEST_F(Routing, ATouchThatBeginsOnTheInterfaceNeverReachesTheRouter) {
    Probe("GuestA", "Guest", Empty());
    eng::Node* canvas = rw.w.CreateNode("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>()->referenceResolution = {1920, 1080};
    eng::Node* panel = rw.w.CreateNode("Panel", canvas);
    auto* rt = eng::EnsureRect(panel);
    rt->sizeDelta = {4000, 4000};  // over the whole screen
    rt->SetAnchoredPosition({0, 0});
    auto* image = panel->AddComponent<eng::Image>();
    rw.w.Step();
    EXPECT_TRUE(rw.w.System<eng::UiSystem>().Raycast(rw.ScreenOf(Empty())).blocksScene);
    rw.TapWorld(Empty());
    EXPECT_TRUE(rw.events().empty());
    // A pass-through element lets it through.
    image->passThrough = true;
    rw.TapWorld(Empty());
    EXPECT_EQ(rw.events(), std::vector<std::string>{"click:GuestA"});
}

// The swipe starts 1.5 units left of the first coin, on empty ground, and ends one unit beyond the
// second. It covers 4.5 units in 12 moves, or 0.375 per frame, which is less than a coin's width
// of 1, so neither is jumped over. A tap on a coin needs the Playing state, but a swipe works in
// Pause as well.
TEST_F(Routing, ASwipeOverCoinsCollectsThemEvenWhilePaused) {
    std::vector<std::string> taken;
    rw.router->takeBackMoney = [&](eng::Node* coin) {
        taken.push_back(coin->name);
        coin->world().Destroy(coin);  // the counter removes a collected pile
    };
    Probe("Coin1", "Money", Empty());
    Probe("Coin2", "Money", Empty() + Vec3{2, 0, 0});
    rw.scene->SetGameState(EGameState::Pause, "test");
    auto& in = rw.w.System<eng::Input>();
    Vec2 a = rw.ScreenOf(Empty() + Vec3{-1.5f, 0, 0}), b = rw.ScreenOf(Empty() + Vec3{3, 0, 0});
    in.TouchDown(1, a);
    rw.w.Step();
    for (int i = 1; i <= 12; ++i) {
        in.TouchMove(1, Vec2::Lerp(a, b, i / 12.0f));
        rw.w.Step();
    }
    in.TouchUp(1, b);
    rw.w.Step();
    EXPECT_EQ(taken, (std::vector<std::string>{"Coin1", "Coin2"}));
}

// The Bar collider is 8 units wide and contains the whole finger path, so the trail can follow the
// finger throughout. The coin is not destroyed by the callback here and may be reported again
// while the finger is over it, hence the check for at least one.
TEST_F(Routing, ASwipedCoinPlaysItsSeatTrailWhichFollowsOverTheCounterAndStopsAfterASecond) {
    eng::Node* bar = rw.w.CreateNode("Bar");
    bar->layer = "Bar";
    bar->localPosition = Empty();
    bar->AddComponent<eng::BoxCollider2D>()->size = {8, 2};
    Probe("Coin", "Money", Empty());
    eng::Node* seat = rw.w.CreateNode("Seat");
    seat->localPosition = Empty();
    eng::Node* trailNode = rw.w.CreateNode("Trail", seat);
    auto* trail = trailNode->AddComponent<eng::ParticleSystem>();
    trail->playOnAwake = false;
    trail->Stop();
    int taken = 0;
    rw.router->takeBackMoney = [&](eng::Node*) { ++taken; };
    rw.router->trailEffectOf = [&](eng::Node*) { return trail; };

    auto& in = rw.w.System<eng::Input>();
    Vec2 a = rw.ScreenOf(Empty() + Vec3{-3, 0, 0}), b = rw.ScreenOf(Empty() + Vec3{3, 0, 0});
    in.TouchDown(1, a);
    rw.w.Step();
    for (int i = 1; i <= 6; ++i) {
        in.TouchMove(1, Vec2::Lerp(a, b, i / 12.0f));
        rw.w.Step();
    }
    EXPECT_GE(taken, 1);
    EXPECT_TRUE(trail->isPlaying());
    // Over the counter the trail is where the finger is.
    Vec3 finger = rw.camera->ScreenToWorldPoint(Vec2::Lerp(a, b, 0.5f));
    EXPECT_NEAR(trailNode->position().x, finger.x, 1e-3);
    // The finger is still down during this wait, so the trail stops by its own time and not
    // because the touch ended.
    rw.w.RunSeconds(1.1);
    EXPECT_FALSE(trail->isPlaying());
    in.TouchUp(1, Vec2::Lerp(a, b, 0.5f));
    rw.w.Step();
}

// The expected values are in the order minX, maxX, minY, maxY. Halving the width from 2048 to 1024
// doubles both x limits, such as -49 to -98 and 3 to 6, and leaves y alone. The upper y limit
// falls as the view grows: 4.5 at size 5, 2.5 at 10 and 2 at 12.
TEST(PanBounds, RangesByZoomAndScreenWidth) {
    struct {
        int width;
        float size;
        CameraBounds want;
    } cases[] = {
        {2048, 12, {-49, 3, -6.5f, 2}},         {1024, 12, {-98, 6, -6.5f, 2}},
        {2048, 5, {-61, 16, -6.5f, 4.5f}},      {2048, 10, {-61.6f, 11, -6.5f, 2.5f}},
        {1024, 10, {-123.2f, 22, -6.5f, 2.5f}},
    };
    for (auto c : cases) {
        RestaurantWorld rw(0, c.width, c.width * 9 / 16);
        rw.AddInput();
        rw.router->multScreen = MultScreen(rw.w);
        CameraBounds b = rw.router->PanBounds(c.size);
        SCOPED_TRACE(std::to_string(c.width) + " / " + std::to_string(c.size));
        EXPECT_NEAR(b.minX, c.want.minX, 1e-3);
        EXPECT_NEAR(b.maxX, c.want.maxX, 1e-3);
        EXPECT_FLOAT_EQ(b.minY, c.want.minY);
        EXPECT_FLOAT_EQ(b.maxY, c.want.maxY);
    }
}

// The base SetUp has to come first, since it adds the input that these tests drive. The camera
// starts inside the pan limits for size 10, so an early clamp cannot be mistaken for a gesture's
// effect.
struct MainScreen : Routing {
    void SetUp() override {
        Routing::SetUp();
        rw.scene->SetGameState(EGameState::Start, "test");
        rw.camera->orthographicSize = 10;
        rw.camera->node().SetPosition({-22.5f, 1.13f, -10});
    }
    // The world steps after each move, so the router sees a path of small movements and not one
    // jump. The last move already reaches the end point, so lifting the finger adds no distance.
    void Drag(Vec2 from, Vec2 to, int steps) {
        auto& in = rw.w.System<eng::Input>();
        in.TouchDown(1, from);
        rw.w.Step();
        for (int i = 1; i <= steps; ++i) {
            in.TouchMove(1, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            rw.w.Step();
        }
        in.TouchUp(1, to);
        rw.w.Step();
    }
    // Both fingers move evenly about the fixed point (960, 540), so the gap changes while the
    // centre between them stays. A growing gap is a spread and a shrinking one a pinch together.
    void Pinch(float fromGap, float toGap, int steps) {
        auto& in = rw.w.System<eng::Input>();
        Vec2 c{960, 540};
        in.TouchDown(1, c - Vec2{fromGap / 2, 0});
        in.TouchDown(2, c + Vec2{fromGap / 2, 0});
        rw.w.Step();
        for (int i = 1; i <= steps; ++i) {
            float g = eng::Lerp(fromGap, toGap, static_cast<float>(i) / steps);
            in.TouchMove(1, c - Vec2{g / 2, 0});
            in.TouchMove(2, c + Vec2{g / 2, 0});
            rw.w.Step();
        }
        in.TouchUp(1);
        in.TouchUp(2);
        rw.w.Step();
    }
};

// Only the x of the finger changes in the first drag, so y must hold still.
TEST_F(MainScreen, ADragMovesTheCameraAgainstTheFingerWithinTheClamps) {
    Vec3 before = rw.camera->node().position();
    Drag({900, 500}, {1200, 500}, 10);  // finger to the right: the view goes left
    Vec3 after = rw.camera->node().position();
    EXPECT_LT(after.x, before.x - 0.5f);
    EXPECT_NEAR(after.y, before.y, 1e-4);
    EXPECT_FLOAT_EQ(after.z, -10);
    // Far drags stop at the edges: at the default zoom y is at most 2.5.
    for (int i = 0; i < 8; ++i) Drag({960, 900}, {960, 100}, 10);
    // The finger moves down in these drags, so the view climbs until it meets the upper limit of
    // 2.5, the same value PanBounds gives for size 10.
    EXPECT_FLOAT_EQ(rw.camera->node().position().y, 2.5f);

    // In a level drags do nothing.
    rw.scene->SetGameState(EGameState::Playing, "test");
    Vec3 held = rw.camera->node().position();
    Drag({900, 500}, {1200, 500}, 10);
    EXPECT_EQ(rw.camera->node().position(), held);
}

// At the goal of 3.6 a further spread must change nothing, so the zoom cannot overshoot. Going out
// from 3.6 to 11 leaves 7.4, and each report keeps 95 % of the rest. It takes about 53 reports to
// get above 10.5, which the 20 pinches of 12 steps supply, and the approach never passes 11.
TEST_F(MainScreen, PinchingApproachesTheZoomGoalByFivePercentAndStaysInRange) {
    Pinch(200, 800, 12);  // spreading zooms in towards 3.6
    float s1 = rw.camera->orthographicSize;
    EXPECT_LT(s1, 10);
    EXPECT_GT(s1, 3.6f);
    // Every executing report closes 5 % of what is left.
    rw.camera->orthographicSize = 3.6f;
    Pinch(200, 800, 12);
    EXPECT_FLOAT_EQ(rw.camera->orthographicSize, 3.6f);
    for (int i = 0; i < 20; ++i) Pinch(800, 200, 12);  // closing zooms out up to 11
    EXPECT_LE(rw.camera->orthographicSize, 11);
    EXPECT_GT(rw.camera->orthographicSize, 10.5f);
    // Zoomed out the camera keeps to that zoom's box.
    Vec3 p = rw.camera->node().position();
    EXPECT_GE(p.x, -49 * MultScreen(rw.w) - 1e-4);
    EXPECT_LE(p.y, 2 + 1e-4);
}

// The gap grows from 200 to 230 and then to 260. The first change merely starts the gesture and
// leaves the size at 10; the second closes 5 % of the 6.4 between 10 and 3.6, giving 9.68.
TEST_F(MainScreen, OneExecutingStepOfThePinchIsFivePercentOfTheRest) {
    // One finger moves twice: the first move begins the pinch, the second is one executing
    // report.
    auto& in = rw.w.System<eng::Input>();
    in.TouchDown(1, {800, 540});
    in.TouchDown(2, {1000, 540});
    rw.w.Step();
    in.TouchMove(2, {1030, 540});
    rw.w.Step();
    EXPECT_FLOAT_EQ(rw.camera->orthographicSize, 10);
    in.TouchMove(2, {1060, 540});
    rw.w.Step();
    EXPECT_NEAR(rw.camera->orthographicSize, 10 + (3.6f - 10) * 0.05f, 1e-4);
}

// Both gestures are the ones that move or zoom the camera in the tests above, so an exactly
// unchanged position and size show that the switch stops them.
TEST_F(MainScreen, DecorationClosedSwitchesMainScreenGesturesOff) {
    // The scene file's switch, without the start-up chain.
    SceneSwitches::inst()._closeDecorateScene = true;
    Vec3 before = rw.camera->node().position();
    Drag({900, 500}, {1200, 500}, 10);
    Pinch(200, 800, 12);
    EXPECT_EQ(rw.camera->node().position(), before);
    EXPECT_FLOAT_EQ(rw.camera->orthographicSize, 10);
}

// The collider sits on the child Pic, but the ring is opened and closed for its parent, as the
// logged name shows. The ring's place is 1.2 above the point, so y 0.5 becomes 1.7. The point at x
// -30 is in view: at size 10 on a 16:9 screen the left edge is about -40.3.
TEST_F(MainScreen, ALongPressOnADecorationPointOpensItsRingAndClosesOnRelease) {
    eng::Node* point = rw.w.CreateNode("DecoratePoint");
    // A free spot of the shipped hall (between its tables and rugs).
    point->localPosition = {-30, 0.5f, 0};
    eng::Node* pic = rw.w.CreateNode("Pic", point);
    pic->layer = "Decorate";
    pic->AddComponent<eng::BoxCollider2D>()->size = {2, 2};
    pic->AddComponent<eng::SpriteRenderer>()->sortingOrder = 5;
    std::vector<std::string> calls;
    rw.router->openDecorateProgress = [&](eng::Node* p, Vec3 at, float d) {
        calls.push_back("open:" + p->name + ":" + std::to_string(static_cast<int>(d)));
        EXPECT_NEAR(at.y, 0.5f + 1.2f, 0.05f);
    };
    rw.router->closeDecorateProgress = [&](eng::Node* p) { calls.push_back("close:" + p->name); };
    auto& in = rw.w.System<eng::Input>();
    Vec2 at = rw.ScreenOf(point->position());
    in.TouchDown(1, at);
    // The finger rests for half a second before it moves by a single pixel, so this is a press and
    // not a drag.
    rw.w.RunSeconds(0.5);
    in.TouchMove(1, at + Vec2{1, 0});
    rw.w.Step();
    in.TouchUp(1, at + Vec2{1, 0});
    rw.w.Step();
    // Calls in between are allowed; what counts is that opening comes first and closing last.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front(), "open:DecoratePoint:10");
    EXPECT_EQ(calls.back(), "close:DecoratePoint");
}

}  // namespace
}  // namespace ct::testing
