// One seat at the bar counter: where an ordering guest sits, the drawing order it sits at, and
// the trail shown when its coins are swiped. Taken from the moment a guest is sent to it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace ct {

class BarSeat : public eng::Behaviour {
  public:
    int _seatIndex = 0;
    int _spriteLayer = 0;
    // The guest occupying the seat (the guest's node), or none.
    eng::Ref<eng::Node> _currentGuest;
    eng::Ref<eng::ParticleSystem> _trailEffect;

    // "_trailEffect" names the child holding the particle trail ("TrailEffect" by default).
    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    bool IsFree() const { return !_currentGuest; }
    void SetGuest(eng::Node* guest) { _currentGuest = guest; }
    void FreeSeat() { _currentGuest = nullptr; }

  private:
    std::string trailName_ = "TrailEffect";
};

}  // namespace ct
