/*
 * Builds small Worlds, asks BuildDrawList for the items to paint, and checks which renderers get
 * in, in what order and with what data. Renderers come from AddSprite, from the component registry
 * or from prefab JSON, and Names turns a list into strings so that one vector comparison covers
 * both content and order. Layer places are kept in the SortingLayers table of the World under
 * test, so a test that changes them does not affect the others.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SceneComponents.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/World.h"

namespace {

// Adds one more renderer on each call, even to a node that already has one.
eng::SpriteRenderer* AddSprite(eng::Node* n, std::string sprite, std::string layer, int order) {
    auto* s = n->AddComponent<eng::SpriteRenderer>();
    s->sprite = std::move(sprite);
    s->sortingLayerName = std::move(layer);
    s->sortingOrder = order;
    return s;
}

// An item without a sprite is read as a text, so its text pointer must be set; list order is kept.
std::vector<std::string> Names(const std::vector<eng::DrawItem>& list) {
    std::vector<std::string> out;
    for (auto& d : list) out.push_back(d.sprite ? d.sprite->sprite : d.text->text);
    return out;
}

TEST(DrawList, SortsByLayerThenOrderThenTreeOrder) {
    eng::World w({.echoLog = false});
    auto& layers = eng::SortingLayers::Of(w);
    // Default already holds place 0, so the first added layer gets 1.
    EXPECT_EQ(layers.Add("Back"), 1);
    EXPECT_EQ(layers.Add("Front"), 2);
    EXPECT_EQ(layers.Add("Back"), 1);  // adding again keeps the place

    auto* a = w.CreateNode("a");
    auto* b = w.CreateNode("b");
    auto* a1 = w.CreateNode("a1", a);
    AddSprite(b, "front0", "Front", 0);
    AddSprite(a, "back5", "Back", 5);
    AddSprite(a1, "back5_child", "Back", 5);  // same key, later in the tree
    AddSprite(b, "back5_b", "Back", 5);       // b comes after a's whole subtree
    AddSprite(a, "default9", "Default", 9);
    AddSprite(a1, "unknownLayer", "NoSuchLayer", 10);  // sorts as Default
    AddSprite(b, "back-3", "Back", -3);
    auto* text = b->AddComponent<eng::WorldText>();
    text->text = "label";
    text->sortingLayerName = "Front";
    text->sortingOrder = -1;

    // Places are Default 0, Back 1, Front 2. In Back, -3 comes before the three 5s, and those tie,
    // so the tree decides: a, then its child a1, then b. In Front, -1 puts the label ahead of
    // front0, so texts and sprites share one order.
    std::vector<std::string> want = {"default9",    "unknownLayer", "back-3", "back5",
                                     "back5_child", "back5_b",      "label",  "front0"};
    EXPECT_EQ(Names(eng::BuildDrawList(w)), want);

    // A new order takes effect at once; "Default" is kept even when left out.
    layers.Set({"Front", "Back"});
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Default", "Front", "Back"}));
    // Front now has place 1 and Back 2, so the two groups change places while the order inside
    // each stays. The renderers are untouched: they name their layer and do not hold its place.
    want = {"default9", "unknownLayer", "label",       "front0",
            "back-3",   "back5",        "back5_child", "back5_b"};
    EXPECT_EQ(Names(eng::BuildDrawList(w)), want);
}

TEST(DrawList, SkipsInactiveDisabledAndEmptyAndCarriesWorldTransform) {
    eng::World w({.echoLog = false});
    auto* parent = w.CreateNode("parent");
    parent->localPosition = {10, 0, 0};
    parent->localScale = {2, 2, 1};
    auto* child = w.CreateNode("child", parent);
    child->localPosition = {1, 1, 0};
    auto* shown = AddSprite(child, "shown", "Default", 0);
    shown->color = {1, 0, 0, 0.5f};
    AddSprite(child, "", "Default", 0);  // no sprite: nothing to draw
    // It shares a node with the sprite that is shown, so the filter has to work per renderer.
    AddSprite(child, "disabled", "Default", 0)->SetEnabled(false);
    auto* hidden = w.CreateNode("hidden");
    AddSprite(w.CreateNode("under_hidden", hidden), "under_hidden", "Default", 0);
    hidden->SetActive(false);

    auto list = eng::BuildDrawList(w);
    ASSERT_EQ(Names(list), std::vector<std::string>{"shown"});
    EXPECT_EQ(list[0].color, (eng::Color{1, 0, 0, 0.5f}));
    // The child's (1, 1) is doubled by the parent's scale to (2, 2), then moved by (10, 0) to (12,
    // 2).
    eng::Vec2 origin = list[0].transform.Apply({0, 0});
    EXPECT_FLOAT_EQ(origin.x, 12);
    EXPECT_FLOAT_EQ(origin.y, 2);
    EXPECT_FLOAT_EQ(list[0].transform.Scale().x, 2);
}

TEST(DrawList, PrefabFieldsLoadThroughTheRegistryAndToleratesBadTypes) {
    eng::World w({.echoLog = false});
    // Create looks a type up by its name, so registration has to come first.
    eng::RegisterSceneComponents(w.components());
    auto c = w.components().Create("SpriteRenderer");
    ASSERT_TRUE(c);
    c->Load(nlohmann::json::parse(R"({"sprite": "luzao_1", "color": "#FF000080", "flipX": true,
        "sortingLayerName": "Top", "sortingOrder": 500, "drawMode": "Sliced", "size": [3, 2],
        "enabled": false, "flipY": "yes"})"));
    auto* s = dynamic_cast<eng::SpriteRenderer*>(c.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sprite, "luzao_1");
    EXPECT_FLOAT_EQ(s->color.r, 1);
    // The last two hex digits are alpha: 80 hex is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(s->color.a, 128 / 255.0f, 1e-3);
    EXPECT_TRUE(s->flipX);
    EXPECT_FALSE(s->flipY);  // a string is not a flag: the field keeps its value
    EXPECT_EQ(s->sortingLayerName, "Top");
    EXPECT_EQ(s->sortingOrder, 500);
    EXPECT_EQ(s->drawMode, eng::SpriteDrawMode::Sliced);
    EXPECT_EQ(s->size, (eng::Vec2{3, 2}));
    EXPECT_FALSE(s->enabled());
    for (const char* name : {"WorldText", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"})
        EXPECT_TRUE(w.components().Has(name)) << name;
}

// What a prefab marks static (a node with all under it, or one renderer) reaches the draw list,
// the front end's cue that those pixels may be kept between frames.
TEST(DrawList, StaticMarksFromPrefabsReachTheItems) {
    eng::World w({.echoLog = false});
    eng::RegisterSceneComponents(w.components());
    ASSERT_TRUE(eng::InstantiateJson(w, R"({"name": "Room", "children": [
        {"name": "Floor", "static": true, "children": [
            {"name": "Tile", "components": [{"type": "SpriteRenderer", "sprite": "tile"}]}]},
        {"name": "Stove", "components": [
            {"type": "SpriteRenderer", "sprite": "stove", "static": true, "sortingOrder": 1}],
         "children": [{"name": "Pan", "components": [
            {"type": "SpriteRenderer", "sprite": "pan", "sortingOrder": 2}]}]},
        {"name": "Label", "components": [{"type": "WorldText", "text": "hi", "sortingOrder": 3}]}
    ]})"));
    std::vector<std::string> statics, moving;
    for (const eng::DrawItem& d : eng::BuildDrawList(w))
        (d.isStatic ? statics : moving).push_back(d.sprite ? d.sprite->sprite : d.text->text);
    // Tile takes the mark from its parent node Floor, while Stove's mark sits on the renderer
    // alone and so does not reach the child node Pan.
    EXPECT_EQ(statics, (std::vector<std::string>{"tile", "stove"}));
    EXPECT_EQ(moving, (std::vector<std::string>{"pan", "hi"}));
}

}  // namespace
