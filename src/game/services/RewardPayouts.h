// Who pays a rewarded video: the screen that asked for it. Screens implement IRewardVideoPayout
// and register with the World's RewardPayouts under the part they play; the ad facade finds the
// screen for a reward type there when the video completes.
//
//   reward type                      screen (RewardScreen)   what PayRewardVideo should run
//   1 MoneyDeficit                   NotEnoughGold           UINotEnoughGold.ShowRewardPanel
//   2 Hyposthenia                    NotEnougtPower          UINotEnougtPower.ShowRewardPanel
//   3 DoubleGold, 9 TrebleGold       Finish                  UIFinish.ShowRewardPanel
//   4 Resurrection                   Game                    UIGame.ResurgenceSuccess
//   5 FreeDiamond                    NotEnoughDiamond        UINotEnoughDiamond.ShowRewardPanel
//   6 StoreDiamond                   Store                   StoreUI.RewardStoreDiamond
//   7 PrizeWhell                     PrizeWhell              UIPrizeWhell.StartTurnWheel
//   8 DecorateLock                   Decorate                UIDecorate.RewardUnLockCallBack
//   10 Upgrade                       LevelUp                 UILevelUp.RewardUpgradeCallBack
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/AdEnums.h"

namespace eng {
class World;
}

namespace ct {

class IRewardVideoPayout {
  public:
    virtual ~IRewardVideoPayout() = default;
    // The video this screen asked for was watched to the end: pay it out.
    virtual void PayRewardVideo(RewardTypeEnum type) = 0;
};

enum class RewardScreen : int {
    Finish = 0,  // also every reward type without a row of its own
    NotEnoughGold,
    NotEnougtPower,
    Game,
    NotEnoughDiamond,
    Store,
    PrizeWhell,
    Decorate,
    LevelUp,
    Count
};

// The screen that pays a reward type.
RewardScreen PayoutScreenFor(int rewardType);

class RewardPayouts {
  public:
    static RewardPayouts& Of(eng::World& world);

    // screen must be a Behaviour implementing IRewardVideoPayout; null clears the entry.
    // Held weakly: a destroyed screen pays nothing.
    void Register(RewardScreen which, eng::Behaviour* screen);
    IRewardVideoPayout* Find(RewardScreen which) const;

    // Calls the payout of the screen for this type; false (logged) when no such screen is held.
    bool Pay(int rewardType);

  private:
    std::array<eng::Ref<eng::Behaviour>, static_cast<size_t>(RewardScreen::Count)> screens_;
};

}  // namespace ct
