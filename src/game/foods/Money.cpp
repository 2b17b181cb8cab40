/*
 * Shows a guest's coins and pays them out when collected. Collect drives the payout: it marks the
 * pile as taken, plays the feedback, adds the gold, and ends in ClearObj, which destroys the pile
 * and frees its seat.
 */
#include "game/foods/Money.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/foods/ChildRef.h"
#include "game/level/SceneController.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

void Money::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "anim", animPath);
    eng::json_fields::Read(f, "moneyValue", _moneyValue);
}

void Money::Awake() {
    if (!anim) anim = ComponentAt<eng::SkeletonAnimation>(node(), animPath);
}

void Money::PlayMoneyAnimation(bool hasTip) {
    // The skeleton drops the coins and rests on the pile (the tipped one after "jinyinbi"); a
    // pile drawn as a picture shows the tip by its picture.
    if (eng::SkeletonAnimation* a = anim.get(); a && a->valid()) {
        a->SetAnimation(0, hasTip ? "jinyinbi" : "jinbi", false);
        return;
    }
    // Without a tip the picture stays as the prefab set it.
    if (auto* pic = node().GetComponent<eng::SpriteRenderer>(); pic && hasTip)
        pic->sprite = "qiandui_xiaofei";
}

void Money::Play2DMoneyEffect() {
    KitchenHooks& k = Kitchen(world());
    k.coinBurst(node().position());
}

void Money::ClearObj() {
    if (eng::Node* fx = _goldFlyEffect.get()) world().Destroy(fx);
    if (eng::Node* t = _target.get()) world().Destroy(t);
    // The seat and the hooks are taken into locals first, so nothing after Destroy reads this
    // object.
    int seat = _seatIndex;
    KitchenHooks& k = Kitchen(world());
    world().Destroy(&node());
    k.freeBarSeat(seat);
}

bool Money::Collect() {
    if (_isAdd) return false;
    // Set before any payout, so a second call returns false and adds no gold.
    _isAdd = true;
    PlaySound("guest_goldget");
    ShowFloatNumber(node().position(), _moneyValue);
    if (SceneController* sc = SceneController::Instance())
        sc->RefreshGold(static_cast<float>(_moneyValue));
    // Must come before ClearObj, because the burst starts from this node's position.
    Play2DMoneyEffect();
    ClearObj();
    return true;
}

}  // namespace ct
