/*
 * Links the economy to the level in play, the screens, analytics and the player record. The level
 * finder is one pointer for the whole program, while the hooks are a service of the current World.
 */
#include "game/economy/EconomyHooks.h"

#include "engine/scene/World.h"
#include "game/save/DB.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {
// Constant-initialised, so the kitchen may set it from its own static initialisation.
LevelInPlayFinder levelInPlayFinder = nullptr;
}  // namespace

ILevelInPlay* LevelInPlay(eng::World& world) {
    return levelInPlayFinder ? levelInPlayFinder(world) : nullptr;
}

// The constant result lets the initialiser of a static variable make this call.
bool SetLevelInPlayFinder(LevelInPlayFinder find) {
    levelInPlayFinder = find;
    return true;
}

EconomyHooks& EconomyHooks::inst() {
    return eng::World::Current()->Service<EconomyHooks>();
}

EconomyHooks::EconomyHooks() {
    // Wraps a MyAnalytics method for a hook. The instance is looked up at each call, so the hooks
    // can be built before it exists; until then calls are dropped.
    auto analytics = [](void (MyAnalytics::*property)(int64_t)) {
        return [property](int n) {
            if (MyAnalytics* a = MyAnalytics::Instance()) (a->*property)(n);
        };
    };
    TotalCoins_User = analytics(&MyAnalytics::TotalCoins_User);
    TotalGems_User = analytics(&MyAnalytics::TotalGems_User);
    TotalStars_User = analytics(&MyAnalytics::TotalStars_User);
    PowerRecovery_User = analytics(&MyAnalytics::PowerRecovery_User);
    PowerConsume_User = analytics(&MyAnalytics::PowerConsume_User);
}

void WriteHeartToRecord(int heartCount, float heartTime) {
    DB* db = DB::inst();
    if (!db || !db->user) return;
    db->user->set_heart(heartCount);
    db->user->set_heartTime(heartCount == 5 ? 0.0f : heartTime);
}

}  // namespace ct
