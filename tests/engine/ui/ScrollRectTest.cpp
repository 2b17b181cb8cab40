/*
 * Drives a 400 x 500 masked view with simulated drags and frame steps, then checks where its
 * content comes to rest. ScrollWorld hangs the content from the view's top edge, so the content's
 * anchored y is the distance scrolled, and the vertical tests read their results from it. The
 * recycling tests put a list on the same node as the ScrollRect and hand it an adapter that logs
 * the calls it gets. The list has its cell size, spacing and margin set before SetAdapter, because
 * the cards are expected right after that call. The sideways test builds its own view, as its
 * content moves along x.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

namespace {

using eng::Vec2;

struct ScrollWorld : uitest::UiWorld {
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    // The default 2000 high content in a 500 high view leaves 1500 units to scroll. The recycling
    // tests pass 0, since the list sizes the content from its item count.
    ScrollWorld(float contentHeight = 2000) {
        auto* view = Panel("List", nullptr, {0, 0}, {400, 500});
        view->node().AddComponent<eng::Mask>();
        scroll = view->node().AddComponent<eng::ScrollRect>();
        scroll->horizontal = false;
        eng::Node* c = Element("Content", &view->node(), {0, 0}, {0, contentHeight});
        content = eng::RectOf(c);
        // The anchors span the view's top edge and the pivot is the content's top centre. So a
        // size of 0 in x means as wide as the view, extra height grows downward, and position 0
        // puts the two top edges together.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
    }
    // Positive once the content has moved up to show later rows, negative when it is pulled down
    // past its top.
    float offset() { return content->anchoredPosition().y; }
};

TEST(ScrollRect, ContentFollowsTheFingerAndGlidesToAStop) {
    ScrollWorld u;
    int changes = 0;
    u.scroll->onValueChanged.AddListener([&](Vec2) { ++changes; });
    EXPECT_NEAR(u.scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    // The finger moves 300 up and stays down, so the offset is checked before any glide adds to
    // it; TouchUp below ends the touch.
    u.Drag(u.Screen({0, -200}), u.Screen({0, 100}), 6, 1, false);
    EXPECT_NEAR(u.offset(), 300, 0.5f);
    EXPECT_GT(changes, 0);
    u.input().TouchUp(1);
    u.w.Step();
    float atRelease = u.offset();
    u.w.RunFrames(5);
    EXPECT_GT(u.offset(), atRelease + 20);  // inertia carries it on
    // The comparison with zero is exact: the velocity has to reach a true zero, not just become
    // small, and the ten frames after it show that the content no longer creeps.
    EXPECT_TRUE(u.w.RunUntil(600, [&] { return u.scroll->velocity == Vec2{}; }));
    float rest = u.offset();
    u.w.RunFrames(10);
    EXPECT_FLOAT_EQ(u.offset(), rest);
    EXPECT_LE(rest, 1500.5f);  // within the content
}

TEST(ScrollRect, OverstretchedContentSpringsBack) {
    ScrollWorld u;
    u.Drag(u.Screen({0, 100}), u.Screen({0, -200}), 6, 1, false);  // pull down past the top
    EXPECT_LT(u.offset(), 0);
    EXPECT_GT(u.offset(), -300);  // resisting, less than the finger moved
    u.input().TouchUp(1);
    u.w.RunFrames(120);
    EXPECT_NEAR(u.offset(), 0, 0.5f);
    u.scroll->movementType = eng::MovementType::Clamped;
    u.Drag(u.Screen({0, 100}), u.Screen({0, -200}), 6);
    EXPECT_NEAR(u.offset(), 0, 0.01f);
}

TEST(ScrollRect, NormalizedPositionMapsToTheContentRange) {
    ScrollWorld u;
    // 1 is the top and 0 the bottom, so the offset is (1 - position) * 1500: 0 gives 1500 and 0.5
    // gives 750.
    u.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(u.offset(), 1500, 0.01f);
    u.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(u.offset(), 750, 0.01f);
    EXPECT_NEAR(u.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST(ScrollRect, AButtonInsideLosesItsClickWhenTheListIsDragged) {
    ScrollWorld u;
    int clicks = 0;
    auto* b = u.MakeButton("Card", &u.content->node(), {0, -100}, {300, 150}, &clicks);
    u.Drag(u.Screen({0, 40}), u.Screen({0, 140}), 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_GT(u.offset(), 50);
}

// Counts card creation apart from binding, which is how the tests tell a reused card from a new
// one.
struct CountingAdapter : eng::RecyclingListAdapter {
    int count = 10000;
    int created = 0;
    std::vector<int> binds;
    int GetItemCount() override { return count; }
    eng::Node* CreateCard(eng::Node* content) override {
        ++created;
        eng::Node* n = content->world().CreateNode("Card", content);
        n->AddComponent<eng::Image>();
        return n;
    }
    void BindCard(eng::Node* card, int index) override {
        binds.push_back(index);
        // The name holds the last index bound, so comparing it with the row asked for exposes a
        // card that was moved without being bound again.
        card->name = "Card" + std::to_string(index);
    }
};

TEST(RecyclingList, MakesCardsOnlyForWhatIsInViewAndRebindsThemWhileScrolling) {
    ScrollWorld u(0);
    auto* list = u.scroll->node().AddComponent<eng::RecyclingList>();
    list->cellSize = {400, 100};
    list->marginLines = 1;
    auto adapter = std::make_shared<CountingAdapter>();
    list->SetAdapter(adapter);
    // 500 high view of 100 high rows: rows 0..4 in view, one more below as margin.
    EXPECT_EQ(adapter->created, 6);
    EXPECT_NEAR(u.content->size().y, 1000000, 0.5f);
    EXPECT_EQ(list->firstBound(), 0);
    EXPECT_EQ(list->lastBound(), 5);
    ASSERT_NE(list->CardAt(3), nullptr);
    EXPECT_EQ(list->CardAt(3)->name, "Card3");

    adapter->binds.clear();
    u.Drag(u.Screen({0, -200}), u.Screen({0, 50}), 5, 1, false);  // 250 up
    // At offset 250 the view covers 250 to 750 of the content, which touches rows 2 to 7; one
    // margin row on either side makes it 1 to 8.
    EXPECT_EQ(list->firstBound(), 1);  // row 2 at the top, one row of margin above
    EXPECT_EQ(list->lastBound(), 8);
    EXPECT_LE(adapter->created, 9);
    EXPECT_FALSE(adapter->binds.empty());
    eng::Node* card = list->CardAt(7);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name, "Card7");
    eng::Rect r = eng::RectOf(card)->CanvasRect();  // row 7 drawn where it belongs
    // The view's top is at 250, row 7 starts 700 below the content's top, and the content has
    // moved up 250, so the card's top edge is at -200.
    EXPECT_NEAR(r.yMax(), 250 - 700 + 250, 0.5f);
    u.input().TouchUp(1);
    u.w.RunFrames(2);

    list->ScrollToIndex(5000);
    EXPECT_NEAR(u.offset(), 500000, 0.5f);
    EXPECT_EQ(list->CardAt(5000)->name, "Card5000");
    EXPECT_LE(adapter->created, 9);
    // Row 9999 starts at 999900, but the offset ends at 1000000 - 500 = 999500, where the
    // content's bottom meets the view's.
    list->ScrollToIndex(9999);  // the last row cannot go to the top
    EXPECT_NEAR(u.offset(), 1000000 - 500, 0.5f);
    EXPECT_NE(list->CardAt(9999), nullptr);

    // The offset is still near 999500 while three rows need only 300, so Refresh has to work out
    // the visible rows from the new count.
    adapter->count = 3;  // the data shrank
    list->Refresh();
    EXPECT_EQ(list->boundCount(), 3);
    EXPECT_EQ(list->CardAt(2)->name, "Card2");
}

TEST(RecyclingList, GridRowsHoldSeveralCards) {
    ScrollWorld u(0);
    auto* list = u.scroll->node().AddComponent<eng::RecyclingList>();
    list->cellSize = {120, 120};
    list->spacing = {10, 10};
    list->constraintCount = 3;
    list->marginLines = 0;
    auto adapter = std::make_shared<CountingAdapter>();
    adapter->count = 100;
    list->SetAdapter(adapter);
    // 500 / 130: rows 0..3 show, 12 cards.
    EXPECT_EQ(list->boundCount(), 12);
    // Item 4 is row 1, column 1 of a grid three wide. A step is 120 + 10 = 130 both ways, and y
    // counts downward here.
    EXPECT_EQ(list->ItemTopLeft(4), (Vec2{130, 130}));
}

}  // namespace

namespace {

TEST(RecyclingList, SidewaysListsScrollAlongX) {
    uitest::UiWorld u;
    auto* view = u.Panel("Restaurants", nullptr, {0, 0}, {1000, 400});
    auto* scroll = view->node().AddComponent<eng::ScrollRect>();
    scroll->vertical = false;
    eng::Node* c = u.Element("Content", &view->node(), {0, 0}, {0, 0});
    scroll->content = eng::RectOf(c);
    auto* list = view->node().AddComponent<eng::RecyclingList>();
    list->cellSize = {300, 400};
    list->spacing = {20, 0};
    list->marginLines = 0;
    auto adapter = std::make_shared<CountingAdapter>();
    adapter->count = 20;
    list->SetAdapter(adapter);
    EXPECT_EQ(list->lastBound(), 3);  // 1000 / 320: cards 0..3 show
    // Spacing lies between cards and not after the last one: 6000 + 380 = 6380.
    EXPECT_NEAR(eng::RectOf(c)->size().x, 20 * 300 + 19 * 20, 0.5f);
    u.Drag(u.Screen({300, 0}), u.Screen({-340, 0}), 8, 1, false);  // 640 to the left
    EXPECT_EQ(list->firstBound(), 2);
    eng::Rect r = eng::RectOf(list->CardAt(2))->CanvasRect();
    EXPECT_NEAR(r.x, -500, 0.5f);  // card 2 starts at 640, now the view's left edge
    // Card 19 starts at 19 * 320 = 6080, past the furthest offset of 5380, so the scroll stops
    // there. Moving along the row makes x negative, the opposite sign to the vertical lists.
    list->ScrollToIndex(19);
    EXPECT_NEAR(eng::RectOf(c)->anchoredPosition().x, -(6380 - 1000), 0.5f);
}

}  // namespace
