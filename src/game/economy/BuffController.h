// The two infinite-energy flags: a period has been granted (or runs), and its countdown has
// been started. Not saved; login rebuilds them from the saved end time.
#pragma once

#include "game/core/LSingleTonMono.h"

namespace ct {

class BuffController : public LSingleTonMono<BuffController> {
  public:
    bool PowerBuff = false;
    bool UsePowerBuff = false;
};

}  // namespace ct
