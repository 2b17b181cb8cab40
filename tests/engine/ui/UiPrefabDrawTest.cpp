/*
 * Follows interface data from JSON to components to draw items. Build turns a JSON tree into
 * nodes, after which the prefab tests check the loaded fields and click a loaded button. The draw
 * list tests set components up in code and compare the resulting items, their screen rectangles
 * and their order. The last test checks the geometry a renderer needs for partly filled images:
 * outlines in a unit square, and the mapping from that square to an item's corners on screen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiClick.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDrawList.h"

namespace {

using nlohmann::json;

// Builds nodes the way the prefab loader does: components by class name, fields, then Awake.
eng::Node* Build(eng::World& w, const json& tree, eng::Node* parent) {
    // Name, components and children may each be left out of the JSON; the defaults give an empty
    // name and empty lists.
    eng::Node* n = w.CreateNode(tree.value("name", ""), parent);
    for (auto& c : tree.value("components", json::array())) {
        auto comp = w.components().Create(c["type"].get<std::string>());
        EXPECT_TRUE(comp) << c["type"];
        // EXPECT_TRUE records the failure but does not stop, so an unknown class is skipped here
        // before it is dereferenced, and the rest of the tree still gets built.
        if (!comp) continue;
        // Fields are loaded before the component joins the node, so it is never attached with its
        // defaults still in place of the prefab's values.
        comp->Load(c);
        n->AddComponentShared(comp);
    }
    for (auto& ch : tree.value("children", json::array())) Build(w, ch, n);
    return n;
}

TEST(UiPrefab, EveryComponentLoadsItsFieldsByClassName) {
    eng::World w({.echoLog = false});
    // Build creates components by class name, so the names have to be registered before it runs.
    eng::RegisterUiComponents(w.components());
    json tree = json::parse(R"({
      "name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2},
                     {"type": "CanvasScaler", "referenceResolution": [2560, 1440], "matchWidthOrHeight": 1}],
      "children": [
        {"name": "Bar", "components": [
           {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "sizeDelta": [0, 200], "anchoredPosition": [0, -10]},
           {"type": "Image", "sprite": "jinbi", "color": "#FF000080"},
           {"type": "CanvasGroup", "alpha": 0.5},
           {"type": "HorizontalLayoutGroup", "spacing": 8, "padding": {"left": 4}, "childAlignment": "MiddleCenter"}],
         "children": [
           {"name": "Timer", "components": [
              {"type": "RectTransform", "size": [100, 100]},
              {"type": "Image", "sprite": "dial", "imageType": "Filled", "fillMethod": "Radial360",
               "fillOrigin": 2, "fillClockwise": false, "fillAmount": 0.25}]},
           {"name": "Start", "components": [
              {"type": "RectTransform", "size": [300, 120]}, {"type": "Image"},
              {"type": "Button", "interactable": true, "pressScale": 0.8}],
            "children": [{"name": "Label", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              {"type": "Text", "text": "开始", "fontSize": 48, "alignment": "MiddleCenter", "color": "#FFFFFF"}]}]}]},
        {"name": "List", "components": [
           {"type": "RectTransform", "size": [400, 400], "anchoredPosition": [0, -200]},
           {"type": "Image"}, {"type": "RectMask2D"},
           {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": "Clamped"}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform", "size": [400, 900]}]}]},
        {"name": "Tabs", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup"}],
         "children": [{"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image"},
                      {"type": "Toggle", "isOn": true, "group": "Tabs"}]}]}
      ]})");
    // The ScrollRect names "Content", a child that Build creates only after its parent's
    // components. Holding Awake back until the whole tree stands lets such references be looked up
    // whatever the order of the nodes.
    w.BeginDeferAwake();
    eng::Node* canvasNode = Build(w, tree, nullptr);
    w.EndDeferAwake(canvasNode);

    auto* canvas = canvasNode->GetComponent<eng::Canvas>();
    EXPECT_EQ(canvas->sortingOrder, 2);
    // 1080 screen pixels over a reference height of 1440 give 0.75. The canvas is then 1440 units
    // high with its top at 720, and the bar hangs 10 below that.
    EXPECT_NEAR(canvas->ScaleFactor(), 0.75f, 1e-4f);
    auto* bar = eng::RectOf(w.Find("Canvas/Bar"));
    EXPECT_EQ(bar->anchorMax, (eng::Vec2{1, 1}));
    EXPECT_EQ(bar->anchoredPosition(), (eng::Vec2{0, -10}));
    EXPECT_NEAR(bar->CanvasRect().yMax(), 720 - 10, 0.01f);
    auto* barImage = w.Find("Canvas/Bar")->GetComponent<eng::Image>();
    EXPECT_EQ(barImage->sprite, "jinbi");
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(barImage->color.a, 128 / 255.0f, 1e-4f);
    auto* timer = w.Find("Canvas/Bar/Timer")->GetComponent<eng::Image>();
    EXPECT_EQ(timer->type, eng::ImageType::Filled);
    EXPECT_EQ(timer->fillOrigin, 2);
    EXPECT_FALSE(timer->fillClockwise);
    auto* layout = w.Find("Canvas/Bar")->GetComponent<eng::HorizontalLayoutGroup>();
    EXPECT_EQ(layout->padding.left, 4);
    EXPECT_EQ(layout->childAlignment, eng::TextAnchor::MiddleCenter);
    auto* label = w.Find("Canvas/Bar/Start/Label")->GetComponent<eng::Text>();
    EXPECT_EQ(label->text, "开始");
    EXPECT_EQ(label->alignment, eng::TextAnchor::MiddleCenter);
    auto* scroll = w.Find("Canvas/List")->GetComponent<eng::ScrollRect>();
    // The prefab holds just a name; this compares the pointer it was resolved to with the node's
    // own transform.
    EXPECT_EQ(scroll->content.get(), eng::RectOf(w.Find("Canvas/List/Content")));
    EXPECT_EQ(scroll->movementType, eng::MovementType::Clamped);
    auto* toggle = w.Find("Canvas/Tabs/A")->GetComponent<eng::Toggle>();
    EXPECT_EQ(toggle->group(), w.Find("Canvas/Tabs")->GetComponent<eng::ToggleGroup>());
    EXPECT_TRUE(toggle->isOn());

    int clicks = 0;
    w.Find("Canvas/Bar/Start")->GetComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
    w.Step();  // the layout places the bar's children
    ASSERT_TRUE(eng::ClickUi(w, "Canvas/Bar/Start"))
        << eng::CanClickUi(w, "Canvas/Bar/Start").reason;
    w.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(UiPrefab, BadValuesKeepDefaultsAndSayWhy) {
    eng::World w({.echoLog = false});
    eng::Node* n = w.CreateNode("x");
    auto* img = n->AddComponent<eng::Image>();
    // In the prefab above "type" is the component's class and the image type goes under
    // "imageType". Here Load gets bare fields, and "type" is read as the image type, as the logged
    // "Wobbly" shows.
    img->Load(json::parse(R"({"color": "red", "type": "Wobbly", "fillAmount": "full"})"));
    EXPECT_EQ(img->color, eng::Color::White());
    EXPECT_EQ(img->type, eng::ImageType::Simple);
    // Text in a number field must neither throw nor count as 0; the amount stays at 1, a full
    // image.
    EXPECT_EQ(img->fillAmount, 1);
    EXPECT_TRUE(w.Logs().Contains("bad colour"));
    EXPECT_TRUE(w.Logs().Contains("Wobbly"));
}

TEST(UiDrawList, ItemsCarryWhatTheFrontEndNeeds) {
    uitest::UiWorld u;
    eng::Node* hud = u.Element("HUD", nullptr, {0, 0}, {1920, 1080});
    hud->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
    auto* dial = u.Panel("Dial", hud, {100, 0}, {100, 100});
    dial->sprite = "timer";
    dial->type = eng::ImageType::Filled;
    dial->fillAmount = 0.3f;
    dial->color = {1, 0, 0, 0.8f};
    auto* logo = u.Panel("Logo", hud, {-300, 0}, {200, 100});
    logo->sprite = "logo";
    logo->preserveAspect = true;
    // Gives a size for "logo" alone. An empty optional means the size is unknown, which is the
    // answer for "timer".
    eng::SetSpriteSizeSource(u.w, [](const std::string& s) -> std::optional<eng::Vec2> {
        if (s == "logo") return eng::Vec2{50, 50};
        return std::nullopt;
    });
    eng::Node* tn = u.Element("Gold", hud, {0, 300}, {400, 60});
    auto* text = tn->AddComponent<eng::Text>();
    text->text = "1200";
    text->fontSize = 40;
    text->alignment = eng::TextAnchor::MiddleRight;
    auto* empty = u.Panel("Empty", hud, {0, -300}, {10, 10});
    empty->type = eng::ImageType::Filled;
    empty->fillAmount = 0;  // nothing to draw

    auto items = eng::BuildUiDrawList(u.w);
    // Three items from five elements: HUD has no graphic of its own, and Empty is left out because
    // its fill amount is 0.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].sprite, "timer");
    EXPECT_EQ(items[0].fillAmount, 0.3f);
    EXPECT_NEAR(items[0].color.a, 0.4f, 1e-5f);  // 0.8 times the group's 0.5
    // The centre is 960 + 100 across and 540 up, and half of 100 comes off both: 1010 and 490.
    EXPECT_EQ(items[0].screenRect, (eng::Rect{1010, 490, 100, 100}));
    // The 50 x 50 sprite is scaled to the largest square that fits in 200 x 100 and centred there,
    // so x is 960 - 300 - 50 = 610.
    EXPECT_EQ(items[1].screenRect,
              (eng::Rect{610, 490, 100, 100}));  // square sprite in a wide rect
    EXPECT_EQ(items[2].kind, eng::UiDrawItem::Kind::Text);
    EXPECT_EQ(items[2].lines, (std::vector<std::string>{"1200"}));
    EXPECT_EQ(items[2].fontSize, 40);
    EXPECT_EQ(items[2].alignment, eng::TextAnchor::MiddleRight);
    // Order counts from 0 over the items drawn, following the order in which the elements were
    // added.
    EXPECT_EQ(items[2].order, 2);
}

}  // namespace

namespace {

// ASSERT_EQ leaves this helper when the counts differ, so the loop cannot index past the shorter
// list; the calling test still goes on. Points are compared by position, so a right outline with
// another starting point fails.
void ExpectPoints(const std::vector<eng::Vec2>& got, const std::vector<eng::Vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4f) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4f) << i;
    }
}

TEST(UiDrawList, FillOutlinesCoverTheFilledPart) {
    using eng::FillMethod;
    // Outlines lie in a unit square with (0, 0) at the lower left. Horizontal from origin 0 grows
    // from the left edge, and vertical from origin 1 comes down from the top, so 0.25 covers y
    // from 0.75 to 1. Radial outlines begin with the centre, then the starting point, the corners
    // passed and the end point.
    ExpectPoints(eng::FillOutline(FillMethod::Horizontal, 0, true, 0.3f),
                 {{0, 0}, {0, 1}, {0.3f, 1}, {0.3f, 0}});
    ExpectPoints(eng::FillOutline(FillMethod::Vertical, 1, true, 0.25f),
                 {{0, 0.75f}, {0, 1}, {1, 1}, {1, 0.75f}});
    // A quarter from the top, clockwise: the upper right quadrant.
    ExpectPoints(eng::FillOutline(FillMethod::Radial360, 2, true, 0.25f),
                 {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
    // An eighth from the bottom, counter-clockwise: up to the lower right corner.
    ExpectPoints(eng::FillOutline(FillMethod::Radial360, 0, false, 0.125f),
                 {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}});
    // Full circle from the right: every corner, back to the start.
    auto full = eng::FillOutline(FillMethod::Radial360, 1, true, 1);
    // The centre, the start, four corners and the start again make 7 points; the repeated point at
    // (1, 0.5) closes the circle.
    EXPECT_EQ(full.size(), 7u);
    EXPECT_NEAR(full.back().x, 1, 1e-4f);
    EXPECT_NEAR(full.back().y, 0.5f, 1e-4f);
    // A fill of 0 gives no points at all, not a flat shape, so callers have to accept an empty
    // outline.
    EXPECT_TRUE(eng::FillOutline(FillMethod::Radial360, 0, true, 0).empty());

    eng::UiDrawItem item;
    // Corners run from lower left to upper left, upper right and lower right. Unit x goes from
    // corner 0 to 3 and unit y from 0 to 1, so (0.5, 0.25) is 100 + 200 across and 100 + 50 up.
    item.corners[0] = {100, 100};
    item.corners[1] = {100, 300};
    item.corners[2] = {500, 300};
    item.corners[3] = {500, 100};
    EXPECT_EQ(eng::UnitToScreen(item, {0.5f, 0.25f}), (eng::Vec2{300, 150}));
}

}  // namespace
