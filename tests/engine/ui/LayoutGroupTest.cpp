/*
 * Builds small canvases in a test world, steps it once so that layouts rebuild, and compares the
 * resulting child rectangles with sums done by hand. Row, column and grid groups are covered
 * first, then a fitter that sizes a box from its text, and last a rect transform that arrives on a
 * node already having one. Layout results are read after a Step, since changing a field or a child
 * does not move anything by itself.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

using eng::Rect;
using eng::Vec2;

// Upper-left corner of a child in its parent, y down, from the parent's upper-left corner.
Vec2 TopLeft(eng::Node* parent, eng::Node* child) {
    // Canvas rectangles have y pointing up, so the distance down from the parent's top is the
    // difference of the two yMax values. A child above the parent's top edge gives a negative y.
    Rect p = eng::RectOf(parent)->CanvasRect(), c = eng::RectOf(child)->CanvasRect();
    return {c.x - p.x, p.yMax() - c.yMax()};
}

TEST(LayoutGroup, HorizontalRowRebuildsWhenAChildIsAddedOrHidden) {
    uitest::UiWorld u;
    eng::Node* row = u.Element("Row", nullptr, {0, 0}, {1000, 200});
    auto* h = row->AddComponent<eng::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, so the first child lands at {10, 20}.
    h->padding = {10, 10, 20, 20};
    h->spacing = 5;
    h->childForceExpandWidth = false;
    h->childAlignment = eng::TextAnchor::UpperLeft;
    eng::Node* a = u.Element("a", row, {0, 0}, {100, 50});
    eng::Node* b = u.Element("b", row, {0, 0}, {200, 50});
    u.w.Step();
    EXPECT_EQ(TopLeft(row, a), (Vec2{10, 20}));
    // The x positions add up widths and spacing: 10 + 100 + 5 = 115 for b, then 115 + 200 + 5 =
    // 320 for c. With a hidden, its spacing goes as well, so c moves to 10 + 200 + 5 = 215.
    EXPECT_EQ(TopLeft(row, b), (Vec2{115, 20}));

    eng::Node* c = u.Element("c", row, {0, 0}, {50, 50});
    u.w.Step();
    EXPECT_EQ(TopLeft(row, c), (Vec2{320, 20}));
    a->SetActive(false);
    u.w.Step();
    EXPECT_EQ(TopLeft(row, b), (Vec2{10, 20}));
    EXPECT_EQ(TopLeft(row, c), (Vec2{215, 20}));

    // Centred: the row of 255 sits in the middle of the 980 inside the padding.
    h->childAlignment = eng::TextAnchor::MiddleCenter;
    u.w.Step();
    // Half of the free width is (980 - 255) / 2 = 362.5. Vertically 160 remain inside the padding,
    // so y = 20 + (160 - 50) / 2 = 75.
    EXPECT_EQ(TopLeft(row, b), (Vec2{10 + 362.5f, 75}));
}

TEST(LayoutGroup, ControlledChildrenShareTheSpaceByFlexibility) {
    uitest::UiWorld u;
    eng::Node* col = u.Element("Col", nullptr, {0, 0}, {300, 600});
    auto* v = col->AddComponent<eng::VerticalLayoutGroup>();
    v->childControlWidth = v->childControlHeight = true;
    v->childForceExpandHeight = false;
    v->spacing = 10;
    eng::Node* head = u.Element("Head", col, {0, 0}, {10, 10});
    auto* le = head->AddComponent<eng::LayoutElement>();
    le->preferredHeight = 100;
    eng::Node* body = u.Element("Body", col, {0, 0}, {10, 10});
    auto* le2 = body->AddComponent<eng::LayoutElement>();
    le2->preferredHeight = 50;
    le2->flexibleHeight = 1;  // takes what is left
    u.w.Step();
    EXPECT_EQ(eng::RectOf(head)->size(), (Vec2{300, 100}));
    // Body gets 600 - 100 - 10 = 490, as Head has no flexible height and stays at its preferred
    // 100.
    EXPECT_EQ(eng::RectOf(body)->size(), (Vec2{300, 490}));
    EXPECT_EQ(TopLeft(col, body), (Vec2{0, 110}));
    // The preferred size leaves out the stretching: 100 + 50 + 10 = 160, although the column is
    // 600 high.
    EXPECT_EQ(v->PreferredSize().y, 160);
}

TEST(LayoutGroup, GridFillsRowsFromTheStartCorner) {
    uitest::UiWorld u;
    eng::Node* grid = u.Element("Grid", nullptr, {0, 0}, {340, 400});
    auto* g = grid->AddComponent<eng::GridLayoutGroup>();
    // Three cells and two gaps need 3 * 100 + 2 * 20 = 340, exactly the grid's width, so an exact
    // fit must not wrap early.
    g->cellSize = {100, 80};
    g->spacing = {20, 10};
    std::vector<eng::Node*> kids;
    for (int i = 0; i < 5; ++i)
        kids.push_back(u.Element("k" + std::to_string(i), grid, {0, 0}, {1, 1}));
    u.w.Step();
    EXPECT_EQ(TopLeft(grid, kids[2]), (Vec2{240, 0}));  // three fit in 340
    EXPECT_EQ(TopLeft(grid, kids[3]), (Vec2{0, 90}));
    EXPECT_EQ(eng::RectOf(kids[4])->size(), (Vec2{100, 80}));
    g->startCorner = eng::GridLayoutGroup::Corner::UpperRight;
    g->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    u.w.Step();
    // Filling now runs from right to left over two columns, so the first child takes x = 120. The
    // fifth opens the third row at y = 2 * (80 + 10) = 180.
    EXPECT_EQ(TopLeft(grid, kids[0]), (Vec2{120, 0}));
    EXPECT_EQ(TopLeft(grid, kids[1]), (Vec2{0, 0}));
    EXPECT_EQ(TopLeft(grid, kids[4]), (Vec2{120, 180}));
}

TEST(LayoutGroup, ChildrenMovedByCodeStayUntilSomethingChanges) {
    uitest::UiWorld u;
    eng::Node* row = u.Element("Row", nullptr, {0, 0}, {1000, 200});
    row->AddComponent<eng::HorizontalLayoutGroup>()->childForceExpandWidth = false;
    eng::Node* a = u.Element("a", row, {0, 0}, {100, 50});
    u.w.Step();
    a->localPosition.y += 30;  // a bounce tween on a child
    // Nothing that affects the layout has changed, so this step must not put the child back.
    // Raising it by 30 shows as -30 because TopLeft counts downward.
    u.w.Step();
    EXPECT_EQ(TopLeft(row, a).y, -30);
}

}  // namespace

namespace {

// Sizes travel from the text up to the box and settle within one step. The width is 100 + 500 +
// 200 = 800, with the text keeping its own 500 as its width is not controlled. The height is 160
// of padding plus 24 a line, so three lines add 72, which the layout also gives to the text's
// rect.
TEST(ContentSizeFitter, ABoxGrowsWithItsTextThroughItsLayout) {
    uitest::UiWorld u;
    eng::Node* box = u.Element("Box", nullptr, {0, 0}, {10, 10});
    auto* v = box->AddComponent<eng::VerticalLayoutGroup>();
    v->padding = {100, 200, 80, 80};
    v->childControlHeight = true;
    v->childControlWidth = false;
    auto* fit = box->AddComponent<eng::ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    eng::Node* tn = u.Element("Text", box, {0, 0}, {500, 10});
    auto* text = tn->AddComponent<eng::Text>();
    text->fontSize = 20;  // default measurer: 24 per line
    text->text = "one";
    u.w.Step();
    Vec2 small = eng::RectOf(box)->size();
    EXPECT_EQ(small, (Vec2{800, 160 + 24}));
    text->text = "one\ntwo\nthree";
    u.w.Step();
    EXPECT_EQ(eng::RectOf(box)->size().y, 160 + 72);
    EXPECT_EQ(eng::RectOf(tn)->size().y, 72);
}

TEST(RectTransform, APrefabRectAfterAnAddedOneHandsOverItsFields) {
    uitest::UiWorld u;
    eng::Node* n = u.w.CreateNode("Late", u.root);
    n->AddComponent<eng::Image>();  // adds a default rect
    eng::World& w = u.w;
    // Holding back Awake lets the fields of the second rect be set before it wakes, as when a
    // prefab is loaded.
    w.BeginDeferAwake();
    auto* loaded = n->AddComponent<eng::RectTransform>();
    loaded->sizeDelta = {321, 123};
    w.EndDeferAwake(n);
    w.Step();
    // One rect must remain and carry the loaded size. It is looked up again through the node, so
    // the check does not depend on which of the two objects survived.
    EXPECT_EQ(n->GetComponents<eng::RectTransform>().size(), 1u);
    EXPECT_EQ(eng::RectOf(n)->sizeDelta, (Vec2{321, 123}));
}

}  // namespace
