// Moves the cook: every tap on a station or guest queues a walk and an arrival action, carried
// out one after the other in tap order.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/core/LSingleTonMono.h"
#include "game/level/IClickInteraction.h"

namespace ct {

class PlayerHands;

enum class PlayerLayer { Top = 500, Bottom = 750 };

class PlayerController : public LSingleTonMono<PlayerController> {
public:
    PlayerHands* hands = nullptr;

    void Init() override;
    // Walk to a point, then run callBack.
    void Move(eng::Vec3 targetPos, Action callBack);
    // Walk to the nearest of several stand points, then run callBack.
    void Move(const std::vector<eng::Vec3>& targetArray, Action callBack);
    // Fewer than two items are held.
    bool IsPickUpFood() const;
    int playerLayer() const;
    void ResetPlayer();
    // needed by stations: the carrying animations of the right (track 1) and left (track 2) hand
    void PlayPickUpOne();
    void PlayPickUpTwo();
    void ClearPickUp(int index);
};

}  // namespace ct
