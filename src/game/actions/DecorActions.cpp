/*
 * Sells decoration styles for the current restaurant, either as a mission paid in decoration coins
 * or as a single style for gold, diamonds or a video. Both actions find the restaurant's
 * DecorateController through Decoration, check point, style and purse in Query, and record
 * ownership there in Execute. A style bought on hold is paid for but not recorded; it becomes
 * owned when ConfirmMission gets it in its held list.
 */
#include "game/actions/DecorActions.h"

#include "engine/scene/World.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/services/MyAnalytics.h"

namespace ct::act {

namespace {

// Saves the style as the point's state and also as unlocked; BuyStyle's query reads the unlock to
// refuse a second sale.
void Own(DecorateController& d, int point, int style) {
    d.SaveSceneStateData(point, style);
    d.SaveSceneUnlockData(point, style, 1);
}

}  // namespace

// Also null when the restaurant's controller is of another type. The pointer is fetched anew for
// each action, as the current restaurant can change.
DecorateController* Decoration(eng::World& world) {
    auto* rc = RestaurantCtrl::Existing(world);
    Restaurant* r = rc ? rc->currentRt.get() : nullptr;
    return r ? dynamic_cast<DecorateController*>(r->decorateCtrl()) : nullptr;
}

Verdict ConfirmMission::Query(eng::World& world) const {
    DecorateController* d = Decoration(world);
    auto* economy = NumericalValueManager::Existing(world);
    // Styles count from 1, so a style left at 0 is refused here along with an unknown point.
    if (!d || !economy || !d->GetPoint(point) || style < 1)
        return Verdict::No(Refusal::Unknown, "no decoration point " + std::to_string(point));
    if (economy->GetDecorateCoinNum() < coins)
        return Verdict::No(Refusal::NotEnoughDecorateCoins, "not enough decoration coins");
    return Verdict::Yes();
}

Verdict ConfirmMission::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    DecorateController& d = *Decoration(world);
    auto* economy = NumericalValueManager::Existing(world);
    auto* analytics = MyAnalytics::Existing(world);
    if (analytics) analytics->Decorate_User();
    // Held styles are only unlocked; the point's state is left to the chosen style, saved next.
    for (const auto& [p, s] : held) d.SaveSceneUnlockData(p, s, 1);
    Own(d, point, style);
    economy->RefreshDecorateCoin(-coins);
    economy->RefreshDecorateKey(1);
    if (analytics) analytics->ConsumeDecorativeCoin_Task(coins, 1);
    if (endsGroup) d.SaveDecorateGroup();
    DecorateScenePoint* p = d.GetPoint(point);
    if (analytics) analytics->FirstDecMisson_Click(p ? p->MissionIndex() : 0, icon);
    return v;
}

Verdict BuyStyle::Query(eng::World& world) const {
    DecorateController* d = Decoration(world);
    auto* economy = NumericalValueManager::Existing(world);
    if (!d || !economy || !d->GetPoint(point) || style < 1)
        return Verdict::No(Refusal::Unknown, "no decoration point " + std::to_string(point));
    // Asked before any payment, so a video is not accepted for an owned style either.
    if (d->GetUnlockState(point, style)) return Verdict::No(Refusal::AlreadyOwned, "owned");
    if (byVideo) return Verdict::Yes();
    // A purse equal to the price is enough: 100 gold buys a style for 100.
    if (currency == Currency::Gold && economy->GetGoldNum() < price)
        return Verdict::No(Refusal::NotEnoughGold, "not enough gold");
    if (currency == Currency::Diamonds && economy->GetDiamondNum() < price)
        return Verdict::No(Refusal::NotEnoughDiamonds, "not enough diamonds");
    return Verdict::Yes();
}

Verdict BuyStyle::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    DecorateController& d = *Decoration(world);
    auto* economy = NumericalValueManager::Existing(world);
    auto* analytics = MyAnalytics::Existing(world);
    if (byVideo) {
        // On hold nothing is saved here, and the caller has to pass the style on to
        // ConfirmMission.
        if (!hold) Own(d, point, style);
    } else if (currency == Currency::Gold) {
        // Gold ignores hold: the style is owned at once, even during a mission.
        Own(d, point, style);
        economy->AddGold(-price);
        if (analytics) analytics->ConsumeCurrency_Task(0, 1, price);
    } else {
        // The diamonds are spent now even when the style is on hold; only the ownership waits.
        economy->RefreshDiamond(-price);
        if (analytics) analytics->ConsumeCurrency_Task(1, 1, price);
        if (!hold) Own(d, point, style);
    }
    return v;
}

}  // namespace ct::act
