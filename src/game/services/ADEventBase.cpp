/*
 * Keeps a facade's handlers by name and runs the wanted one in a routine after ADManager's wait,
 * so DoEvent returns before the handler has run.
 */
#include "game/services/ADEventBase.h"

#include "engine/core/Log.h"
#include "engine/time/Routines.h"
#include "game/services/ADManager.h"

namespace ct {

void ADEventBase::DefineMethod(std::string name, Method method) {
    methods_[std::move(name)] = std::move(method);
}

void ADEventBase::DoEvent(const std::string& name, std::vector<std::string> args) {
    eng::Log::Info("ADEvent:" + name);
    eng::StartRoutine(*this, DoEventSteps(name, std::move(args)));
}

eng::Routine ADEventBase::DoEventSteps(std::string name, std::vector<std::string> args) {
    co_await eng::WaitRealtime(ADManager::wait_mSec / 1000.0);
    auto it = methods_.find(name);
    if (it == methods_.end()) co_return;  // not one the facade implements
    // Copied, so the handler outlives its map entry if the call redefines that name.
    Method m = it->second;
    m(args);
}

}  // namespace ct
