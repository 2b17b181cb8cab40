// The cook's two hands: take, combine, park and throw food at every station.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SpriteRenderer.h"

namespace ct {

class PlayerHands : public eng::Behaviour {
public:
    // Hand pictures, drawn at the cook's order + 1. // needed by the restaurant
    eng::Ref<eng::SpriteRenderer> rightHandSprite, leftHandSprite;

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
