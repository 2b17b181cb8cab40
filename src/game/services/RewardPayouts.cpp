/*
 * Maps a reward type to a screen slot, finds the screen registered in that slot and calls its
 * payout. A screen must therefore register before its video completes, or Pay logs an error and
 * returns false.
 */
#include "game/services/RewardPayouts.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace ct {

// Unlisted numbers fall to Finish as well: 3, 9 and 42 all give the same slot.
RewardScreen PayoutScreenFor(int rewardType) {
    switch (static_cast<RewardTypeEnum>(rewardType)) {
        case RewardTypeEnum::MoneyDeficit:
            return RewardScreen::NotEnoughGold;
        case RewardTypeEnum::Hyposthenia:
            return RewardScreen::NotEnougtPower;
        case RewardTypeEnum::Resurrection:
            return RewardScreen::Game;
        case RewardTypeEnum::FreeDiamond:
            return RewardScreen::NotEnoughDiamond;
        case RewardTypeEnum::StoreDiamond:
            return RewardScreen::Store;
        case RewardTypeEnum::PrizeWhell:
            return RewardScreen::PrizeWhell;
        case RewardTypeEnum::DecorateLock:
            return RewardScreen::Decorate;
        case RewardTypeEnum::Upgrade:
            return RewardScreen::LevelUp;
        default:
            return RewardScreen::Finish;  // DoubleGold, TrebleGold and the rest
    }
}

RewardPayouts& RewardPayouts::Of(eng::World& world) {
    return world.Service<RewardPayouts>();
}

void RewardPayouts::Register(RewardScreen which, eng::Behaviour* screen) {
    // A negative value turns into a huge size_t, so the one comparison below rejects it along with
    // Count and anything above.
    auto i = static_cast<size_t>(which);
    if (i >= screens_.size()) return;
    // Tested here because the slot stores a plain Behaviour. A refused screen leaves the previous
    // entry in place, while null passes through and clears it.
    if (screen && !dynamic_cast<IRewardVideoPayout*>(screen)) {
        eng::Log::Error("reward payout: " + screen->node().name + " does not pay rewarded videos");
        return;
    }
    screens_[i] = screen;
}

IRewardVideoPayout* RewardPayouts::Find(RewardScreen which) const {
    auto i = static_cast<size_t>(which);
    if (i >= screens_.size()) return nullptr;
    return dynamic_cast<IRewardVideoPayout*>(screens_[i].get());
}

bool RewardPayouts::Pay(int rewardType) {
    IRewardVideoPayout* screen = Find(PayoutScreenFor(rewardType));
    if (!screen) {
        eng::Log::Error("reward payout: no screen pays reward type " + std::to_string(rewardType));
        return false;
    }
    // The original type is passed on, so a screen serving several types, such as Finish with 3 and
    // 9, can tell them apart.
    screen->PayRewardVideo(static_cast<RewardTypeEnum>(rewardType));
    return true;
}

}  // namespace ct
