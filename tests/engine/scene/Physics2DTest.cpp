/*
 * Checks point queries on 2D colliders, from a single shape up to a point on the screen. The first
 * tests call OverlapPoint on one collider under moved, turned and scaled nodes. The later ones ask
 * Physics2D about the whole World, where hits are filtered by layer, listed in tree order and
 * narrowed to the topmost by sprite sorting. Transforms are set without a Step before the query,
 * so the shapes must follow the nodes' current values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace {

using eng::Vec2;

std::vector<std::string> HitNames(const std::vector<eng::Collider2D*>& hits) {
    std::vector<std::string> out;
    for (auto* h : hits) out.push_back(h->node().name);
    return out;
}

TEST(Physics2D, BoxFollowsRotationAndScaleOfItsParents) {
    eng::World w({.echoLog = false});
    auto* parent = w.CreateNode("parent");
    parent->localPosition = {5, 0, 0};
    parent->localRotation = 90;
    auto* n = w.CreateNode("box", parent);
    n->localScale = {2, 1, 1};
    auto* box = n->AddComponent<eng::BoxCollider2D>();
    box->size = {2, 1};  // local: 2 wide, 1 high; scaled to 4 x 1; turned to 1 wide, 4 high
    box->offset = {0.5f, 0};

    struct Case {
        Vec2 p;
        bool hit;
    };
    // Offset (0.5, 0) local -> (1, 0) scaled -> (0, 1) turned: centre at (5, 1).
    const Case cases[] = {{{5, 1}, true},    {{5, 2.9f}, true},  {{5, -0.9f}, true},
                          {{5.4f, 1}, true}, {{5.6f, 1}, false}, {{5, 3.1f}, false},
                          {{7, 1}, false}};
    // The turned box spans x 4.5 to 5.5 and y -1 to 3, so the closest hits and misses lie 0.1 from
    // an edge.
    for (const Case& c : cases) EXPECT_EQ(box->OverlapPoint(c.p), c.hit) << c.p.x << "," << c.p.y;
    eng::Rect b = box->bounds();
    EXPECT_NEAR(b.x, 4.5f, 1e-4);
    EXPECT_NEAR(b.yMax(), 3, 1e-4);

    n->localScale = {0, 1, 1};  // scaled to nothing: hits nothing
    EXPECT_FALSE(box->OverlapPoint({5, 1}));
}

TEST(Physics2D, CircleStaysRoundAndPolygonHandlesConcaveShapes) {
    eng::World w({.echoLog = false});
    auto* cn = w.CreateNode("circle");
    cn->localPosition = {0, 0, 0};
    cn->localScale = {3, 1, 1};
    auto* circle = cn->AddComponent<eng::CircleCollider2D>();
    circle->radius = 1;
    circle->offset = {1, 0};  // world centre (3, 0), radius 3 (the larger scale)
    // With the y scale of 1 an ellipse would end at y = 1; this point is hit because the scale of
    // 3 applies in both directions.
    EXPECT_TRUE(circle->OverlapPoint({3, 2.9f}));
    EXPECT_TRUE(circle->OverlapPoint({5.9f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({3, 3.1f}));

    auto* pn = w.CreateNode("poly");
    pn->localPosition = {10, 10, 0};
    pn->localRotation = 180;
    auto* poly = pn->AddComponent<eng::PolygonCollider2D>();
    // An L shape: the square (1..2, 1..2) is the notch.
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // A half turn about (10, 10) makes local = 10 - world on both axes, so 9.5 becomes 0.5 and 8.5
    // becomes 1.5.
    EXPECT_TRUE(poly->OverlapPoint({9.5f, 9.5f}));    // local (0.5, 0.5)
    EXPECT_TRUE(poly->OverlapPoint({8.5f, 9.5f}));    // local (1.5, 0.5)
    EXPECT_FALSE(poly->OverlapPoint({8.5f, 8.5f}));   // local (1.5, 1.5): the notch
    EXPECT_TRUE(poly->OverlapPoint({9, 9}));          // on an edge
    EXPECT_FALSE(poly->OverlapPoint({10.5f, 9.5f}));  // outside
}

TEST(Physics2D, QueriesFilterByLayerAndComeInTreeOrder) {
    eng::World w({.echoLog = false});
    // The boxes span -1 to 1 on both axes around their node, so (0.5, 0.5) lies in each one that
    // is not moved away from the origin.
    auto make = [&](const char* name, const char* layer, eng::Node* parent = nullptr) {
        auto* n = w.CreateNode(name, parent);
        n->layer = layer;
        n->AddComponent<eng::BoxCollider2D>()->size = {2, 2};
        return n;
    };
    auto* station = make("station", "OperateObj");
    make("guest", "Guest");
    make("coin", "Money", station);  // child of the station: right after it in tree order
    make("bar", "Bar");
    auto* off = make("off", "OperateObj");
    off->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    auto* hiddenParent = w.CreateNode("hiddenParent");
    make("hidden", "OperateObj", hiddenParent);
    hiddenParent->SetActive(false);
    make("far", "OperateObj")->localPosition = {10, 0, 0};

    using V = std::vector<std::string>;
    // No layer list means all layers. The coin was made after the guest yet comes before it, so
    // creation order does not decide. The three OperateObj boxes missing here are disabled, under
    // an inactive parent, and out of reach.
    EXPECT_EQ(HitNames(eng::Physics2D::OverlapPointAll(w, {0.5f, 0.5f})),
              (V{"station", "coin", "guest", "bar"}));
    // The filter looks at each node's own layer: the coin is left out although its parent station
    // matches.
    EXPECT_EQ(HitNames(eng::Physics2D::OverlapPointAll(w, {0.5f, 0.5f}, {"OperateObj", "Guest"})),
              (V{"station", "guest"}));
    EXPECT_EQ(HitNames(eng::Physics2D::OverlapPointAll(w, {0.5f, 0.5f}, {"Decorate"})), V{});
    auto* first = eng::Physics2D::OverlapPoint(w, {0.5f, 0.5f}, {"Money"});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->node().name, "coin");

    // Shown, destroyed, and made later under an earlier node: the order is still the tree's.
    hiddenParent->SetActive(true);
    w.Destroy(w.Find("bar"));
    // Destroy takes effect at the end of a frame, so the bar needs this Step to be gone.
    w.Step();
    make("late", "Money", w.Find("station"));
    EXPECT_EQ(HitNames(eng::Physics2D::OverlapPointAll(w, {0.5f, 0.5f})),
              (V{"station", "coin", "late", "guest", "hidden"}));
}

TEST(Physics2D, TopmostGoesBySpriteSortingThenFirstInTreeOrder) {
    eng::World w({.echoLog = false});
    eng::SortingLayers::Of(w).Add("Front");
    // With sprite false the layer and order arguments go unused and the node has a collider only.
    auto make = [&](const char* name, const char* layer, int order, bool sprite = true) {
        auto* n = w.CreateNode(name);
        n->AddComponent<eng::CircleCollider2D>()->radius = 1;
        if (sprite) {
            auto* s = n->AddComponent<eng::SpriteRenderer>();
            s->sortingLayerName = layer;
            s->sortingOrder = order;
        }
        return n;
    };
    make("plain", "", 0, false);
    make("low", "Default", 1);
    make("tieA", "Default", 7);
    make("tieB", "Default", 7);
    auto hits = eng::Physics2D::OverlapPointAll(w, {0, 0});
    ASSERT_EQ(hits.size(), 4u);
    // tieA and tieB share a layer and order 7, so the earlier hit wins; plain comes first in the
    // hits but has no sprite to rank by.
    EXPECT_EQ(eng::Physics2D::Topmost(hits)->node().name, "tieA");
    make("front", "Front", -100);  // a later layer beats any order
    EXPECT_EQ(eng::Physics2D::TopmostAtPoint(w, {0, 0})->node().name, "front");
    // A collider without a sprite can still be picked when it is the only hit.
    EXPECT_EQ(eng::Physics2D::Topmost({hits[0]})->node().name, "plain");
    EXPECT_EQ(eng::Physics2D::Topmost({}), nullptr);
}

TEST(Physics2D, ScreenPointGoesThroughTheMainCamera) {
    eng::World w({.screenWidth = 1920, .screenHeight = 1080, .echoLog = false});
    auto* target = w.CreateNode("target");
    target->localPosition = {3, 2, 0};
    target->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
    EXPECT_TRUE(eng::Physics2D::OverlapScreenPointAll(w, {960, 540}).empty());  // no camera

    auto* camNode = w.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    camNode->localPosition = {1, 1, -10};
    auto* cam = camNode->AddComponent<eng::Camera>();
    // Half the view's height is 5 units, so 1080 pixels cover 10 units.
    cam->orthographicSize = 5;  // 108 pixels per unit
    Vec2 screen = cam->WorldToScreenPoint({3, 2, 0});
    EXPECT_NEAR(screen.x, 960 + 2 * 108, 1e-3);
    auto hit = eng::Physics2D::TopmostAtScreenPoint(w, screen);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node().name, "target");
    // 40 pixels are about 0.37 units, past the box's half width of 0.25.
    EXPECT_EQ(eng::Physics2D::TopmostAtScreenPoint(w, screen + Vec2{40, 0}), nullptr);
}

TEST(Physics2D, CollidersLoadTheirPrefabFields) {
    eng::World w({.echoLog = false});
    auto* n = w.CreateNode("n");
    auto* poly = n->AddComponent<eng::PolygonCollider2D>();
    // Vectors are read both as an object with x and y and as a pair of numbers.
    poly->Load(nlohmann::json::parse(R"({"offset": {"x": 1, "y": 2},
        "points": [[0,0],[1,0],[0,1]]})"));
    EXPECT_EQ(poly->offset, (Vec2{1, 2}));
    ASSERT_EQ(poly->points.size(), 3u);
    // One bad entry rejects the whole list, the good point included, so the three points from
    // before stay.
    poly->Load(nlohmann::json::parse(R"({"points": [[0,0],"bad"]})"));
    EXPECT_EQ(poly->points.size(), 3u);  // a malformed list loses nothing
    auto* circle = n->AddComponent<eng::CircleCollider2D>();
    circle->Load(nlohmann::json::parse(R"({"radius": 2.5, "enabled": false})"));
    EXPECT_FLOAT_EQ(circle->radius, 2.5f);
    EXPECT_FALSE(circle->enabled());
}

}  // namespace
