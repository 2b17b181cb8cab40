// The cook's two hands: take, combine, park and throw food at every station.
#pragma once

#include "engine/scene/Component.h"

namespace ct {

class PlayerHands : public eng::Behaviour {
public:
    // Items held, 0..2.
    virtual int HeldCount() const { return 0; }
    // Empties and destroys what is held.
    virtual void ResetHand() {}
    // Puts held items aside for the trash-can tutorial.
    virtual void ClearHandGuide() {}
    // Draws carried items at layer + 2.
    virtual void SetSpawnLayer(int /*layer*/) {}
};

}  // namespace ct
