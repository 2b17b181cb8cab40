// Base of the ad facade: what the current request is for, and events routed to it by method
// name. A facade defines the methods it implements; a name it lacks is dropped.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace ct {

class ADEventBase : public eng::Behaviour {
  public:
    using Method = std::function<void(const std::vector<std::string>& args)>;

    int rewardType = -1;  // RewardTypeEnum of the pending rewarded video
    int interstitialType = -1;

    // Logs "ADEvent:" + name, waits the router's wait in real time, then invokes the method of
    // that name with args when the facade has one.
    void DoEvent(const std::string& name, std::vector<std::string> args = {});
    bool HasMethod(const std::string& name) const { return methods_.count(name) > 0; }

  protected:
    void DefineMethod(std::string name, Method method);

  private:
    eng::Routine DoEventSteps(std::string name, std::vector<std::string> args);
    std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace ct
