// The ad event router: turns every slot of the ad bridge into a call, by method name, on the
// facade, after logging it and waiting wait_mSec of real time. Made once at start-up.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/ADEventBase.h"

namespace eng {
class World;
}

namespace ct {

class ADManager : public eng::Behaviour {
  public:
    static constexpr const char* kNodeName = "ADManager";
    // Waited before every SDK call and every routed event, in real time, so the waits run on
    // while the game stands still at time scale 0 (the revive offer).
    static constexpr int wait_mSec = 200;

    static ADManager* inst();
    static ADManager* Inst(eng::World& world);
    static ADManager* Create(eng::World& world);

    eng::Ref<ADEventBase> ad;

    // Remembers the facade and subscribes to each slot of the World's ad bridge. Called again,
    // it replaces its earlier subscriptions rather than adding to them.
    void InitADManager(ADEventBase* facade);

    // The SDK's answers, at once.
    static bool HasAvailableRewardVideo();
    static bool HasAvailableInterstitial();

    void OnDestroy() override;

  private:
    void Unsubscribe();
    void Route(const char* name, std::vector<std::string> args = {});

    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace ct
