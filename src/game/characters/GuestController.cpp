/*
 * Builds a level's guests from the restaurant's table and feeds them to the bar one at a time.
 * `_isQueue` is a one-shot request: `Update` consumes it and starts a timer for the front guest,
 * and the timer raises it again once that guest gets a seat. A guest who finds no seat moves to
 * `_canFieldGuestList`, and the request stays down until `SitDownAtOnce` seats someone or the
 * queue is started again. `_hideGuestList` keeps a reference to the guests wherever they go, so
 * the level can destroy them at the end.
 */
#include "game/characters/GuestController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/config/DataManager.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"

namespace ct {

namespace {
bool Playing(eng::World& w) {
    SceneController* sc = SceneController::Existing(w);
    return sc && sc->GameState() == EGameState::Playing;
}
int CurrentRestaurant() {
    DB* db = DB::inst();
    return db && db->user ? db->user->Restaurant() : 0;
}
}  // namespace

// The default looks are replaced as a whole, and only when the list can be read from the fields.
void GuestController::Load(const nlohmann::json& f) {
    std::vector<std::string> looks;
    if (eng::Json::ReadStringList(f, "_guestSpriteList", looks)) _guestSpriteList = looks;
}

void GuestController::Init() {
    LSingleTonMono::Init();
    eng::Ref<GuestController> self(this);
    world().Service<LevelHooks>().guestLine = [self]() -> ILevelGuestLine* { return self.get(); };
    SaveCurrentLevelGuest();
}

// `imageId` counts from 1: with six looks, 6 gives index 5, while 0 or 7 falls outside and becomes
// index 0. With no looks at all every id is out of range, so the empty check must come before the
// list is indexed.
Guest* GuestController::CreateGuest(const GuestBehaviorData& data) {
    int look = data.imageId - 1;
    if (look < 0 || look >= static_cast<int>(_guestSpriteList.size())) {
        // The level keeps its number of guests: a bad look is drawn as the first one.
        eng::Log::Error("GuestController: no guest look " + std::to_string(data.imageId));
        look = 0;
    }
    if (_guestSpriteList.empty()) return nullptr;
    const auto& lib = world().Service<eng::PrefabLibrary>();
    eng::Node* n = lib.Instantiate(world(), _guestSpriteList[static_cast<size_t>(look)], &node());
    Guest* g = n ? n->GetComponent<Guest>() : nullptr;
    if (!g) {
        eng::Log::Error("GuestController: the guest template has no guest: " +
                        _guestSpriteList[static_cast<size_t>(look)]);
        if (n) world().Destroy(n);
        return nullptr;
    }
    // Tapped by name through the control interface, so each guest of a level has its own.
    n->name += "_" + std::to_string(++created_);
    n->SetPosition({Guest::kSpawn, Guest::kSpawn, Guest::kSpawn});
    g->SetGuestData(data.Clone());
    return g;
}

// Despite its name, this fills the line from the table. It appends without clearing, so a second
// call adds the level's guests again behind those already there.
void GuestController::SaveCurrentLevelGuest() {
    auto* table = DataManager::Instance().guestLevelDic(CurrentRestaurant());
    if (!table || table->empty()) return;
    SceneController* sc = SceneController::Instance(world());
    auto it = table->find(LevelGuestKey(sc->CurrentLevelIndex()));
    if (it == table->end()) {
        eng::Log::Error("GuestController: no guests for " + LevelGuestKey(sc->CurrentLevelIndex()));
        return;
    }
    for (const GuestBehaviorData& d : it->second) AddGuest(d);
}

void GuestController::AddGuest(const GuestBehaviorData& data) {
    Guest* g = CreateGuest(data);
    if (!g) return;
    _waitGuestList.emplace_back(g);
    _hideGuestList.emplace_back(g);
}

// A request raised while the game is not playing, or while the line is empty, stays set and is
// taken up later. Any running timer is stopped first, so two never count for the same guest.
void GuestController::Update() {
    if (!_isQueue || _waitGuestList.empty() || !Playing(world())) return;
    _isQueue = false;
    StopTimer();
    Guest* first = _waitGuestList.front().get();
    // A guest that no longer exists gets a wait of 0; `ArrivalTimer` then drops the entry and asks
    // for the next.
    float wait = first ? static_cast<float>(first->_guestData.timeInterval) : 0.0f;
    timer_ = eng::StartRoutine(*this, ArrivalTimer(wait));
}

eng::Routine GuestController::ArrivalTimer(float seconds) {
    co_await eng::Wait(seconds);
    // Cleared before the early exits, so none of them leaves a finished timer recorded.
    timer_ = {};
    // Paused when the wait ended: the guest stays first and waits in full again on resume.
    if (!Playing(world()) || _waitGuestList.empty()) co_return;
    eng::Ref<Guest> guest = _waitGuestList.front();
    _waitGuestList.erase(_waitGuestList.begin());
    if (!guest) {
        _isQueue = true;
        co_return;
    }
    BarController* bar = BarController::Instance();
    if (bar && !bar->IsBarSeatFull() && SendToFreeSeat(guest.get())) {
        _isQueue = true;
    } else {
        // Arrivals stop until a seat frees.
        _canFieldGuestList.push_back(guest);
    }
}

bool GuestController::SendToFreeSeat(Guest* guest) {
    BarController* bar = BarController::Instance();
    if (!bar) return false;
    // Only the seats the level opens take guests: with them all taken, a guest who finds coins
    // on every open seat waits for them to be collected instead of sitting further along.
    const auto& seats = bar->Seats();
    // The count is raised to 0 before the cast, since a negative one would turn into a huge
    // `size_t` and open every seat. With 5 seats, a count of 3 tries indexes 0 to 2, and -1 tries
    // none.
    const size_t open =
        std::min(seats.size(), static_cast<size_t>(std::max(bar->_barOpenCount, 0)));
    for (size_t i = 0; i < open; ++i) {
        BarSeat* seat = seats[i].get();
        if (!seat || !seat->IsFree()) continue;
        seat->SetGuest(&guest->node());
        guest->StartWalkToSeat(seat->_seatIndex);
        return true;
    }
    return false;
}

void GuestController::SitDownAtOnce() {
    BarController* bar = BarController::Instance();
    if (!bar || bar->IsBarSeatFull() || !Playing(world())) return;
    // Guests destroyed while held back are dropped first, so they cannot block those behind them.
    while (!_canFieldGuestList.empty() && !_canFieldGuestList.front())
        _canFieldGuestList.erase(_canFieldGuestList.begin());
    if (_canFieldGuestList.empty()) return;
    Guest* guest = _canFieldGuestList.front().get();
    if (!SendToFreeSeat(guest)) return;
    _canFieldGuestList.erase(_canFieldGuestList.begin());
    // Restarts the arrivals that stopped when this guest was held back.
    _isQueue = true;
}

void GuestController::StopTimer() {
    if (timer_) world().System<eng::Routines>().Stop(timer_);
    timer_ = {};
}

bool GuestController::ArrivalTimerRunning() const {
    return timer_ && world().System<eng::Routines>().IsRunning(timer_);
}

// The front guest leaves the line only after its wait, so stopping here loses nobody, but the
// interval counts from zero on restart.
void GuestController::PauseQueue() {
    _isQueue = false;
    StopTimer();
}

void GuestController::ClearQueue() {
    _waitGuestList.clear();
    _canFieldGuestList.clear();
    _isQueue = false;
    StopTimer();
}

// Held-back guests go behind those still waiting, in their own order. `_isQueue` is untouched, so
// this alone does not start arrivals.
void GuestController::ReturnFieldGuestsToLine() {
    for (auto& g : _canFieldGuestList) {
        if (!g) continue;
        _waitGuestList.push_back(g);
        if (std::find(_hideGuestList.begin(), _hideGuestList.end(), g) == _hideGuestList.end())
            _hideGuestList.push_back(g);
    }
    _canFieldGuestList.clear();
}

// `ClearQueue` only forgets guests; the nodes are destroyed here through `_hideGuestList`, which
// also covers guests already sent to a seat.
void GuestController::ClearLevelGuests() {
    ClearQueue();
    for (auto& g : _hideGuestList)
        if (g) world().Destroy(&g->node());
    _hideGuestList.clear();
}

}  // namespace ct
