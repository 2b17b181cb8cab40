#include "game/characters/GuestGuide.h"

#include <algorithm>

#include "game/characters/GuestHooks.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"

namespace ct {

namespace {
bool NoviceRunning() {
    auto& f = LevelHooks::inst().IsNoviceRunning;
    return f && f();
}
// Without user data a guide counts as unfinished, so it can still open.
bool NoviceFinished(int n) {
    UserData* d = UserData::inst();
    if (!d) return false;
    const auto& done = d->NoviceGuide();
    return std::find(done.begin(), done.end(), n) != done.end();
}
int CurrentRestaurant() {
    DB* db = DB::inst();
    return db && db->user ? db->user->Restaurant() : 0;
}
}  // namespace

int OrderGuide(int restaurant, int level) {
    // The tray and the assistant guides open as the level starts, before any guest.
    constexpr int kPlaceGuide = 3, kAssistantGuide = 18;
    int guide = LevelGuide(restaurant, level);
    return guide == kPlaceGuide || guide == kAssistantGuide ? -1 : guide;
}

void RunOrderGuides() {
    SceneController* sc = SceneController::Instance();
    if (!sc) return;
    auto& lh = LevelHooks::inst();
    auto& gh = GuestHooks::inst();
    const int level = sc->CurrentLevelIndex();
    const bool justFinished = gh.currentFinish && gh.currentFinish();
    if (!NoviceRunning() && !justFinished) {
        int guide = OrderGuide(CurrentRestaurant(), level);
        if (guide >= 0 && !NoviceFinished(guide)) {
            // The level start switched the taps off for this guide; they come back with it,
            // and also when no guide can open, so the level stays playable.
            CallHook(lh.SetSceneInputActive, true);
            CallHook(lh.OpenNovice, guide);
            if (NoviceRunning()) sc->SetGameTimeState(false);
        }
    }
    if (NoviceRunning() && gh.guideStep) {
        int step = gh.guideStep();
        if (step == 1 || step == 2) {
            sc->SetGameTimeState(false);
            CallHook(step == 1 ? gh.GiveColaGuide : gh.InvokeClick10);
            CallHook(gh.setGuideStep, 0);
        }
    }
    if (!NoviceRunning() && level <= GameConfig().weakGuidLevel) CallHook(gh.ShowWeakHandGuid);
}

}  // namespace ct
