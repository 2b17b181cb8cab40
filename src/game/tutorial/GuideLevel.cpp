/*
 * Gives the guides free functions for looking up and steering the running level. Each lookup
 * starts from the current world, directly or through another function here, and keeps nothing
 * between calls. A missing world, controller, seat or guest yields null or no action, so callers
 * must check the pointers they get.
 */
#include "game/tutorial/GuideLevel.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/characters/GuestController.h"
#include "game/characters/PlayerController.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/Money.h"
#include "game/level/SceneController.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/CookingTable.h"
#include "game/stations/CraftingTableBase.h"
#include "game/stations/ToppingTable.h"

namespace ct::guide {

SceneController* Level() {
    eng::World* w = eng::World::Current();
    return w ? SceneController::Existing(*w) : nullptr;
}

PlayerController* Cook() {
    eng::World* w = eng::World::Current();
    return w ? PlayerController::Existing(*w) : nullptr;
}

CraftingTableBase* Station(CraftingName name) {
    SceneController* sc = Level();
    return sc ? sc->GetCraftingTable(name) : nullptr;
}

Guest* GuestAtSeat(int seat) {
    eng::World* w = eng::World::Current();
    BarController* bar = w ? BarController::Existing(*w) : nullptr;
    BarSeat* s = bar ? bar->Seat(seat) : nullptr;
    eng::Node* n = s ? s->_currentGuest.get() : nullptr;
    return n ? n->GetComponent<Guest>() : nullptr;
}

namespace {
// A guest that is leaving, not ordering, or without an open order slot has nothing a guide could
// point at.
bool Waits(Guest* g) {
    return g && !g->_isLeave && g->ordering() && FirstOrder(g);
}
}  // namespace

// Without a match at the preferred seat, the lowest waiting seat wins. With preferSeat 1 and
// guests waiting only at 0 and 2, the result is the guest at 0.
Guest* WaitingGuest(int preferSeat) {
    if (Guest* g = GuestAtSeat(preferSeat); Waits(g)) return g;
    eng::World* w = eng::World::Current();
    BarController* bar = w ? BarController::Existing(*w) : nullptr;
    if (!bar) return nullptr;
    for (size_t i = 0; i < bar->Seats().size(); ++i)
        if (Guest* g = GuestAtSeat(static_cast<int>(i)); Waits(g)) return g;
    return nullptr;
}

eng::Node* FirstOrder(Guest* guest) {
    if (!guest) return nullptr;
    auto open = guest->GetCurrentDemandList();
    return open.empty() ? nullptr : &open.front()->node();
}

eng::Node* FirstCoins() {
    eng::World* w = eng::World::Current();
    BarController* bar = w ? BarController::Existing(*w) : nullptr;
    if (!bar) return nullptr;
    // Takes list order, passing over emptied references and piles with _isAdd set.
    for (auto& m : bar->_sceneMoneyList)
        if (Money* money = m.get(); money && !money->_isAdd) return &money->node();
    return nullptr;
}

void PauseLevel() {
    if (SceneController* sc = Level()) sc->SetGameTimeState(false);
}

// Only the head of the waiting line has its interval zeroed; those behind keep theirs. This is
// done before the clock restarts, so the new interval is in place when time runs again.
void ResumeLevel() {
    eng::World* w = eng::World::Current();
    if (GuestController* line = w ? GuestController::Existing(*w) : nullptr)
        if (!line->_waitGuestList.empty())
            if (Guest* next = line->_waitGuestList.front().get()) next->_guestData.timeInterval = 0;
    if (SceneController* sc = Level()) sc->SetGameTimeState(true);
}

// A missing station fails every cast and is ignored, as is a station of any other kind.
void PauseStation(CraftingName name, bool paused) {
    CraftingTableBase* t = Station(name);
    if (auto* c = dynamic_cast<CookingTable*>(t)) {
        paused ? c->Pause() : c->ContinueTable();
    } else if (auto* b = dynamic_cast<BeverageMachine*>(t)) {
        paused ? b->Pause() : b->ContinueTable();
    } else if (auto* p = dynamic_cast<ToppingTable*>(t)) {
        paused ? p->Pause() : p->ContinueTable();
    }
}

}  // namespace ct::guide
