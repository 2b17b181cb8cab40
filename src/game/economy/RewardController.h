// Looks up the player's current level-box record at start-up.
#pragma once

#include "game/config/TableRecords.h"
#include "game/core/LSingleTonMono.h"

namespace ct {

class RewardController : public LSingleTonMono<RewardController> {
  public:
    int _levelBoxId = -1;
    BoxData _boxData;

    // Box id from the player record, and its level-box record (a missing one is logged).
    void Init() override;
};

}  // namespace ct
