/*
 * Turns a dish the cook puts down into the recipe with this table's topping. Click leads through
 * CuttingPlate to Cutting, which takes the dish and sends the assistant; StartWork then runs the
 * timed routine, and Finish replaces the dish with its result. state goes from None to InUse at
 * put-down, to Place when the work is done, and back to None at pick-up. currentFoods is the dish
 * on the table throughout, and ingNum counts work in progress across all tables of the class.
 */
#include "game/stations/ToppingTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/AssistantController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/config/Recipe.h"
#include "game/foods/ChildRef.h"
#include "game/foods/FoodTemplates.h"
#include "game/foods/FoodsBase.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

void ToppingTable::Load(const nlohmann::json& f) {
    CraftingTableBase::Load(f);
    namespace jf = eng::json_fields;
    jf::Read(f, "foodId", foodId);
    jf::Read(f, "skinName", skinName);
    jf::Read(f, "assistantIndex", assistantIndex);
    jf::Read(f, "spawn", spawnPath);
    jf::Read(f, "anBan", anBanPath);
    jf::Read(f, "craftingTimer", timerPath);
}

void ToppingTable::Awake() {
    CraftingTableBase::Awake();
    Resolve();
}

void ToppingTable::Resolve() {
    if (!spawn) spawn = ChildAt(node(), spawnPath);
    if (!anBan) anBan = ComponentAt<eng::SpriteRenderer>(node(), anBanPath);
    // An empty timerPath means a table without a dial, so each use of craftingTimer checks for
    // null.
    if (!craftingTimer && !timerPath.empty()) craftingTimer = ResolveTimer(timerPath);
}

void ToppingTable::Init() {
    CraftingTableBase::Init();
    // Resolve fills only empty references, so running it here as well as in Awake changes nothing
    // already found.
    Resolve();
    LoadData();
    state = CraftingState::None;
    if (eng::SpriteRenderer* b = anBan.get()) b->sprite = BoardPrefix() + std::to_string(lv);
    if (CraftingTimer* t = craftingTimer.get()) t->init();
}

void ToppingTable::Click(PlayerController* p, Action, Action novice) {
    if (!IsClickAllowed()) return;
    // Kept in a field because it is called after this tap's walk is over, from Finish or
    // PickUpFood. The next allowed tap replaces it.
    noviceCallBack = std::move(novice);
    player = p;
    PlayClickAnim();
    CheckmarksShow(checkmarks.get(), true);
    MoveHere(p, [this] {
        CheckmarksShow(checkmarks.get(), false);
        CuttingPlate();
    });
}

// Decides on arrival what the tap means. InUse matches neither branch, so a tap during the work
// leaves the dish alone.
void ToppingTable::CuttingPlate() {
    PlayerController* p = player.get();
    if (!p || !p->hands) return;
    if (state == CraftingState::Place) {
        // A cook who can still pick up takes the finished dish, even while holding another dish;
        // the swap is left for hands that can't.
        if (!p->hands->IsHaveSyntheticCooked() || !currentFoods || p->IsPickUpFood())
            PickUpFood();
        else
            Cutting();  // both hands full, one with a dish: swap
    } else if (state == CraftingState::None) {
        if (p->hands->IsHaveSyntheticCooked()) Cutting();
    }
}

void ToppingTable::Cutting() {
    PlayerController* p = player.get();
    if (!p || !p->hands) return;
    FoodsBase* chosen = p->hands->PutDownCutting(foodId);
    // A dish that already contains the topping is turned away here, before the state, the hands or
    // the table have changed.
    if (!chosen || CompositeContains(chosen->data.compositeId, foodId)) return;
    StopRoutine();
    // Must be read before state becomes InUse and currentFoods is overwritten, or the finished
    // dish of a swap would be lost.
    FoodsBase* waiting = state == CraftingState::Place ? currentFoods.get() : nullptr;
    state = CraftingState::InUse;
    // Two held dishes of one id are the same dish: either may leave the hands.
    FoodsBase* dish = p->hands->PutDownForId(chosen->Id());
    if (!dish) return;
    eng::Node* at = spawn.get();
    dish->node().SetParent(at ? at : &node(), false);
    dish->node().localPosition = {0, 0, 0};
    if (DrawOnPutDown()) DrawDish(*dish);
    // The new dish has already left the hands, which makes room for the waiting one.
    if (waiting) p->hands->PickUpFoods(waiting);
    currentFoods = dish;
    PlayingAnimCtrl(true);
    // Counted from put-down, so the assistant's walk is included; Finish takes it off again.
    ingNum() += 1;

    eng::Ref<FoodsBase> food(dish);
    IKitchenAssistant* assistant = KitchenAssistant(world());
    if (!assistant) {
        // Without a kitchen hand the table works on its own rather than hold the dish forever.
        StartWork(food);
        return;
    }
    eng::Ref<ToppingTable> self(this);
    // The callback holds references, not pointers, because the table or the dish may be gone when
    // the walk ends.
    assistant->PlayWalkAnim(assistantIndex, [self, food] {
        if (self) self->StartWork(food);
    });
}

void ToppingTable::StartWork(eng::Ref<FoodsBase> food) {
    // The level may have been reset, or the dish swapped, while the assistant walked.
    if (state != CraftingState::InUse || !food || currentFoods.get() != food.get()) return;
    currentRoutine = eng::StartRoutine(*this, CuttingMakeFood(food));
    if (IKitchenAssistant* a = KitchenAssistant(world())) a->PlayWorkAnim();
}

eng::Routine ToppingTable::CuttingMakeFood(eng::Ref<FoodsBase> food) {
    PlaySound("tool_peiliaomake");
    float t = MakeTime();
    // The dial only shows the time and gets no callback here; the wait below, of the same length,
    // ends the work.
    if (CraftingTimer* dial = craftingTimer.get()) dial->StartTiming(t, TimerType::Normal, nullptr);
    if (FoodsBase* f = food.get()) DrawDish(*f);
    // If the routine is stopped during this wait, Finish doesn't run from here.
    co_await eng::Wait(t);
    Finish(true);
}

// Ends the work on either path: true from the routine, false from the dial after a pause, which
// skips the sound and the tutorial callback.
void ToppingTable::Finish(bool withSoundAndGuide) {
    if (withSoundAndGuide) {
        PlaySound("tool_peiliaoding");
        if (noviceCallBack) noviceCallBack();
    }
    ingNum() -= 1;
    // With two tables of the class at work, the first to finish leaves the count at 1 and the
    // assistant keeps working; the second brings it to 0.
    if (ingNum() <= 0)
        if (IKitchenAssistant* a = KitchenAssistant(world())) a->PlayIdelAnim();
    StopAnimation();
    // Set before the recipe lookup, so a dish whose lookup fails can still be picked up.
    state = CraftingState::Place;

    FoodsBase* dish = currentFoods.get();
    if (!dish) return;
    // The key joins what the dish already contains with the topping. A negative result means no
    // such recipe: the key is logged and the dish stays unchanged.
    std::string key = RecipeKeyAdding(dish->data.compositeId, foodId);
    int result = FindSynthesisFood(key);
    if (result < 0) {
        eng::Log::Error("切台合成错误===>compositeId:" + key);
        return;
    }
    eng::Node* at = spawn.get();
    FoodsBase* made = CreateFood(world(), result, at ? at : &node());
    if (!made) return;  // no template: the dish stays as it was
    made->InitData();
    DrawDish(*made);
    currentFoods = made;
    // The old dish goes last, once its replacement exists and currentFoods points to it.
    world().Destroy(&dish->node());
}

// Draws the dish one order above the table's skeleton, or above the board picture when there is no
// skeleton, or at order 1 on SceneTable when there is neither.
void ToppingTable::DrawDish(FoodsBase& food) {
    std::string sortingName = "SceneTable";
    int order = 0;
    if (eng::SkeletonAnimation* a = anim.get()) {
        sortingName = a->sortingLayer;
        order = a->sortingOrder;
    } else if (eng::SpriteRenderer* b = anBan.get()) {
        sortingName = b->sortingLayerName;
        order = b->sortingOrder;
    }
    food.SetLayer(sortingName, order + 1);
    food.SetSortingLayerName(sortingName, order + 1);
}

void ToppingTable::PickUpFood() {
    PlayerController* p = player.get();
    FoodsBase* dish = currentFoods.get();
    if (!p || !p->hands || !p->IsPickUpFood() || !dish) return;
    p->hands->PickUpFoods(dish);
    currentFoods = nullptr;
    state = CraftingState::None;
    if (noviceCallBack) noviceCallBack();
}

void ToppingTable::StopRoutine() {
    if (currentRoutine) eng::StopRoutine(*this, currentRoutine);
    currentRoutine = {};
}

void ToppingTable::Pause() {
    // This ends the make-time wait for good, it doesn't suspend it; ContinueTable therefore leaves
    // the finish to the dial.
    eng::StopAllRoutines(*this);
    if (CraftingTimer* t = craftingTimer.get()) t->Pause();
}

void ToppingTable::ContinueTable() {
    if (state != CraftingState::InUse) return;
    CraftingTimer* t = craftingTimer.get();
    if (!t) return;
    eng::Ref<ToppingTable> self(this);
    t->ContinuePlay([self] {
        // The table may be gone or its state changed by the time the dial runs out, so both are
        // checked again.
        if (self && self->state == CraftingState::InUse) self->Finish(false);
    });
}

void ToppingTable::ResetCraftingTable() {
    StopRoutine();
    if (FoodsBase* dish = currentFoods.get()) world().Destroy(&dish->node());
    currentFoods = nullptr;
    // The count belongs to the whole class, so resetting one table clears it for the others too.
    ingNum() = 0;
    if (CraftingTimer* t = craftingTimer.get()) t->StopTiming();
    StopAnimation();
    CloseCheckmarks();
}

void ToppingTable::CloseCheckmarks() {
    CheckmarksShow(checkmarks.get(), false);
}

std::vector<const FoodsBase*> ToppingTable::HeldFoods() const {
    if (const FoodsBase* food = currentFoods.get()) return {food};
    return {};
}

}  // namespace ct
