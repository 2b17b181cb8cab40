/*
 * Fetches the hook table from the current World, which must exist, and presets its analytics
 * entries.
 */
#include "game/level/LevelHooks.h"

#include "engine/scene/World.h"
#include "game/services/MyAnalytics.h"
#include "game/services/PtAnalytics.h"

namespace ct {

LevelHooks& LevelHooks::inst() {
    return eng::World::Current()->Service<LevelHooks>();
}

LevelHooks::LevelHooks() {
    // The instance is looked up at each call; without one the event is dropped.
    FailLevel_Show = [](int level) {
        if (MyAnalytics* a = MyAnalytics::Instance()) a->FailLevel_Show(level);
    };
    SucressLevel_User = [] {
        if (MyAnalytics* a = MyAnalytics::Instance()) a->SucressLevel_User();
    };
    LogReYunEvent = [](const std::string& name) { Analytics::LogReYunEvent(name); };
}

}  // namespace ct
