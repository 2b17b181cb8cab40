/*
 * Parks one food from the cook's hands on a tray and gives it back on a later tap. Click sends the
 * cook over, and on arrival PlaceTableCtrl picks the direction from state: Place means a food lies
 * here and goes to the hands, None means a held food comes down. state and currentFoods describe
 * the same fact, so each transfer changes both, and only after its checks have passed.
 */
#include "game/stations/PlaceTable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/ChildRef.h"
#include "game/foods/FoodsBase.h"

namespace ct {

void PlaceTable::Load(const nlohmann::json& f) {
    CraftingTableBase::Load(f);
    eng::json_fields::Read(f, "spawn", spawnPath);
    eng::json_fields::Read(f, "spritePath", spritePath);
}

void PlaceTable::Awake() {
    CraftingTableBase::Awake();
    if (!spawn) spawn = ChildAt(node(), spawnPath);
    if (!sprite) sprite = ComponentAt<eng::SpriteRenderer>(node(), spritePath);
}

void PlaceTable::Init() {
    CraftingTableBase::Init();
    LoadData();
    ApplyLevelSprite();
    state = CraftingState::None;
}

void PlaceTable::Click(PlayerController* p, Action, Action noviceCallBack) {
    if (!IsClickAllowed()) return;
    player = p;
    CheckmarksShow(checkmarks.get(), true);
    // The transfer and the tutorial callback wait for the cook's arrival. The callback runs even
    // when nothing changed hands.
    MoveHere(p, [this, noviceCallBack] {
        CheckmarksShow(checkmarks.get(), false);
        PlaceTableCtrl();
        if (noviceCallBack) noviceCallBack();
    });
}

void PlaceTable::PlaceTableCtrl() {
    if (state == CraftingState::Place)
        PickUpFood();
    else if (state == CraftingState::None)
        PutDown();
}

void PlaceTable::PickUpFood() {
    PlayerController* p = player.get();
    FoodsBase* food = currentFoods.get();
    // If the hands can't take the food, it stays with state still Place, so a later tap can try
    // again.
    if (!p || !p->hands || !p->IsPickUpFood() || !food) return;
    p->hands->PickUpFoods(food);
    currentFoods = nullptr;
    state = CraftingState::None;
}

void PlaceTable::PutDown() {
    PlayerController* p = player.get();
    if (!p || !p->hands || p->hands->HeldCount() < 1) return;
    FoodsBase* food = p->hands->PlaceTablePutDown();
    // The hands may hold something and still give nothing; the tray then stays empty and in None.
    if (!food) return;
    eng::Node* at = spawn.get();
    food->node().SetParent(at ? at : &node(), false);
    bool raised = food->Id() == FoodId::Patty || food->Id() == FoodId::Sausage;
    food->node().localPosition = {0, raised ? 0.333f : 0.0f, 0};
    eng::SpriteRenderer* tray = sprite.get();
    std::string sortingName = tray ? tray->sortingLayerName : "SceneTable";
    int order = tray ? tray->sortingOrder : 0;
    // One above the tray: a tray at order 5 puts the food at 6, and without a tray picture it gets
    // order 1 on SceneTable.
    food->SetLayer(sortingName, order + 1);
    // Above the tray's own order too: at the same order the pictures of the middle table that
    // come later in the scene would cover the parked food.
    food->SetSortingLayerName(sortingName, order + 1);
    currentFoods = food;
    state = CraftingState::Place;
}

void PlaceTable::ResetCraftingTable() {
    // A parked food has left the hands, so the tray has to destroy it on reset.
    if (FoodsBase* food = currentFoods.get()) world().Destroy(&food->node());
    currentFoods = nullptr;
    CraftingTableBase::ResetCraftingTable();
}

void PlaceTable::CloseCheckmarks() {
    CheckmarksShow(checkmarks.get(), false);
}

std::vector<const FoodsBase*> PlaceTable::HeldFoods() const {
    if (const FoodsBase* food = currentFoods.get()) return {food};
    return {};
}

}  // namespace ct
