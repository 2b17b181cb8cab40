/*
 * Tracks up to two held items and decides which one is taken, given up, combined or thrown. Take
 * hangs an item's node under a hand; PutDownRight and PutDownLeft free the slot but leave the node
 * where it is, for the caller to move or destroy. Methods that give up the right item then call
 * MoveLeftToRight, so a lone item ends up on the right. Where both items could serve, the place
 * table, the topping choice and the base choice consult the open guest demands. Slots, hand
 * visibility, pick-up animation and `currentFoodCount` have to change together.
 */
#include "game/characters/PlayerHands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/config/Recipe.h"
#include "game/foods/ChildRef.h"
#include "game/foods/FoodTemplates.h"
#include "game/foods/FoodsBase.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
const eng::Vec3 kHoldPosition{0, 0.333f, 0};
constexpr const char* kSortingLayer = "SceneTable";

// Accepts null, so an empty hand can be passed without a test; IsRawCookable does the same.
bool IsCooked(const FoodsBase* f, int id) {
    return f && f->Id() == id && f->foodState == FoodState::Cooked;
}
bool IsRawCookable(const FoodsBase* f) {
    return f && f->isComposite && f->foodState == FoodState::Living;
}

// A demand uses an item when its recipe holds the item's id or the item's whole recipe.
bool DemandUses(const FoodsBase* demand, const FoodsBase* item) {
    const std::string& recipe = demand->data.compositeId;
    if (CompositeContains(recipe, item->Id())) return true;
    // A plain food's "-1" is no recipe: it would match every plain order.
    const std::string& own = item->data.compositeId;
    return own != "-1" && CompositeContains(recipe, own);
}
}  // namespace

void PlayerHands::Load(const nlohmann::json& f) {
    namespace jf = eng::json_fields;
    jf::Read(f, "rightHand", rightHandPath);
    jf::Read(f, "leftHand", leftHandPath);
    jf::Read(f, "rightHandSpritePath", rightHandSpritePath);
    jf::Read(f, "leftHandSpritePath", leftHandSpritePath);
}

void PlayerHands::Awake() {
    if (!player) player = node().GetComponentInParent<PlayerController>();
    // A cook prefab only needs its hands below it.
    if (PlayerController* p = player.get(); p && !p->hands) p->hands = this;
    if (!rightHand) rightHand = node().Find(rightHandPath);
    if (!leftHand) leftHand = node().Find(leftHandPath);
    if (!rightHandSprite)
        rightHandSprite = ComponentAt<eng::SpriteRenderer>(node(), rightHandSpritePath);
    if (!leftHandSprite)
        leftHandSprite = ComponentAt<eng::SpriteRenderer>(node(), leftHandSpritePath);
    // Both hands start hidden; Take shows one when it receives an item.
    ShowHand(true, false);
    ShowHand(false, false);
}

int PlayerHands::CookLayer() const {
    PlayerController* p = player.get();
    return p ? p->playerLayer() : static_cast<int>(ct::PlayerLayer::Top);
}

void PlayerHands::ShowHand(bool right, bool show) {
    if (eng::Node* h = (right ? rightHand : leftHand).get()) h->SetActive(show);
}

void PlayerHands::DrawAtLayer(FoodsBase* food, int layer) {
    // Two above the cook, because the hand sprites sit at one above: a cook at 500 has hands at
    // 501 and items at 502.
    food->SetLayer(kSortingLayer, layer + 2);
    food->SetSortingLayerName(kSortingLayer, layer + 2);
    // `layer` keeps the cook's layer, so the next change of layer is seen.
    food->layer = layer;
}

// ---- taking and giving

void PlayerHands::Take(FoodsBase* food, bool right) {
    PlaySound("player_take");
    if (PlayerController* p = player.get()) right ? p->PlayPickUpOne() : p->PlayPickUpTwo();
    ShowHand(right, true);
    eng::Node* hand = (right ? rightHand : leftHand).get();
    // If the hand node was not found, the item hangs on this component's own node. The local
    // position is set afterwards because it is relative to the new parent.
    food->node().SetParent(hand ? hand : &node(), false);
    food->node().localPosition = kHoldPosition;
    (right ? rightFood : leftFood) = food;
    ++currentFoodCount;
    int layer = CookLayer();
    if (food->layer != layer) DrawAtLayer(food, layer);
}

// A null item or a third one is ignored without a signal, so a caller that must know has to check
// HeldCount first.
void PlayerHands::PickUpFoods(FoodsBase* food) {
    if (!food || currentFoodCount >= 2) return;
    if (!rightFood)
        PickRight(food);
    else if (!leftFood)
        PickLeft(food);
}

void PlayerHands::PickRight(FoodsBase* food) {
    if (food) Take(food, true);
}
void PlayerHands::PickLeft(FoodsBase* food) {
    if (food) Take(food, false);
}

// Leaves a left item where it is. Callers that want the lone item back on the right must call
// MoveLeftToRight afterwards, and must have read `rightFood` before this clears it.
void PlayerHands::PutDownRight() {
    PlaySound("player_put");
    if (PlayerController* p = player.get()) p->ClearPickUp(1);
    rightFood = nullptr;
    ShowHand(true, false);
    currentFoodCount = std::max(0, currentFoodCount - 1);
}

void PlayerHands::PutDownLeft() {
    PlaySound("player_put");
    if (PlayerController* p = player.get()) p->ClearPickUp(2);
    leftFood = nullptr;
    ShowHand(false, false);
    currentFoodCount = std::max(0, currentFoodCount - 1);
}

void PlayerHands::MoveLeftToRight() {
    FoodsBase* left = leftFood.get();
    if (!left || rightFood) return;
    // Taking comes first, so the item is already under the right hand when the left one is hidden.
    // The count goes from 1 to 2 and back to 1.
    PickRight(left);
    PutDownLeft();
}

FoodsBase* PlayerHands::PutDownForId(int foodId) {
    if (FoodsBase* r = rightFood.get(); r && r->Id() == foodId) {
        PutDownRight();
        // After this `rightFood` may name the former left item, so the result comes from the
        // pointer read earlier. The returned node still hangs under the right hand until the
        // caller moves it.
        MoveLeftToRight();
        return r;
    }
    if (FoodsBase* l = leftFood.get(); l && l->Id() == foodId) {
        PutDownLeft();
        return l;
    }
    return nullptr;
}

bool PlayerHands::IsPutDownKitchenRange() const {
    return IsRawCookable(leftFood.get()) || IsRawCookable(rightFood.get());
}

// Uses the same test and hand order as IsPutDownKitchenRange, but gives the item up; null when
// neither hand qualifies.
FoodsBase* PlayerHands::PutDownKitchenRangeFood() {
    if (FoodsBase* l = leftFood.get(); IsRawCookable(l)) {
        PutDownLeft();
        return l;
    }
    if (FoodsBase* r = rightFood.get(); IsRawCookable(r)) {
        PutDownRight();
        MoveLeftToRight();
        return r;
    }
    return nullptr;
}

// ---- the place table

FoodsBase* PlayerHands::PlaceTablePutDown() {
    FoodsBase* l = leftFood.get();
    FoodsBase* r = rightFood.get();
    if (!l && !r) return nullptr;
    int decision = 0;  // 1: put down the right item, 2: the left one
    if (l && r) {
        // Demands matter only when there is a choice between two items.
        auto demands = GetAllFoodDemand();
        if (!demands.empty()) {
            auto any = [&](auto pred) {
                return std::any_of(demands.begin(), demands.end(),
                                   [&](FoodsBase* d) { return d && pred(d); });
            };
            bool isLeft = any([&](FoodsBase* d) { return d->Id() == l->Id(); });
            bool isRight = any([&](FoodsBase* d) { return d->Id() == r->Id(); });
            bool usesLeft = any([&](FoodsBase* d) { return DemandUses(d, l); });
            bool usesRight = any([&](FoodsBase* d) { return DemandUses(d, r); });
            // An item ordered as it is outranks one that is merely part of an ordered recipe. If
            // only the left item is ordered, the right one is put down and the left one then moves
            // to the right hand. Recipe use is compared only when both or neither are ordered.
            if (isLeft && !isRight)
                decision = 1;
            else if (!isLeft && isRight)
                decision = 2;
            else if (usesLeft && !usesRight)
                decision = 1;
            else if (!usesLeft && usesRight)
                decision = 2;
        }
    }
    // A lone item goes down whichever hand holds it; with two items and no deciding demand, the
    // left one goes and the right hand stays as it is.
    if (decision == 0) decision = l ? 2 : 1;
    if (decision == 2) {
        PutDownLeft();
        return l;
    }
    PutDownRight();
    MoveLeftToRight();
    return r;
}

// ---- ingredient tables

FoodsBase* PlayerHands::PutDownCutting(int cuttingFoodId) {
    // Only picks a dish: neither the slots nor the count change, so the caller adds the topping to
    // an item still in hand. An exact step towards a guest's order is tried first, then any dish
    // that can take the topping.
    FoodsBase* l = leftFood.get();
    FoodsBase* r = rightFood.get();
    std::vector<FoodsBase*> wanted;
    // Keeps the assembled dishes whose recipe includes this topping.
    for (FoodsBase* d : GetAllFoodDemand())
        if (d && d->syntheticFoods != SyntheticFoods::None &&
            CompositeContains(d->data.compositeId, cuttingFoodId))
            wanted.push_back(d);
    if (!wanted.empty()) {
        for (FoodsBase* f : {l, r}) {
            if (!f || !f->IsHaveSyntheticCooked()) continue;
            std::string recipe = RecipeKeyAdding(f->data.compositeId, cuttingFoodId);
            // The held recipe with the topping added must still be part of a wanted recipe;
            // otherwise the topping would spoil the dish for that guest.
            for (FoodsBase* d : wanted)
                if (CompositeContains(d->data.compositeId, recipe)) return f;
        }
    }
    auto fits = [&](FoodsBase* f) {
        return f && f->IsHaveSyntheticCooked() &&
               !CompositeContains(f->data.compositeId, cuttingFoodId);
    };
    // No order decides here, so the left dish is preferred, provided it does not have this topping
    // yet.
    if (fits(l)) return l;
    if (fits(r)) return r;
    return nullptr;
}

// ---- supply stations' ingredients

bool PlayerHands::TryCombine(bool right, int ingredientId) {
    // A reference to the slot itself, so the assignment at the end replaces what the hand holds.
    eng::Ref<FoodsBase>& slot = right ? rightFood : leftFood;
    FoodsBase* f = slot.get();
    if (!f) return false;
    // A negative result means no recipe joins these two, and the held item stays untouched.
    int result = FindSynthesisFood(RecipeKeyOf(f->Id(), ingredientId));
    if (result < 0) return false;
    eng::Node* hand = (right ? rightHand : leftHand).get();
    FoodsBase* made = CreateFood(world(), result, hand ? hand : &node());
    if (!made) return false;  // no template: keep what is held
    made->node().localPosition = kHoldPosition;
    made->InitData();
    // Drawn where the replaced item was drawn, not at the template's order.
    DrawAtLayer(made, CookLayer());
    // The old item goes only once its replacement exists. One item stands in for another, so
    // `currentFoodCount` stays the same.
    world().Destroy(&f->node());
    slot = made;
    return true;
}

bool PlayerHands::ChoiceCase(int wantedBase, int ingredientId) {
    if (leftFood && leftFood->Id() == wantedBase && TryCombine(false, ingredientId)) return true;
    if (rightFood && rightFood->Id() == wantedBase && TryCombine(true, ingredientId)) return true;
    return false;
}

void PlayerHands::CombineOtherwise(int c) {
    // Tries left before right and stops at the first success, so one call uses up a single
    // ingredient. Only cooked items and the uncooked base are tried.
    for (bool right : {false, true}) {
        FoodsBase* f = (right ? rightFood : leftFood).get();
        if (!f) continue;
        if (f->foodState == FoodState::Cooked && TryCombine(right, c)) return;
        if (f->Id() == FoodId::UncookedBase && TryCombine(right, c)) return;
    }
}

void PlayerHands::Synthetic(int c) {
    FoodsBase* l = leftFood.get();
    FoodsBase* r = rightFood.get();
    // A cooked patty and a cooked sausage together make the ingredient ambiguous, whichever hand
    // holds which.
    bool baseChoice = (IsCooked(l, FoodId::Patty) && IsCooked(r, FoodId::Sausage)) ||
                      (IsCooked(l, FoodId::Sausage) && IsCooked(r, FoodId::Patty));
    if (baseChoice) {
        bool burger = false, hotDog = false;
        for (FoodsBase* d : GetAllFoodDemand()) {
            if (!d) continue;
            burger |= d->syntheticFoods == SyntheticFoods::Hamburger;
            hotDog |= d->syntheticFoods == SyntheticFoods::HotDog;
        }
        // Demands settle it only if exactly one kind is ordered. With hot dogs ordered and no
        // burgers, the sausage is combined; with both or neither ordered, the general left-first
        // order applies.
        if (burger != hotDog) {
            ChoiceCase(hotDog ? FoodId::Sausage : FoodId::Patty, c);
            // Returns even if nothing was combined, so the ingredient never falls back to the base
            // no guest is waiting for.
            return;
        }
    }
    CombineOtherwise(c);
}

void PlayerHands::SyntheticCake(int c) {
    FoodsBase* l = leftFood.get();
    FoodsBase* r = rightFood.get();
    bool baseChoice = (IsCooked(l, FoodId::RoundCakeBase) && IsCooked(r, FoodId::SquareCakeBase)) ||
                      (IsCooked(l, FoodId::SquareCakeBase) && IsCooked(r, FoodId::RoundCakeBase));
    if (baseChoice) {
        bool round = false, square = false;
        for (FoodsBase* d : GetAllFoodDemand()) {
            // Unlike Synthetic, this counts only demands whose recipe contains the ingredient: an
            // ordered round cake without it does not favour the round base.
            if (!d || !CompositeContains(d->data.compositeId, c)) continue;
            round |= d->syntheticFoods == SyntheticFoods::YuanCake;
            square |= d->syntheticFoods == SyntheticFoods::FangCake;
        }
        if (round != square) {
            ChoiceCase(square ? FoodId::SquareCakeBase : FoodId::RoundCakeBase, c);
            return;
        }
    }
    CombineOtherwise(c);
}

// ---- the trash can

int PlayerHands::ThrowFoods() {
    FoodsBase* l = leftFood.get();
    FoodsBase* r = rightFood.get();
    bool right;
    // A burnt item goes before a good one, and left goes before right within each group. With a
    // good item on the left and a burnt one on the right, the right one is thrown and the left one
    // moves over.
    if (l && l->foodState == FoodState::Bad)
        right = false;
    else if (r && r->foodState == FoodState::Bad)
        right = true;
    else if (l)
        right = false;
    else if (r)
        right = true;
    else
        return 0;
    FoodsBase* f = right ? r : l;
    // Read before the item's node is destroyed.
    int price = f->GetFoodPrice();
    if (right)
        PutDownRight();
    else
        PutDownLeft();
    world().Destroy(&f->node());
    if (right) MoveLeftToRight();
    return price;
}

// ---- queries, layers, reset, tutorial

std::vector<FoodsBase*> PlayerHands::CurrentHoldingFood() const {
    std::vector<FoodsBase*> out;
    if (FoodsBase* r = rightFood.get()) out.push_back(r);
    if (FoodsBase* l = leftFood.get()) out.push_back(l);
    return out;
}

bool PlayerHands::IsHaveSyntheticCooked() const {
    return (leftFood && leftFood->IsHaveSyntheticCooked()) ||
           (rightFood && rightFood->IsHaveSyntheticCooked());
}

void PlayerHands::SetSpawnLayer(int layer) {
    // Items already marked with this layer are skipped, which works because DrawAtLayer stores the
    // cook's layer in them and not the raised order.
    for (FoodsBase* f : CurrentHoldingFood())
        if (f->layer != layer) DrawAtLayer(f, layer);
}

void PlayerHands::ResetHand() {
    // Items put aside for the tutorial are destroyed too, so none survives a reset. The pick-up
    // animation tracks are not touched here; ResetPlayer clears them through StopAnimation.
    for (eng::Ref<FoodsBase>* slot : {&rightFood, &leftFood, &rightFoodTemp, &leftFoodTemp}) {
        if (FoodsBase* f = slot->get()) world().Destroy(&f->node());
        *slot = nullptr;
    }
    ShowHand(true, false);
    ShowHand(false, false);
    currentFoodCount = 0;
}

void PlayerHands::ClearHandGuide() {
    // Outside this guide the held items stay in hand.
    if (!IsGuideRunning("TrashCanGuide")) return;
    if (FoodsBase* l = leftFood.get()) {
        // The item is hidden and remembered, not destroyed; the put-down then frees the slot and
        // lowers the count as for a normal one.
        l->node().SetActive(false);
        leftFoodTemp = l;
        PutDownLeft();
    }
    if (FoodsBase* r = rightFood.get()) {
        r->node().SetActive(false);
        rightFoodTemp = r;
        PutDownRight();
    }
}

void PlayerHands::GetGuideFood() {
    // Each item returns to the hand it came from through Take, which restores the slot, count,
    // animation and layer. The remembered references are dropped afterwards, so a second call
    // brings nothing back.
    if (FoodsBase* r = rightFoodTemp.get()) {
        r->node().SetActive(true);
        PickRight(r);
    }
    if (FoodsBase* l = leftFoodTemp.get()) {
        l->node().SetActive(true);
        PickLeft(l);
    }
    rightFoodTemp = nullptr;
    leftFoodTemp = nullptr;
}

}  // namespace ct
