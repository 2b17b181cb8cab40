/*
 * Points a hint hand at the next useful tap for the first guest's order. While the level plays
 * undisturbed and the cook stands still, Update starts a wait that ends in Evaluate. Evaluate
 * picks a target by the wanted food's id and passes it to Point, then a second wait sets state
 * back to None and the cycle begins again. The state field drives this cycle and is also what the
 * controller reports to the kitchen.
 */
#include "game/tutorial/WeakHandGuide.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/BarController.h"
#include "game/characters/Guest.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/config/Recipe.h"
#include "game/foods/FoodsBase.h"
#include "game/level/SceneController.h"
#include "game/stations/CookingTable.h"
#include "game/stations/PlaceTable.h"
#include "game/tutorial/GuideLevel.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

namespace {

using CN = CraftingName;

eng::Node* NodeOf(CraftingTableBase* t) {
    return t ? &t->node() : nullptr;
}

// Aims at the middle of the collider, which can lie away from the node's origin; z comes from the
// node because the bounds used here are 2D.
eng::Vec3 TapPoint(eng::Node& n) {
    if (auto* c = n.GetComponent<eng::Collider2D>()) {
        eng::Vec2 at = c->bounds().center();
        return {at.x, at.y, n.position().z};
    }
    return n.position();
}

// Gives the first held food with this id, or null when there is no cook or he has no hands
// component.
FoodsBase* Holding(int id) {
    PlayerController* cook = guide::Cook();
    if (!cook || !cook->hands) return nullptr;
    for (FoodsBase* f : cook->hands->CurrentHoldingFood())
        if (f && f->Id() == id) return f;
    return nullptr;
}

}  // namespace

void WeakHandGuide::Awake() {
    if (!handRect) handRect = node().Find("Hand");
    eng::Ref<WeakHandGuide> self(this);
    // A tap skips the rest of the wait and picks the target anew. In state None there is no cycle
    // to advance, so it is ignored.
    clickCallBack = [self] {
        if (self && self->Showing() && self->state != WeakGuidState::None) self->Evaluate();
    };
}

bool WeakHandGuide::Showing() const {
    return node().activeInHierarchy();
}

void WeakHandGuide::Show() {
    // A hint already on screen keeps its state and its running wait.
    if (Showing()) return;
    node().SetActive(true);
    state = WeakGuidState::None;
    HideHand();
}

// The node stays active, so while the level still plays Update can start a new countdown; only the
// end of the level switches the node off.
void WeakHandGuide::Close() {
    eng::CancelInvoke(*this);
    state = WeakGuidState::None;
    HideHand();
}

void WeakHandGuide::Update() {
    SceneController* level = guide::Level();
    if (!level || !level->IsPlayingOrPause()) {
        // The level is over: the hint goes until the next order shows it.
        Close();
        node().SetActive(false);
        return;
    }
    NoviceGuideController* c = NoviceGuideController::Existing(world());
    // A guide holds the screen, or the game is paused (its menu is over the level): the hint
    // waits, so the hand never points through a menu.
    if ((c && c->IsRunning()) || world().clock().timeScale() == 0) {
        eng::CancelInvoke(*this);
        state = WeakGuidState::None;
        HideHand();
        return;
    }
    // Placed again on each update, so the hand stays on a target that moves.
    if (eng::Node* t = target_.get(); t && handRect) {
        eng::Vec2 local;
        if (auto* r = eng::RectOf(&node()); r && r->WorldToLocalPoint(TapPoint(*t), local))
            handRect->localPosition = {local.x, local.y, 0};
    }
    PlayerController* cook = guide::Cook();
    // Only None starts a wait. Without this check each frame would ask for a new one.
    if (state != WeakGuidState::None || (cook && cook->isPathfinding)) return;
    state = WeakGuidState::CountDown;
    eng::Ref<WeakHandGuide> self(this);
    eng::Invoke(*this, "CountDown", waitTime, [self] {
        if (self) self->Evaluate();
    });
}

void WeakHandGuide::Evaluate() {
    BarController* bar = BarController::Existing(world());
    std::vector<Guest*> guests = bar ? bar->GetCurrentGuestList() : std::vector<Guest*>{};
    FoodsBase* want = guests.empty() ? nullptr : guests.front()->CurrentFoodOne();
    // With no guest or no order left, None lets Update start another wait and look again.
    if (!want) {
        state = WeakGuidState::None;
        HideHand();
        return;
    }
    const int id = want->Id();
    eng::Node* at = nullptr;
    // Ids below 3 are drinks, 3 to 5 snacks and the rest dishes, so 2 goes to DrinkTarget, 4 to
    // SnackTarget and 6 to DishTarget. The state is set even when no target is found and the hand
    // hides.
    if (id < 3) {
        state = WeakGuidState::Drinks;
        at = DrinkTarget(*want);
    } else if (id < 6) {
        state = WeakGuidState::Street;
        at = SnackTarget(*want);
    } else {
        state = WeakGuidState::Hamburger;
        at = DishTarget(*want);
    }
    Point(at);
    // Looked at again when the cook next stands still: what is useful moves on with his work.
    eng::Ref<WeakHandGuide> self(this);
    // Only the state is reset here. The hand stays where it is through the following countdown, so
    // the target is normally chosen again after two waits.
    eng::Invoke(*this, "LookAgain", waitTime, [self] {
        if (self && self->state != WeakGuidState::None) self->state = WeakGuidState::None;
    });
}

// First check of all three target methods: food in the cook's hands sends the hand to the guest's
// order, food on the tray sends it to the tray. Null means the food still has to be made.
eng::Node* WeakHandGuide::HeldOrParked(FoodsBase& want) {
    if (Holding(want.Id())) return &want.node();
    auto* tray = dynamic_cast<PlaceTable*>(guide::Station(CN::TuoPan1));
    FoodsBase* parked = tray ? tray->currentFoods.get() : nullptr;
    if (parked && parked->Id() == want.Id() && want.foodState != FoodState::Bad)
        return &tray->node();
    return nullptr;
}

eng::Node* WeakHandGuide::DrinkTarget(FoodsBase& want) {
    if (eng::Node* n = HeldOrParked(want)) return n;
    CraftingTableBase* machine =
        guide::Station(want.Id() == 1 ? CN::YinLiao_KeLe : CN::YinLiao_ChengZhi);
    // While it pours, the hand waits for the machine to finish.
    if (!machine || machine->state == CraftingState::InUse) return nullptr;
    return NodeOf(machine);
}

eng::Node* WeakHandGuide::SnackTarget(FoodsBase& want) {
    if (eng::Node* n = HeldOrParked(want)) return n;
    switch (want.Id()) {
        case 3:
            return NodeOf(guide::Station(CN::XiaoChi_ShuTiao));
        case 4:
            return NodeOf(guide::Station(CN::XiaoChi_ShuPian));
        case 5:
            return NodeOf(guide::Station(CN::XiaoChi_JiKuai));
        default:
            eng::Log::Info("非小吃食物");
            return nullptr;
    }
}

// Works back from the finished dish to the part it still needs. Only the second id in compositeId
// is followed, and a dish with fewer than two parts gets no hint.
eng::Node* WeakHandGuide::DishTarget(FoodsBase& want) {
    if (eng::Node* n = HeldOrParked(want)) return n;
    std::vector<std::string> parts = SplitIds(want.data.compositeId);
    if (parts.size() < 2) return nullptr;
    const int part = std::atoi(parts[1].c_str());
    if (FoodsBase* held = Holding(part)) {
        switch (held->foodState) {
            case FoodState::Bad:
                return NodeOf(guide::Station(CN::LaJiTong));
            case FoodState::Cooked:
                return NodeOf(guide::Station(CN::MianBao));
            case FoodState::Living: {
                CraftingTableBase* g = guide::Station(CN::LuZao1);
                // Raw food can go only on an idle griddle; until then the hand hides.
                return g && g->state == CraftingState::None ? NodeOf(g) : nullptr;
            }
            default:
                eng::Log::Info("合成教学的食物类型有问题含有不该有的类型");
                return nullptr;
        }
    }
    auto* griddle = dynamic_cast<CookingTable*>(guide::Station(CN::LuZao1));
    if (!griddle) return nullptr;
    FoodsBase* on = griddle->currentFoods.get();
    // Nothing in hand and nothing on the griddle: the next tap is on the supply of the part.
    if (!on) return NodeOf(guide::Station(CN::RouBing));
    // Hides the hand while the griddle works or holds some other food.
    if (on->Id() != part || griddle->state == CraftingState::InUse) return nullptr;
    return &griddle->node();
}

void WeakHandGuide::Point(eng::Node* at) {
    eng::Node* hand = handRect.get();
    if (!at || !hand) {
        HideHand();
        return;
    }
    // Compared before target_ is overwritten, otherwise a change of target would go unnoticed.
    const bool moved = target_.get() != at;
    target_ = at;
    eng::Vec2 local;
    if (auto* r = eng::RectOf(&node()); r && r->WorldToLocalPoint(TapPoint(*at), local))
        hand->localPosition = {local.x, local.y, 0};
    // A visible hand on the same target keeps its movement; restarting it at each evaluation would
    // make it jump.
    if (hand->activeSelf() && !moved) return;
    hand->SetActive(true);
    if (eng::Node* pic = hand->Find("Pic")) {
        // The movement loops without end, so the old one is stopped before a new one starts on the
        // same picture. It swings between y -70 and -20.
        eng::KillTweens(*this);
        pic->localPosition = {0, -70, 0};
        eng::TweenMoveLocal(*pic, eng::Vec3{0, -20, 0}, 0.45f)
            .SetOwner(this)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void WeakHandGuide::HideHand() {
    // Dropping the target stops Update from placing the hand, and makes the next Point count as a
    // move.
    target_ = nullptr;
    if (eng::Node* h = handRect.get(); h && h->activeSelf()) h->SetActive(false);
}

}  // namespace ct
