// The one interface of tappable scene objects (stations, milky-tea cups, guests). The touch
// router passes the cook and two empty callbacks; tutorials pass a noviceCallBack that the
// object invokes when its action is done.
#pragma once

#include <functional>

namespace ct {

class PlayerController;
using Action = std::function<void()>;

class IClickInteraction {
  public:
    virtual ~IClickInteraction() = default;
    virtual void Click(PlayerController* player, Action callBack, Action noviceCallBack) = 0;
};

}  // namespace ct
