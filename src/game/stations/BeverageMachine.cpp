/*
 * Drives one machine through three states: an arriving cook starts a pour in None, changes nothing
 * in InUse and takes the drink in Place. Click sends the cook over and the arrival action picks
 * the step. Pour creates the drink, waits the make time and ends in Poured; TakeDrink moves the
 * drink to the cook's hands. Normally the routine keeps the time and the dial just shows it, but
 * after Pause the routine is gone and ContinueTable lets the dial finish the pour. Init comes
 * before the first tap, because it loads the record that holds the make times.
 */
#include "game/stations/BeverageMachine.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/ChildRef.h"
#include "game/foods/DrinksFood.h"
#include "game/foods/FoodTemplates.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
constexpr int kWeakHandDrinks = 3;
}

// Used by Init when the prefab names no drink. The -1 for other stations equals the field's unset
// value, so drinkTemplate then simply stays unset.
int BeverageMachine::DefaultDrink(CraftingName name) {
    switch (name) {
        case CraftingName::YinLiao_KeLe:
            return FoodId::Cola;
        case CraftingName::YinLiao_ChengZhi:
            return FoodId::OrangeJuice;
        case CraftingName::YinLiao_XiGuaZhi:
            return FoodId::WatermelonJuice;
        case CraftingName::YinLiao_ChenZhi_2:
            return FoodId::OrangeJuice2;
        default:
            return -1;
    }
}

void BeverageMachine::Load(const nlohmann::json& f) {
    CraftingTableBase::Load(f);
    namespace jf = eng::json_fields;
    jf::Read(f, "drinkTemplate", drinkTemplate);
    jf::Read(f, "drinkName", drinkName);
    jf::Read(f, "drankSpawnPoint", spawnPath);
    jf::Read(f, "craftingTimer", timerPath);
}

void BeverageMachine::Awake() {
    CraftingTableBase::Awake();
    Resolve();
}

// Runs from both Awake and Init, so it fills just the references that are still empty and builds
// the mark list once.
void BeverageMachine::Resolve() {
    if (!drankSpawnPoint) drankSpawnPoint = ChildAt(node(), spawnPath);
    if (!craftingTimer && !timerPath.empty()) craftingTimer = ResolveTimer(timerPath);
    // The marks are the children named "checkmarks", "checkmarks1", ... in tree order.
    if (checkmarksList.empty())
        for (const auto& c : node().children())
            if (c->name.rfind(checkmarksPath, 0) == 0) checkmarksList.emplace_back(c.get());
}

// The base Init goes first: it reads the player's level into lv, which the skin and the level
// picture depend on.
void BeverageMachine::Init() {
    CraftingTableBase::Init();
    Resolve();
    state = CraftingState::None;
    LoadData();
    if (drinkTemplate < 0) drinkTemplate = DefaultDrink(craftingName);
    ApplyLevelSprite();
    if (CraftingTimer* t = craftingTimer.get()) t->init();
}

// The skin carries the level: a drinkName of "cola" at level 2 selects "cola_2".
void BeverageMachine::InitAnimation() {
    SetAnimSkin(drinkName + "_" + std::to_string(lv));
    PlayAnim("steady", true);
}

int BeverageMachine::ShownMarks() const {
    int n = 0;
    for (auto& m : checkmarksList)
        if (m && m->activeSelf()) ++n;
    return n;
}

void BeverageMachine::Click(PlayerController* p, Action, Action novice) {
    if (!IsClickAllowed()) return;
    noviceCallBack = std::move(novice);
    player = p;
    // Lights the first hidden mark. With three marks, two taps light the first two; the first
    // arrival puts out the first, and a third tap would light that one again. When no hidden mark
    // is left the cook is still sent.
    for (auto& m : checkmarksList)
        if (m && !m->activeSelf()) {
            m->SetActive(true);
            break;
        }
    MoveHere(p, [this] {
        for (auto& m : checkmarksList)
            if (m && m->activeSelf()) {
                m->SetActive(false);
                break;
            }
        // The state is read on arrival, not at the tap, since an earlier tap may have started or
        // finished a pour meanwhile. An arrival during InUse uses up its tap without effect.
        if (state == CraftingState::None) {
            eng::StartRoutine(*this, Pour());
        } else if (state == CraftingState::Place) {
            PlayerController* cook = player.get();
            if (cook && cook->IsPickUpFood()) TakeDrink();
        }
    });
}

// Falls back from the skeleton to the sprite renderer, then to a fixed layer, so a machine without
// a picture still gets a usable place for its drink.
std::pair<std::string, int> BeverageMachine::DrawPlace() const {
    if (eng::SkeletonAnimation* a = anim.get()) return {a->sortingLayer, a->sortingOrder};
    if (auto* s = node().GetComponent<eng::SpriteRenderer>())
        return {s->sortingLayerName, s->sortingOrder};
    return {"SceneTable", 0};
}

eng::Routine BeverageMachine::Pour() {
    PlaySound("tool_yinliaojimake");
    state = CraftingState::InUse;
    // Without a spawn point the drink hangs on the machine's own node.
    eng::Node* at = drankSpawnPoint.get();
    FoodsBase* made = CreateFood(world(), drinkTemplate, at ? at : &node());
    auto* d = dynamic_cast<DrinksFood*>(made);
    if (!d) {
        // No drink template: nothing to pour, and the machine must not stay busy.
        if (made) world().Destroy(&made->node());
        StopSound("tool_yinliaojimake");
        state = CraftingState::None;
        co_return;
    }
    d->InitData();
    auto [layer, order] = DrawPlace();
    // One above the machine: a machine at order 4 gets its drink at order 5 of the same layer.
    d->SetLayer(layer, order + 1);
    drink = d;
    // One value feeds the drink's animation, the dial and the wait, so the three end together.
    float t = MakeTime();
    d->PlayWork(t);
    PlayAnim("work", true);
    if (CraftingTimer* dial = craftingTimer.get()) dial->StartTiming(t, TimerType::Normal, nullptr);
    co_await eng::Wait(t);

    StopSound("tool_yinliaojimake");
    PlaySound("tool_yinliaojiding");
    // Runs before Poured, so the callback still finds the machine in InUse.
    if (noviceCallBack) noviceCallBack();
    Poured();
    ClickWeakHandIn(kWeakHandDrinks);
}

// Shared ending of the routine and of a dial resumed by ContinueTable. Place is what lets the next
// arrival take the drink.
void BeverageMachine::Poured() {
    state = CraftingState::Place;
    if (DrinksFood* d = drink.get()) d->PlayComplete();
    PlayAnim("steady", true);
}

void BeverageMachine::TakeDrink() {
    if (state != CraftingState::Place) return;
    state = CraftingState::None;
    DrinksFood* d = drink.get();
    PlayerController* p = player.get();
    if (!d) return;
    d->StopAnim();
    if (p && p->hands) p->hands->PickUpFoods(d);
    d->PlayComplete1();
    // The cook owns the drink from here. A reference kept would let ResetCraftingTable destroy it
    // in his hands and HeldFoods still report it.
    drink = nullptr;
}

// The pour routine is ended, not suspended; the progress survives in the paused dial alone.
void BeverageMachine::Pause() {
    eng::StopAllRoutines(*this);
    if (CraftingTimer* t = craftingTimer.get()) t->Pause();
}

// For a 4 s pour paused after 1 s, the dial stands a quarter full and Poured follows once the
// other 3 s have run.
void BeverageMachine::ContinueTable() {
    if (state != CraftingState::InUse) return;
    CraftingTimer* t = craftingTimer.get();
    if (!t) return;
    eng::Ref<BeverageMachine> self(this);
    t->ContinuePlay([self] {
        // The machine may be gone or reset before the dial completes, so both are checked at that
        // moment.
        if (self && self->state == CraftingState::InUse) self->Poured();
    });
}

void BeverageMachine::ResetCraftingTable() {
    // Stopped before the drink is destroyed, so no waiting pour can later put the emptied machine
    // into Place.
    eng::StopAllRoutines(*this);
    if (CraftingTimer* t = craftingTimer.get()) t->StopTiming();
    if (DrinksFood* d = drink.get()) world().Destroy(&d->node());
    drink = nullptr;
    StopSound("tool_yinliaojimake");
    StopSound("tool_yinliaojiding");
    state = CraftingState::None;
    CraftingTableBase::ResetCraftingTable();
}

void BeverageMachine::StopAnimation() {
    ResetAnimPose();
}

void BeverageMachine::CloseCheckmarks() {
    for (auto& m : checkmarksList)
        if (m) m->SetActive(false);
}

// The drink counts from the start of the pour, because Pour sets the reference before it waits.
std::vector<const FoodsBase*> BeverageMachine::HeldFoods() const {
    if (const FoodsBase* food = drink.get()) return {food};
    return {};
}

}  // namespace ct
