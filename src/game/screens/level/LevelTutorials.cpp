/*
 * Looks up a level's guide number, checks it against the saved list of finished guides and adds to
 * that list. Without a user the restaurant counts as 0; without user data a guide stays pending
 * and nothing is recorded.
 */
#include "game/screens/level/LevelTutorials.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/level/SceneController.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"

namespace ct {

int LevelTutorialFor(int restaurant, int level) {
    return LevelGuide(restaurant, level);
}

namespace {
int CurrentRestaurant() {
    DB* db = DB::inst();
    return db && db->user ? db->user->Restaurant() : 0;
}
}  // namespace

bool IsLevelTutorialPending(int level) {
    int guide = LevelTutorialFor(CurrentRestaurant(), level);
    if (guide < 0) return false;
    UserData* d = UserData::inst();
    if (!d) return true;
    const auto& done = d->NoviceGuide();
    return std::find(done.begin(), done.end(), guide) == done.end();
}

void MarkLevelTutorialDone(int level) {
    int guide = LevelTutorialFor(CurrentRestaurant(), level);
    UserData* d = UserData::inst();
    if (guide < 0 || !d) return;
    // The list is edited as a copy and handed back whole through the setter.
    std::vector<int> done = d->NoviceGuide();
    if (std::find(done.begin(), done.end(), guide) != done.end()) return;
    done.push_back(guide);
    d->set_NoviceGuide(std::move(done));
}

std::string LevelScreenText(const std::string& key) {
    GPLocalizeMgr* mgr = GPLocalizeMgr::Existing(*eng::World::Current());
    // Until the manager is ready, callers get the key itself.
    if (!mgr || !mgr->GetIsReady()) return key;
    return mgr->GetLocalizedValue(key);
}

}  // namespace ct
