// What the wheel, the offers and the energy offer give: a spin (free once a day), a prize or
// an offer's amount paid into a balance, a heart bought with diamonds or a video.
#pragma once

#include "game/actions/Verdict.h"

namespace eng {
class World;
}

namespace ct::act {

// Whether the wheel offers a free spin when it opens: today's, or the very first one (the
// wheel's opening marks the first as offered).
bool FreeSpinLeft();

struct SpinWheel {
    bool free = true;  // the spin the wheel offered free; false: a watched video pays for it

    Verdict Query(eng::World& world) const;
    // Uses up the free spin; where the wheel stops is the wheel's draw.
    Verdict Execute(eng::World& world) const;
};

// The analytics channel of a reward.
enum class RewardWay { Offer = 3, Wheel = 4 };

// An amount of gold or diamonds a video, an offer or the wheel gives.
struct TakeReward {
    Currency currency = Currency::Gold;
    int amount = 0;
    RewardWay way = RewardWay::Offer;
    bool refreshGoldText = true;  // false: the screen counts the gold display up itself

    Verdict Query(eng::World& world) const;
    // Pays and reports; answers the new balance through `total`.
    Verdict Execute(eng::World& world, int* total = nullptr) const;
};

enum class EnergyPay { Diamonds, Video };

// One heart from the energy offer.
struct BuyEnergy {
    EnergyPay pay = EnergyPay::Diamonds;

    Verdict Query(eng::World& world) const;
    Verdict Execute(eng::World& world) const;
};

}  // namespace ct::act
