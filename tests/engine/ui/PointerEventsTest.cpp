/*
 * Sends touches into a test UI world and checks which element reacts, in what order, and what is
 * drawn. Touches are queued on the input and take effect when the world steps, so a press and its
 * release can fall in separate frames. Buttons count their clicks, while a recording component
 * logs the raw pointer events. Groups, masks, canvas order and zero-sized elements are then used
 * to change which element a tap reaches, and two of those tests compare this with the draw list.
 * Positions are given from the centre of the canvas and turned into screen points by the helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/UiDrawList.h"

namespace {

using eng::Vec2;

// Writes down the pointer events it receives by name, so that a test can compare their exact order
// and spot extra ones.
struct Recorder : eng::Behaviour,
                  eng::IPointerDownHandler,
                  eng::IPointerUpHandler,
                  eng::IPointerClickHandler,
                  eng::IBeginDragHandler,
                  eng::IDragHandler,
                  eng::IEndDragHandler {
    std::vector<std::string> log;
    void OnPointerDown(eng::PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(eng::PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(eng::PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(eng::PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(eng::PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(eng::PointerEventData&) override { log.push_back("end"); }
};

TEST(Button, ClickFiresOnReleaseOverTheSameButtonOnly) {
    uitest::UiWorld u;
    int clicks = 0;
    auto* b = u.MakeButton("Start", nullptr, {0, 0}, {200, 100}, &clicks);
    u.input().TouchDown(1, u.Screen({0, 0}));
    u.w.Step();
    EXPECT_EQ(clicks, 0);                      // not on the press
    u.input().TouchMove(1, u.Screen({6, 0}));  // a wobble within the threshold
    u.input().TouchUp(1, u.Screen({6, 0}));
    u.w.Step();
    EXPECT_EQ(clicks, 1);

    // Both ends lie on the button, which spans -100 to 100, but a path of 160 goes beyond the
    // threshold and counts as a drag, not a click.
    u.Drag(u.Screen({-80, 0}), u.Screen({80, 0}), 4);  // dragged across, released inside
    EXPECT_EQ(clicks, 1);
    u.Drag(u.Screen({0, 0}), u.Screen({400, 0}), 1);  // released outside
    EXPECT_EQ(clicks, 1);

    // A disabled button ignores the tap and shows its disabled colour.
    b->interactable = false;
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->targetGraphic->tint, b->disabledColor);
}

TEST(Button, PressShrinksTheButtonBrieflyAndTintsIt) {
    uitest::UiWorld u;
    auto* b = u.MakeButton("Start", nullptr, {0, 0}, {200, 100}, nullptr);
    auto& rt = b->rectTransform();
    u.input().TouchDown(1, u.Screen({0, 0}));
    // Ten frames give the shrinking time to finish, so the scale can be compared with pressScale
    // exactly.
    u.w.RunFrames(10);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_FLOAT_EQ(rt.feedbackScale, b->pressScale);
    EXPECT_EQ(b->targetGraphic->tint, b->pressedColor);
    EXPECT_NEAR(rt.ScreenRect().w, 180, 0.01f);  // drawn and hit smaller while held
    u.input().TouchUp(1);
    u.w.RunFrames(10);
    EXPECT_FLOAT_EQ(rt.feedbackScale, 1);
    // The press effect lives in feedbackScale, apart from localScale, so it cannot clash with code
    // that scales the node.
    EXPECT_EQ(b->node().localScale, eng::Vec3::One());  // the node's own scale is untouched
}

TEST(PointerEvents, CustomHandlersHearPressClickAndDragOnTheirElement) {
    uitest::UiWorld u;
    eng::Node* card = u.Element("Card", nullptr, {0, 0}, {300, 300});
    card->AddComponent<eng::Image>();
    auto* rec = card->AddComponent<Recorder>();
    eng::Node* icon = u.Element("Icon", card, {0, 0}, {50, 50});
    icon->AddComponent<eng::Image>();  // no handlers: events go up to the card

    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));
    rec->log.clear();
    u.Drag(u.Screen({0, 0}), u.Screen({100, 0}), 2);
    // The first move past the threshold delivers both begin and drag, and the second move one more
    // drag. On release up comes before end, and no click follows a drag.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

// The two flags differ in what happens to the touch. Without blocksRaycasts it passes through to
// the button below. Without interactable the popup's button still absorbs it, so neither counter
// moves.
TEST(CanvasGroup, GroupsStopRaycastsAndInteraction) {
    uitest::UiWorld u;
    int under = 0, over = 0;
    u.MakeButton("Under", nullptr, {0, 0}, {400, 400}, &under);
    eng::Node* popup = u.Element("Popup", nullptr, {0, 0}, {600, 600});
    auto* group = popup->AddComponent<eng::CanvasGroup>();
    u.MakeButton("Ok", popup, {0, 0}, {100, 100}, &over);

    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(over, 1);
    group->blocksRaycasts = false;  // the popup is looked through
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    group->blocksRaycasts = true;
    group->interactable = false;  // still catches the touch, but nothing happens
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
}

TEST(Mask, MasksClipHitTestingAndDrawing) {
    uitest::UiWorld u;
    auto* view = u.Panel("View", nullptr, {0, 0}, {200, 200});
    // Hiding the mask's graphic takes it out of the draw list but leaves its clipping in force.
    view->node().AddComponent<eng::Mask>()->showMaskGraphic = false;
    int inside = 0, outside = 0;
    u.MakeButton("Inside", &view->node(), {0, 0}, {50, 50}, &inside);
    // The view reaches 100 up from its centre, so a button at 300 lies wholly outside and can be
    // neither hit nor drawn.
    u.MakeButton("Outside", &view->node(), {0, 300}, {50, 50}, &outside);  // scrolled out
    u.Tap(u.Screen({0, 300}));
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(u.ui().Raycast(u.Screen({0, 300})));
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(inside, 1);

    auto items = eng::BuildUiDrawList(u.w);
    ASSERT_EQ(items.size(), 1u);  // the mask's own graphic hidden, the outside button clipped
    EXPECT_EQ(items[0].node->name, "Inside");
    EXPECT_TRUE(items[0].clipped);
    // The clip is the view's rectangle in screen pixels: a 200 square centred at {960, 540} starts
    // at {860, 440}.
    EXPECT_EQ(items[0].clip, (eng::Rect{860, 440, 200, 200}));
}

TEST(Canvas, SortingDecidesWhatIsOnTop) {
    uitest::UiWorld u;
    int low = 0, high = 0;
    eng::Node* bar = u.Element("GoldBar", nullptr, {0, 0}, {300, 100});
    u.MakeButton("Gold", bar, {0, 0}, {300, 100}, &low);
    u.MakeButton("Screen", nullptr, {0, 0}, {1920, 1080}, &high);  // a later sibling covers it
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    auto* lift = bar->AddComponent<eng::Canvas>();  // its own drawing order lifts it above
    lift->overrideSorting = true;
    lift->sortingOrder = 5;
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(low, 1);
    auto items = eng::BuildUiDrawList(u.w);
    ASSERT_EQ(items.size(), 2u);
    // The list runs from back to front, so its last item is the one on top, matching what the tap
    // just hit.
    EXPECT_EQ(items.back().node->name, "Gold");
    EXPECT_EQ(items.back().sortingOrder, 5);
    // With the override off, the nested canvas falls back to sibling order even though its
    // sortingOrder is still 5, and the later sibling covers it again.
    lift->overrideSorting = false;
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(high, 2);

    // A second root canvas with a higher order is above the first.
    eng::Node* top = u.w.CreateNode("Overlay");
    top->AddComponent<eng::Canvas>()->sortingOrder = 10;
    int overlay = 0;
    u.MakeButton("Veil", top, {0, 0}, {100, 100}, &overlay);
    u.Tap(u.Screen({0, 0}));
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(high, 2);
}

}  // namespace

namespace {

// A zero-width panel must not be hit even at its own centre. The second half covers a button that
// is destroyed between press and release: the release finds its target gone and must end quietly
// without a click.
TEST(UiSystem, EmptyOrVanishingElementsCatchNothing) {
    uitest::UiWorld u;
    u.Panel("Collapsed", nullptr, {0, 0}, {0, 100});  // a bar at zero fill width
    EXPECT_FALSE(u.ui().Raycast(u.Screen({0, 0})));
    EXPECT_FALSE(u.ui().Raycast(u.Screen({500, 300})));
    int clicks = 0;
    auto* b = u.MakeButton("Gone", nullptr, {0, 0}, {100, 100}, &clicks);
    u.input().TouchDown(1, u.Screen({0, 0}));
    u.w.Step();
    u.w.Destroy(&b->node());  // destroyed while pressed
    u.w.Step();
    u.input().TouchUp(1);
    u.w.Step();
    EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

// A cancel still delivers up and end, so a handler that saw begin can put its state back. No click
// is sent, and the finger no longer counts as down.
TEST(PointerEvents, ACanceledTouchEndsItsDragWithoutAClick) {
    uitest::UiWorld u;
    eng::Node* card = u.Element("Card", nullptr, {0, 0}, {300, 300});
    card->AddComponent<eng::Image>();
    auto* rec = card->AddComponent<Recorder>();
    u.Drag(u.Screen({0, 0}), u.Screen({50, 0}), 1, 1, false);
    u.input().TouchCancel(1);
    u.w.Step();
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_FALSE(u.input().IsFingerDown(1));
}

}  // namespace
