// The ad facade screens call: requests a rewarded video for a reward type and, when the SDK
// reports it watched, pays out through the screen registered for that type. Requests are
// fire-and-forget; the answer is there for whoever wants it.
#pragma once

#include "engine/core/Async.h"
#include "game/services/ADEventBase.h"
#include "game/services/AdEnums.h"

namespace eng {
class World;
}

namespace ct {

class MyAds : public ADEventBase {
  public:
    static constexpr const char* kNodeName = "MyAds";

    // The facade of the current World (or of world); null until Create.
    static MyAds* inst();
    static MyAds* Inst(eng::World& world);
    // Makes the facade on its own node and makes it the World's one facade.
    static MyAds* Create(eng::World& world);

    MyAds();
    void Awake() override;
    void OnDestroy() override;

    // Later true when a video was shown, false when none was available.
    eng::Pending<bool> OnShowRewardVideo(RewardTypeEnum type);
    eng::Pending<bool> OnShowRewardVideo(int type);
    eng::Pending<bool> OnShowInterstitial(int type);
    void OnShowBanner(bool isTop);
    void OnHideBanner();

    // ---- events routed by name
    void onRewardComplete();
    void onRewardLoadFialed();
    void onRewardLoaded();
    void onInterstitialClick();
    void onInterstitialClose();

  private:
    eng::Routine ShowRewardVideoSteps(int type, eng::Pending<bool> result);
    eng::Routine ShowInterstitialSteps(int type, eng::Pending<bool> result);
    eng::Routine BannerSteps(bool show);
};

}  // namespace ct
