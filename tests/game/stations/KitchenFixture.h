// A World with a kitchen in it for the station, food and hand tests: food and station
// tables, a player record, a playing level, the cook with both hands, and food templates.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/config/DataManager.h"
#include "game/foods/FoodTemplates.h"
#include "game/foods/FoodsBase.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/stations/CraftingTableBase.h"
#include "game/stations/KitchenComponents.h"
#include "game/stations/KitchenHooks.h"
#include "support/TempDir.h"

namespace ct::test {

// Foods of the tests: 6 bun, 8 lettuce, 9 cheese, 23 patty, 27 sausage, 30 uncooked base,
// 40 burger (6,23), 41 burger with lettuce (23,6,8), 44 hot dog (27,6), 45 burger with cheese
// (23,6,9), 50 cream, 60 round cake (68,50), 61 square cake (69,50), 68 / 69 cake bases,
// 70 filled base (30,6), 1 cola.
inline const char* kFoodTable = R"([
  {"id": 1, "priceAry": [10, 12, 14], "compositeId": "-1"},
  {"id": 6, "priceAry": [3, 4, 5], "compositeId": "-1"},
  {"id": 8, "priceAry": [2, 3], "compositeId": "-1"},
  {"id": 9, "priceAry": [4], "compositeId": "-1"},
  {"id": 23, "priceAry": [5, 7, 9], "compositeId": "-1"},
  {"id": 27, "priceAry": [6, 8], "compositeId": "-1"},
  {"id": 30, "priceAry": [1], "compositeId": "-1"},
  {"id": 40, "priceAry": [100, 200], "compositeId": "6,23"},
  {"id": 41, "priceAry": [100], "compositeId": "8,6,23"},
  {"id": 44, "priceAry": [100], "compositeId": "27,6"},
  {"id": 45, "priceAry": [100], "compositeId": "9,6,23"},
  {"id": 50, "priceAry": [2], "compositeId": "-1"},
  {"id": 60, "priceAry": [100], "compositeId": "68,50"},
  {"id": 61, "priceAry": [100], "compositeId": "69,50"},
  {"id": 68, "priceAry": [8, 9, 10], "compositeId": "-1"},
  {"id": 69, "priceAry": [8], "compositeId": "-1"},
  {"id": 70, "priceAry": [1], "compositeId": "30,6"}
])";

inline const char* kCraftingTable = R"([
  {"id": 1, "makeTimeAry": [8, 6, 4]},
  {"id": 6, "makeTimeAry": []},
  {"id": 7, "foodIdAry": [23]},
  {"id": 9, "foodIdAry": [6]},
  {"id": 20, "foodIdAry": [34]},
  {"id": 23, "foodIdAry": [50]},
  {"id": 24, "foodIdAry": []}
])";

struct FoodSpec {
    int id;
    const char* cls;
    int family;  // SyntheticFoods
    bool composite;
    int state;  // FoodState
};

// The templates the tests instantiate: raw cookables start raw and composite, dishes open.
inline const FoodSpec kTemplates[] = {
    {1, "DrinksFood", 0, false, 0}, {6, "FoodsBase", 0, false, 0}, {8, "FoodsBase", 0, false, 0},
    {9, "FoodsBase", 0, false, 0},  {23, "RawFoods", 0, true, 1},  {27, "RawFoods", 0, true, 1},
    {30, "FoodsBase", 0, true, 0},  {40, "FoodsBase", 1, true, 0}, {41, "FoodsBase", 1, true, 0},
    {44, "FoodsBase", 2, true, 0},  {45, "FoodsBase", 1, true, 0}, {50, "FoodsBase", 0, false, 0},
    {60, "FoodsBase", 4, true, 0},  {61, "FoodsBase", 3, true, 0}, {68, "RawFoods", 4, true, 1},
    {69, "RawFoods", 3, true, 1},   {70, "FoodsBase", 1, true, 0},
};

// A food template of the tests: its class with the fields the game reads, and a picture.
inline std::string TemplateJson(const FoodSpec& f) {
    return std::string(R"({"name": "food", "components": [{"type": ")") + f.cls + R"(", "id": )" +
           std::to_string(f.id) + R"(, "syntheticFoods": )" + std::to_string(f.family) +
           R"(, "isComposite": )" + (f.composite ? "true" : "false") + R"(, "foodState": )" +
           std::to_string(f.state) + (f.id == 68 || f.id == 69 ? R"(, "rawFoodType": 1)" : "") +
           R"(}], "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]})";
}

class KitchenTest : public ::testing::Test {
  protected:
    eng::World world{{.echoLog = false}};
    eng::test::TempDir dir;
    tbl_user* user = nullptr;
    SceneController* level = nullptr;
    PlayerController* cook = nullptr;
    PlayerHands* hands = nullptr;

    void SetUp() override {
        eng::RegisterEngineComponents(world.components());
        RegisterKitchenComponents(world.components());
        DataManager& dm = DataManager::Instance();
        ASSERT_TRUE(dm.ReadFoodJson(kFoodTable));
        ASSERT_TRUE(dm.ReadCraftingTableJson(kCraftingTable));
        SaveSettings s;
        s.persistentDataPath = dir.path();
        DB* db = DB::Create(s);
        ASSERT_NE(db, nullptr);
        db->user = std::make_unique<tbl_user>();
        user = db->user.get();
        for (const FoodSpec& f : kTemplates) RegisterTemplate(f);

        level = SceneController::Instance();
        level->SetGameState(EGameState::Playing, "test");
        level->_levelTime = 1e6f;  // the level never times out under a test
        cook = PlayerController::Instance();
        eng::Node* handsNode = world.CreateNode("hands", &cook->node());
        world.CreateNode("rightHand", handsNode);
        world.CreateNode("leftHand", handsNode);
        hands = handsNode->AddComponent<PlayerHands>();
        cook->hands = hands;
    }

    void RegisterTemplate(const FoodSpec& f) {
        ASSERT_TRUE(FoodPrefabs(world).Register(FoodTemplateName(f.id), TemplateJson(f))) << f.id;
    }

    // A new, initialised food in a given state, not held by anyone.
    FoodsBase* Make(int id, FoodState state) {
        FoodsBase* f = CreateFood(world, id, nullptr);
        EXPECT_NE(f, nullptr) << id;
        if (!f) return nullptr;
        f->InitData();
        f->foodState = state;
        if (state == FoodState::Cooked) f->isComposite = true;
        if (state == FoodState::Bad) f->isComposite = false;
        return f;
    }
    FoodsBase* Hold(int id, FoodState state = FoodState::Edible) {
        FoodsBase* f = Make(id, state);
        hands->PickUpFoods(f);
        return f;
    }
    // Orders shown in the guests' bubbles.
    std::vector<FoodsBase*> demands;
    void Order(std::vector<int> ids) {
        for (int id : ids) demands.push_back(Make(id, FoodState::Edible));
        ct::Kitchen(world).allFoodDemand = [this] { return demands; };
    }
    int HeldId(bool right) const {
        FoodsBase* f = (right ? hands->rightFood : hands->leftFood).get();
        return f ? f->Id() : 0;
    }
    std::vector<std::string>& Sounds() { return ct::Kitchen(world).playedSounds; }
    bool Heard(const std::string& sound) {
        return std::find(Sounds().begin(), Sounds().end(), sound) != Sounds().end();
    }

    // A station of that class with a tap mark and a food spot, unlocked and initialised.
    template <class T>
    T* Station(CraftingName name, int upgradeId, bool unlocked = true) {
        eng::Node* n = world.CreateNode(CraftingNameText(name));
        world.CreateNode("checkmarks", n)->SetActive(false);
        world.CreateNode("spawn", n);
        T* s = n->AddComponent<T>();
        s->id = upgradeId;
        s->craftingName = name;
        s->targetPoints = {{1, 0, 0}};
        user->CarftingUnlock()[static_cast<int>(name)] = unlocked;
        s->Init();
        return s;
    }
    void Tap(CraftingTableBase* s, Action novice = nullptr) {
        s->Click(cook, nullptr, std::move(novice));
    }
};

}  // namespace ct::test
