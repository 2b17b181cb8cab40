// What the reward effects need of the screens above them: the screens' canvas (effects fly
// over it) and whether the in-level HUD is showing. The screen controller installs both when
// it wakes; without one the effects use the first canvas of the scene and no HUD. Per World.
#pragma once

#include "engine/scene/Slot.h"

namespace eng {
class Canvas;
}

namespace ct {

struct ScreenLink {
    static ScreenLink& inst();  // the current World's

    eng::Slot<eng::Canvas*()> screenCanvas{"ScreenLink.screenCanvas", eng::SlotKind::Optional};
    eng::Slot<bool()> hudShowing{"ScreenLink.hudShowing", eng::SlotKind::Optional};
};

}  // namespace ct
