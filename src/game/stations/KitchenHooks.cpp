/*
 * Passes the kitchen's requests to the hooks of the current World and answers questions about
 * tutorials and the restaurant from the save data. Sounds and the check for a running tutorial
 * fall back to the level's hooks when the kitchen's own are unset. Sounds and special failures are
 * also recorded before they are passed on, so the lists show what was asked for even if nobody
 * handled it.
 */
#include "game/stations/KitchenHooks.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"

namespace ct {

KitchenHooks& Kitchen(eng::World& world) {
    return world.Service<KitchenHooks>();
}

KitchenHooks& Kitchen() {
    eng::World* w = eng::World::Current();
    if (w) return Kitchen(*w);
    // No World: a throwaway set, so callers outside a game do nothing.
    static thread_local KitchenHooks none;
    // Cleared on every call so that hooks or records left by one caller don't reach the next. The
    // object is shared within the thread, so a reference kept from an earlier call is cleared too.
    none = KitchenHooks{};
    return none;
}

namespace {
// The records serve tests and inspection; a long game keeps only the recent part.
template <class T>
void Record(std::vector<T>& list, T value) {
    constexpr size_t kKeep = 256;
    // At 512 entries the oldest 256 go and the new one makes 257, so the costly shift happens once
    // per 256 records. Positions in the list change at that moment.
    if (list.size() >= 2 * kKeep) list.erase(list.begin(), list.begin() + kKeep);
    list.push_back(std::move(value));
}
}  // namespace

void PlaySound(const std::string& name) {
    KitchenHooks& k = Kitchen();
    Record(k.playedSounds, name);
    // Unset, the sound goes where the level sends its own.
    if (k.playSound)
        k.playSound(name);
    else if (eng::World::Current())
        if (auto& level = LevelHooks::inst().PlaySound) level(name);
}

void StopSound(const std::string& name) {
    KitchenHooks& k = Kitchen();
    Record(k.stoppedSounds, name);
    k.stopSound(name);
}

bool IsAnyGuideRunning() {
    KitchenHooks& k = Kitchen();
    // A set kitchen hook decides alone; its false is final and the level is not asked.
    if (k.anyGuideRunning) return k.anyGuideRunning();
    if (!eng::World::Current()) return false;
    auto& level = LevelHooks::inst().IsNoviceRunning;
    return level && level();
}

bool IsGuideRunning(std::string_view guide) {
    KitchenHooks& k = Kitchen();
    return k.guideRunning && k.guideRunning(guide);
}

std::vector<FoodsBase*> GetAllFoodDemand() {
    KitchenHooks& k = Kitchen();
    return k.allFoodDemand ? k.allFoodDemand() : std::vector<FoodsBase*>{};
}

void ShowFloatNumber(eng::Vec3 at, int value) {
    KitchenHooks& k = Kitchen();
    k.floatNumber(at, value);
}

void ReportSpecialFail(int type) {
    Record(Kitchen().reportedFails, type);
    if (SceneController* sc = SceneController::Instance()) sc->LevelHasSpecialFail(type);
}

// False also when there is no World or no user data, so callers can't tell that from an unfinished
// tutorial.
bool IsGuideFinished(int noviceNum) {
    UserData* d = eng::World::Current() ? UserData::inst() : nullptr;
    if (!d) return false;
    const auto& done = d->NoviceGuide();
    return std::find(done.begin(), done.end(), noviceNum) != done.end();
}

int CurrentRestaurantIndex() {
    DB* db = eng::World::Current() ? DB::inst() : nullptr;
    return db && db->user ? db->user->Restaurant() : 0;
}

void OpenGuide(int noviceNum) {
    if (!eng::World::Current()) return;
    if (auto& open = LevelHooks::inst().OpenNovice) open(noviceNum);
}

void ClickWeakHandIn(int weakGuidState) {
    KitchenHooks& k = Kitchen();
    // Both hooks are tested before the state is read, so a hint hand that is only half set up is
    // never clicked.
    if (k.weakHandState && k.weakHandClick && k.weakHandState() == weakGuidState) k.weakHandClick();
}

}  // namespace ct
