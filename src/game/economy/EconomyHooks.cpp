#include "game/economy/EconomyHooks.h"

#include "engine/scene/World.h"
#include "game/save/DB.h"

namespace ct {

EconomyHooks& EconomyHooks::inst() {
    return eng::World::Current()->Service<EconomyHooks>();
}

void WriteHeartToRecord(int heartCount, float heartTime) {
    DB* db = DB::inst();
    if (!db || !db->user) return;
    db->user->set_heart(heartCount);
    db->user->set_heartTime(heartCount == 5 ? 0.0f : heartTime);
}

}  // namespace ct
