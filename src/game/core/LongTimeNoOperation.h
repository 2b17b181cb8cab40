// Developer aid: logs when nobody has touched the screen for a while. Does nothing unless the
// developer mode is on and the scene switch `isAllowCheck` is set.
#pragma once

#include "engine/scene/Component.h"

namespace ct {

class LongTimeNoOperation : public eng::Behaviour {
  public:
    float maxTimeOffset = 30;  // seconds of game time without a touch
    bool isAllowCheck = false;

    // The current World's instance, if one woke.
    static LongTimeNoOperation* inst();

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;

    double lastTouchTime() const { return lastTouch_; }

  private:
    double lastTouch_ = 0;
};

}  // namespace ct
