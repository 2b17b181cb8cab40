/*
 * Applies what the wheel, the offers and the energy offer do to the player's balances. Each
 * Execute runs its own Query first and returns a refusal before anything changes. Spins work on
 * the flags in UserData, while rewards and hearts go through NumericalValueManager; an action
 * whose store does not exist yet answers NotNow.
 */
#include "game/actions/Rewards.h"

#include <string>

#include "engine/scene/World.h"
#include "game/config/configJson.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/save/UserData.h"
#include "game/services/MyAnalytics.h"

namespace ct::act {

// Either flag is enough: with the daily spin used up, the wheel still offers a free one while
// ConfigPrizeFirst is false.
bool FreeSpinLeft() {
    UserData* device = UserData::inst();
    return device && (device->DayPrizeWhell() || !device->ConfigPrizeFirst());
}

Verdict SpinWheel::Query(eng::World&) const {
    if (!UserData::inst()) return Verdict::No(Refusal::NotNow, "the game has not started");
    return Verdict::Yes();
}

Verdict SpinWheel::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    UserData* device = UserData::inst();
    // Reset by free and paid spins alike; only a free one also clears the day's flag.
    device->set_ContinuitySucessNumPW(0);
    if (free) device->set_DayPrizeWhell(false);
    return v;
}

Verdict TakeReward::Query(eng::World& world) const {
    if (!NumericalValueManager::Existing(world))
        return Verdict::No(Refusal::NotNow, "the game has not started");
    // Zero passes: it pays nothing but is still reported.
    if (amount < 0) return Verdict::No(Refusal::Unknown, "a reward is never negative");
    return Verdict::Yes();
}

// On a refusal `total` is left untouched, so the caller must read the verdict first.
Verdict TakeReward::Execute(eng::World& world, int* total) const {
    Verdict v = Query(world);
    if (!v) return v;
    auto* e = NumericalValueManager::Existing(world);
    const bool diamonds = currency == Currency::Diamonds;
    if (diamonds)
        e->RefreshDiamond(amount);
    else
        e->AddGold(amount, refreshGoldText);
    if (auto* a = MyAnalytics::Existing(world))
        a->GetCurrency_Task(diamonds ? 1 : 0, static_cast<int>(way), amount);
    if (total) *total = diamonds ? e->GetDiamondNum() : e->GetGoldNum();
    return v;
}

Verdict BuyEnergy::Query(eng::World& world) const {
    auto* e = NumericalValueManager::Existing(world);
    if (!e) return Verdict::No(Refusal::NotNow, "the game has not started");
    // Tested before the price, so a player with full hearts gets AtMax even when short of
    // diamonds.
    if (e->GetHeartNum() >= NumericalValueManager::kMaxHeart)
        return Verdict::No(Refusal::AtMax, "the hearts are full");
    if (pay == EnergyPay::Diamonds && e->GetDiamondNum() < GameConfig().hypostheniaDia)
        return Verdict::No(Refusal::NotEnoughDiamonds, "not enough diamonds");
    return Verdict::Yes();
}

Verdict BuyEnergy::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    auto* e = NumericalValueManager::Existing(world);
    if (pay == EnergyPay::Diamonds) e->RefreshDiamond(-GameConfig().hypostheniaDia);
    e->PhysicalPowerAdd(1);
    CallHook(EconomyHooks::inst().PowerRecovery_User, 1);
    return v;
}

}  // namespace ct::act
