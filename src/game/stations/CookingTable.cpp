/*
 * Cooks one food at a time on a timed routine. An arriving cook reaches KitchenRangeCtrl, which
 * starts KitchenMakeFood in None or hands the food over in Place; that routine waits the make
 * time, calls CookEnd, waits TIMEOUT and calls Burn. Burnt food stays in Place, so it leaves by
 * the same path as cooked food. state, currentFoods and currentRoutine have to change together,
 * since taking out, pausing and resetting all read them. After Pause the dial's completion
 * replaces the routine's wait, and the food's own state tells ContinueTable which step comes next.
 */
#include "game/stations/CookingTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/ChildRef.h"
#include "game/foods/RawFoods.h"
#include "game/level/SceneController.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
constexpr int kNoBurnFail = 1;
constexpr int kTrashCanGuide = 11;
constexpr int kWeakHandHamburger = 2;

// Null for a food of another kind as well as for no food; callers then skip the raw food's
// animations.
RawFoods* Raw(FoodsBase* f) {
    return dynamic_cast<RawFoods*>(f);
}
}  // namespace

void CookingTable::Load(const nlohmann::json& f) {
    CraftingTableBase::Load(f);
    namespace jf = eng::json_fields;
    jf::Read(f, "spawn", spawnPath);
    jf::Read(f, "sprite", spritePath);
    jf::Read(f, "craftingTimer", timerPath);
    jf::Read(f, "burntSpritePath", burntPath);
}

void CookingTable::Awake() {
    CraftingTableBase::Awake();
    Resolve();
}

// Called from Awake and again from Init, so references already found are kept. The burnt picture
// and the timer are optional: an empty path leaves them unset.
void CookingTable::Resolve() {
    if (!spawn) spawn = ChildAt(node(), spawnPath);
    if (!sprite) sprite = ComponentAt<eng::SpriteRenderer>(node(), spritePath);
    if (!burntSprite && !burntPath.empty()) burntSprite = node().Find(burntPath);
    if (!craftingTimer && !timerPath.empty()) craftingTimer = ResolveTimer(timerPath);
}

// The base Init must run first because the picture's name ends in the level it reads: prefix
// "luzao_" at level 2 gives "luzao_2".
void CookingTable::Init() {
    CraftingTableBase::Init();
    Resolve();
    state = CraftingState::None;
    LoadData();
    if (eng::SpriteRenderer* s = sprite.get()) s->sprite = PicturePrefix() + std::to_string(lv);
    if (eng::Node* b = burntSprite.get()) b->SetActive(false);
    if (CraftingTimer* t = craftingTimer.get()) t->init();
}

void CookingTable::Click(PlayerController* p, Action, Action noviceCallBack) {
    if (!IsClickAllowed()) return;
    player = p;
    CheckmarksShow(checkmarks.get(), true);
    MoveHere(p, [this, noviceCallBack] {
        // Stored on arrival rather than at the tap, so a food already cooking keeps its own
        // callback while the cook is still walking.
        noviceGuideCallBack = noviceCallBack;
        CheckmarksShow(checkmarks.get(), false);
        KitchenRangeCtrl();
    });
}

// The handle is cleared as well as stopped, since Pause and ContinueTable take an empty handle to
// mean there is nothing to freeze or resume.
void CookingTable::StopRoutine() {
    if (currentRoutine) eng::StopRoutine(*this, currentRoutine);
    currentRoutine = {};
}

// Decides by the state at arrival. During InUse neither branch applies, so food that is still
// cooking can't be taken out.
void CookingTable::KitchenRangeCtrl() {
    PlayerController* p = player.get();
    if (!p || !p->hands) return;
    if (state == CraftingState::Place) {
        FoodsBase* food = currentFoods.get();
        if (!p->IsPickUpFood() || !food) return;
        // Ends the burn countdown before the food leaves; otherwise Burn would later show the
        // burnt picture on an empty station.
        StopRoutine();
        if (!isBurn) StopSound("tool_luzaofire");
        if (CraftingTimer* t = craftingTimer.get()) t->StopTiming();
        p->hands->PickUpFoods(food);
        if (RawFoods* raw = Raw(food)) raw->CloseAnim();
        // The food now belongs to the cook, and a later reset must not destroy it.
        currentFoods = nullptr;
        state = CraftingState::None;
        if (eng::Node* b = burntSprite.get()) b->SetActive(false);
        OnTakenOut();
        if (GuideOnTakeOut() && noviceGuideCallBack) noviceGuideCallBack();
        // Cleared last, so OnTakenOut and the tutorial callback can still tell whether the food
        // was burnt.
        isBurn = false;
    } else if (state == CraftingState::None) {
        if (!p->hands->IsPutDownKitchenRange()) return;
        StopRoutine();
        currentRoutine = eng::StartRoutine(*this, KitchenMakeFood());
    }
}

// With a station picture at order 5 the food is drawn at 6. Without a picture it goes to
// "SceneTable" at order 1.
void CookingTable::DrawOnStation(FoodsBase& food) {
    eng::SpriteRenderer* s = sprite.get();
    food.SetLayer(s ? s->sortingLayerName : "SceneTable", (s ? s->sortingOrder : 0) + 1);
}

// With a make time of 6 s, the food is cooked 6 s after it is put down and burns at 16 s, unless
// it is taken out first or the quick path applies.
eng::Routine CookingTable::KitchenMakeFood() {
    PlaySound("tool_luzaomake");
    PlayerController* p = player.get();
    FoodsBase* food = p && p->hands ? p->hands->PutDownKitchenRangeFood() : nullptr;
    // Leaves before the state changes, so the station still accepts the next tap.
    if (!food) co_return;
    eng::Node* at = spawn.get();
    food->node().SetParent(at ? at : &node(), false);
    food->node().localPosition = {0, 0, 0};
    DrawOnStation(*food);
    currentFoods = food;
    state = CraftingState::InUse;
    if (RawFoods* raw = Raw(food)) raw->PlayCooking();
    OnCookingStarted();
    float t = MakeTime();
    if (CraftingTimer* dial = craftingTimer.get()) dial->StartTiming(t, TimerType::Normal, nullptr);
    co_await eng::Wait(t);

    StopSound("tool_luzaomake");
    PlaySound("tool_luzaoding");
    PlaySound("tool_luzaofire");
    CookEnd();
    ClickWeakHandIn(kWeakHandHamburger);
    // The -1 shows an urgent dial that doesn't run down, and the routine ends here without the
    // second wait, so the food can't burn.
    if (QuickPathAtCooked()) {
        if (CraftingTimer* dial = craftingTimer.get())
            dial->StartTiming(-1, TimerType::Urgent, nullptr);
        if (noviceGuideCallBack) noviceGuideCallBack();
        co_return;
    }
    if (CraftingTimer* dial = craftingTimer.get())
        dial->StartTiming(TIMEOUT, TimerType::Urgent, nullptr);
    co_await eng::Wait(TIMEOUT);
    Burn(true);
}

// Ends the cooking for both the first routine and a resumed one. Burn later takes back the two
// food flags set here.
void CookingTable::CookEnd() {
    state = CraftingState::Place;
    FoodsBase* food = currentFoods.get();
    if (!food) return;
    food->foodState = FoodState::Cooked;
    food->isComposite = true;
    if (RawFoods* raw = Raw(food)) raw->PlayCookEnd();
}

void CookingTable::Burn(bool audible) {
    if (audible) {
        StopSound("tool_luzaofire");
        PlaySound("tool_luzaoover");
    }
    if (FoodsBase* food = currentFoods.get()) {
        food->foodState = FoodState::Bad;
        food->isComposite = false;
        if (RawFoods* raw = Raw(food)) raw->PlayScorch();
    }
    if (eng::Node* b = burntSprite.get()) b->SetActive(true);
    OnBurnt();
    // Set before the report, because a failed level may reset this station at once; setting it
    // afterwards would mark the emptied station as burnt.
    isBurn = true;
    ReportSpecialFail(kNoBurnFail);
    // A level that fails on a burn may have been given up at once, clearing this station.
    if (!audible || !currentFoods) return;
    SceneController* sc = SceneController::Existing(world());
    // The trash-can tutorial opens just in restaurant index 0, while still unfinished, and not in
    // a level where a burn is itself a failure.
    bool noBurnLevel = false;
    if (sc)
        for (int f : sc->GetSpecialType()) noBurnLevel |= f == kNoBurnFail;
    if (!noBurnLevel && !IsGuideFinished(kTrashCanGuide) && CurrentRestaurantIndex() == 0)
        OpenGuide(kTrashCanGuide);
}

// Stops the routine but leaves currentRoutine set, because ContinueTable returns at once on an
// empty handle.
void CookingTable::Pause() {
    if (!currentRoutine) return;
    eng::StopRoutine(*this, currentRoutine);
    if (CraftingTimer* t = craftingTimer.get()) t->Pause();
}

void CookingTable::ContinueTable() {
    if (!currentRoutine) return;
    CraftingTimer* t = craftingTimer.get();
    if (!t) return;
    eng::Ref<CookingTable> self(this);
    // The food's state is read when the dial completes: Living means the cooking wait was paused,
    // Cooked means the burn wait was. A burn wait paused after 4 of its 10 s thus burns the food 6
    // s after resuming.
    t->ContinuePlay([self] {
        CookingTable* me = self.get();
        if (!me) return;
        FoodsBase* food = me->currentFoods.get();
        if (!food) return;
        if (food->foodState == FoodState::Cooked) {
            eng::Log::Info("炉灶工作 ==> 糊了");
            me->Burn(false);
        } else if (food->foodState == FoodState::Living) {
            me->currentRoutine = eng::StartRoutine(*me, me->ContinueMake());
        }
    });
}

// Takes over from a resumed cooking dial: finishes the food, then runs a full burn wait of its
// own. That burn is silent and opens no tutorial.
eng::Routine CookingTable::ContinueMake() {
    eng::Log::Info("炉灶工作 ==> 加工完成");
    CookEnd();
    if (CraftingTimer* dial = craftingTimer.get())
        dial->StartTiming(TIMEOUT, TimerType::Urgent, nullptr);
    co_await eng::Wait(TIMEOUT);
    eng::Log::Info("炉灶工作 ==> 糊了");
    Burn(false);
}

void CookingTable::ResetCraftingTable() {
    // Comes first, so no timed step can act on the food destroyed next.
    StopRoutine();
    if (FoodsBase* food = currentFoods.get()) world().Destroy(&food->node());
    currentFoods = nullptr;
    state = CraftingState::None;
    if (CraftingTimer* t = craftingTimer.get()) t->StopTiming();
    for (const char* s : {"tool_luzaofire", "tool_luzaomake", "tool_luzaoding", "tool_luzaoover"})
        StopSound(s);
    if (eng::Node* b = burntSprite.get()) b->SetActive(false);
    isBurn = false;
    // Dropped so that a callback from the old round can't fire in the next one.
    noviceGuideCallBack = nullptr;
    CraftingTableBase::ResetCraftingTable();
}

void CookingTable::CloseCheckmarks() {
    CheckmarksShow(checkmarks.get(), false);
}

std::vector<const FoodsBase*> CookingTable::HeldFoods() const {
    if (const FoodsBase* food = currentFoods.get()) return {food};
    return {};
}

}  // namespace ct
