/*
 * Checks how a layered dish picture is put together from JSON layouts and how an order slot shows
 * a food. The picture tests build a node tree with one sprite renderer per layer, let the
 * component read a layout, and then look at positions, picture names and draw order. A layout
 * reaches the component as the name of a registered text, as JSON written in place, or through a
 * prefab. The slot tests follow one slot from its first food through a change of id to being
 * cleared.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/TextAssets.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/FoodsSpriteCtrl.h"
#include "game/stations/KitchenFixture.h"

namespace {

using ct::FoodSpriteType;

// Builds the dish, its Canvas and the layer nodes by hand, so each test can choose the food type,
// the layers and the number of layouts without a prefab.
class LayeredPicture : public ct::test::KitchenTest {
  protected:
    // A picture with these layers; layout k places every layer at x = k, y = 100 * layer index.
    ct::FoodsSpriteCtrl* Picture(FoodSpriteType type, std::vector<std::string> layers,
                                 int layouts = 4) {
        eng::Node* n = world.CreateNode("dish");
        eng::Node* canvas = world.CreateNode("Canvas", n);
        for (const auto& l : layers)
            world.CreateNode(l, canvas)->AddComponent<eng::SpriteRenderer>();
        auto* fs = n->AddComponent<ct::FoodsSpriteCtrl>();
        fs->foodType = type;
        // The coordinates identify their source: x tells which layout was read and y which layer.
        // They are in pixels, 100 to a unit, so layout 2 puts a layer at x = 200 / 100 = 2.
        for (int k = 0; k < layouts; ++k) {
            std::string skins;
            for (size_t i = 0; i < layers.size(); ++i)
                skins +=
                    (i ? "," : "") +
                    ("\"" + layers[i] + "\": {\"x\": " + std::to_string(k * 100) +
                     ", \"y\": " + std::to_string(i * 100) + ", \"width\": 10, \"height\": 10}");
            std::string text =
                R"({"size": {"width": 400, "height": 200}, "skins": {"default": {)" + skins + "}}}";
            world.Service<eng::TextAssets>().Register("layout" + std::to_string(k), text);
            // Only the name is stored here; the component has to fetch the text registered under
            // it.
            fs->scriptable.layerJson.push_back("layout" + std::to_string(k));
        }
        return fs;
    }
    static float X(ct::FoodsSpriteCtrl* fs, size_t i) {
        return fs->sprite[i]->node().localPosition.x;
    }
};

TEST_F(LayeredPicture, BurgerLayoutFollowsItsLayerCountOtherDishesUseTheFirst) {
    auto* burger = Picture(FoodSpriteType::Hamburger, {"a", "b", "c", "d", "e"});
    // The ids are split at the commas and kept in order. The canvas moves back by half the layout
    // size to centre the picture: 400 x 200 pixels give -2 and -1 units. Layer 3 has y = 300,
    // hence 3.
    burger->InitDataHelper("23,6,8");
    EXPECT_FLOAT_EQ(X(burger, 0), 2.0f);  // 5 layers: layout 2
    EXPECT_EQ(burger->compositeIdList, (std::vector<std::string>{"23", "6", "8"}));
    EXPECT_FLOAT_EQ(burger->canvas->localPosition.x, -2.0f);
    EXPECT_FLOAT_EQ(burger->canvas->localPosition.y, -1.0f);
    EXPECT_FLOAT_EQ(burger->sprite[3]->node().localPosition.y, 3.0f);

    // Five layers again, so only the food type can explain the different choice: layout 0, with x
    // at 0.
    auto* cake = Picture(FoodSpriteType::YuanCake, {"a", "b", "c", "d", "e"});
    cake->InitDataHelper("68,50");
    EXPECT_FLOAT_EQ(X(cake, 0), 0.0f);
}

TEST_F(LayeredPicture, LayerPictureFollowsTheLevelOfItsFood) {
    // Ties the layer name to food 23, whose level then picks the picture: level 3 gives the suffix
    // _3. Both entries must be in place before the picture is initialised.
    ct::DataManager::Instance().foodSpriteNameDic["roubing"] = 23;
    user->FoodsLv()[23] = 3;
    auto* fs = Picture(FoodSpriteType::HotDog, {"roubing", "shengcai"});
    fs->InitDataHelper("23,8");
    EXPECT_EQ(fs->sprite[0]->sprite, "roubing_3");
    EXPECT_EQ(fs->sprite[1]->sprite, "shengcai_1");  // not listed: food 1's level, 1 when absent
}

TEST_F(LayeredPicture, MissingLayoutEntryIsLoggedAndKeepsItsPicture) {
    // This node is added after the layouts were written, so none of them has an entry for it.
    auto* fs = Picture(FoodSpriteType::HotDog, {"a"});
    eng::Node* extra = world.CreateNode("extra", fs->canvas.get());
    auto* r = extra->AddComponent<eng::SpriteRenderer>();
    // A recognisable picture, to show that a layer without an entry is left alone and not blanked.
    // The layer before it must still be read as usual.
    r->sprite = "template_pic";
    fs->sprite.emplace_back(r);
    fs->ReadJosn();
    EXPECT_TRUE(world.Logs().Contains("预制编辑错误，未在Josn位置表中找到对应的组件"));
    EXPECT_EQ(r->sprite, "template_pic");
    EXPECT_EQ(fs->sprite[0]->sprite, "a_1");
}

TEST_F(LayeredPicture, BurgerWithTooFewLayersForAnyLayoutIsLoggedNotRead) {
    auto* fs = Picture(FoodSpriteType::Hamburger, {"a", "b"});
    // Four layouts are registered, yet two layers match none of them. The choice must be refused
    // before any layout is parsed, which the empty dic shows.
    fs->ReadJosn();
    EXPECT_TRUE(world.Logs().Contains("食物图层布局缺失"));
    EXPECT_TRUE(fs->dic.empty());
}

TEST_F(LayeredPicture, FirstLayerIsDrawnOnTop) {
    auto* fs = Picture(FoodSpriteType::Hamburger, {"top", "mid", "bottom"});
    // The order is the base plus the layer count minus the index: 500 + 3 - 0 = 503 for the first
    // and 501 for the last. Higher orders are drawn over lower ones, and every layer stays above
    // the base.
    fs->SetSortingLayerName("SceneTable", 500);
    EXPECT_EQ(fs->sprite[0]->sortingOrder, 503);
    EXPECT_EQ(fs->sprite[1]->sortingOrder, 502);
    EXPECT_EQ(fs->sprite[2]->sortingOrder, 501);
    EXPECT_EQ(fs->sprite[2]->sortingLayerName, "SceneTable");
}

TEST_F(LayeredPicture, LayoutMayBeWrittenInline) {
    // With no layouts registered, the entry set below can only be read as JSON itself, not as a
    // name. Its layer has no width or height, and x = 50 becomes half a unit.
    auto* fs = Picture(FoodSpriteType::MilkyTea, {"a"}, 0);
    fs->scriptable.layerJson = {
        R"({"size": {"width": 0, "height": 0}, "skins": {"default": {"a": {"x": 50, "y": 0}}}})"};
    fs->ReadJosn();
    EXPECT_FLOAT_EQ(X(fs, 0), 0.5f);
}

// Every dish made from a prefab reads its inline layouts again; the text each gives must be the
// layout's own even when the prefab is registered anew with another layout, including one that
// differs only in how a number is written (400 and 400.0 read alike but are not the same text).
TEST_F(LayeredPicture, InlineLayoutsOfAPrefabReadAsTheyAreNow) {
    // The width is passed as text so that its spelling reaches the JSON unchanged; a number would
    // lose the difference between 400 and 400.0.
    auto prefab = [](const std::string& width, int x) {
        return R"({"name": "dish", "components": [{"type": "FoodsSpriteCtrl", "foodType": 2,
            "layerJson": [{"size": {"width": )" +
               width + R"(, "height": 200}, "skins": {"default": {"a": {"x": )" +
               std::to_string(x) + R"(, "y": 0}}}}]}],
            "children": [{"name": "Canvas", "children": [
                {"name": "a", "components": [{"type": "SpriteRenderer"}]}]}]})";
    };
    auto& lib = world.Service<eng::PrefabLibrary>();
    auto make = [&] {
        eng::Node* n = lib.Instantiate(world, "test/dish");
        auto* fs = n ? n->GetComponent<ct::FoodsSpriteCtrl>() : nullptr;
        // A failed instantiation comes back as null and is caught by the assertion in the loop.
        if (fs) fs->ReadJosn();
        return fs;
    };
    struct Case {
        std::string width;
        int x;
    };
    // Neighbouring cases differ in one thing at a time: nothing, then x, then the spelling of the
    // width. The last two differ only in the sign of zero, which compares equal as a number but is
    // written differently.
    for (const Case& c : {Case{"400", 100}, Case{"400", 100}, Case{"400", 300}, Case{"400.0", 300},
                          Case{"-0.0", 300}, Case{"0.0", 300}}) {
        ASSERT_TRUE(lib.Register("test/dish", prefab(c.width, c.x)));
        // The second dish comes from the same registration and must read exactly like the first,
        // so reading may not use up or alter the prefab's layout.
        for (int twice = 0; twice < 2; ++twice) {
            ct::FoodsSpriteCtrl* fs = make();
            ASSERT_NE(fs, nullptr);
            const nlohmann::json want = nlohmann::json::parse(prefab(c.width, c.x));
            ASSERT_EQ(fs->scriptable.layerJson.size(), 1u);
            // Compared as text against a fresh parse, because comparing JSON values would accept a
            // stale layout with an equal number.
            EXPECT_EQ(fs->scriptable.layerJson[0], want["components"][0]["layerJson"][0].dump())
                << c.width << " " << c.x;
            EXPECT_FLOAT_EQ(X(fs, 0), c.x / 100.0f);
        }
    }
}

using OrderSlot = ct::test::KitchenTest;

TEST_F(OrderSlot, ShowsTheOrderedFoodOnceScaledForCakesAndTea) {
    auto* slot = world.CreateNode("slot")->AddComponent<ct::FoodDemand>();
    slot->FoodDataInit(60);
    ASSERT_TRUE(slot->foodBase);
    EXPECT_EQ(slot->_currentFoodId, 60);
    EXPECT_FLOAT_EQ(slot->_spriteObj->localScale.x, 0.75f);
    EXPECT_EQ(slot->foodBase->layer, 1401);
    // Kept to prove that the next call leaves the same food object in place instead of building
    // another.
    ct::FoodsBase* shown = slot->foodBase.get();
    slot->SelectFoodType(40);  // already showing: only the id changes
    EXPECT_EQ(slot->_currentFoodId, 40);
    EXPECT_EQ(slot->foodBase.get(), shown);
    // Clearing resets the id to -1 and lets go of the food, so the slot no longer counts as
    // showing one.
    slot->ClearData();
    EXPECT_EQ(slot->_currentFoodId, -1);
    EXPECT_FALSE(slot->foodBase);

    // A new slot is used because an occupied one would keep its picture. Food 40 is shown at full
    // size, unlike food 60 at 0.75.
    auto* burgerSlot = world.CreateNode("slot2")->AddComponent<ct::FoodDemand>();
    burgerSlot->SelectFoodType(40);
    EXPECT_FLOAT_EQ(burgerSlot->_spriteObj->localScale.x, 1.0f);
}

}  // namespace
