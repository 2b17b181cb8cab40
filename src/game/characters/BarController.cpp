/*
 * Runs the bar counter from a guest sitting down to the seat being free again. Init registers the
 * hooks through which the level, the kitchen and the input reach the bar. SettleAccounts puts down
 * coins and sends the guest walking; the seat stays taken until its coins are collected, or until
 * the walk ends when there is no pile. FreeSeatAndSeatNext then clears the seat and calls the next
 * guest if the bar has room. A leaving guest still holds its seat but no longer counts as seated,
 * which is why the full-bar and full-by-coin checks give different answers.
 */
#include "game/characters/BarController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/characters/GuestController.h"
#include "game/economy/EconomyHooks.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/FoodsBase.h"
#include "game/foods/Money.h"
#include "game/level/InputManager.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
int CurrentRestaurant() {
    DB* db = DB::inst();
    return db && db->user ? db->user->Restaurant() : 0;
}
constexpr float kWalkOffTime = 3;
constexpr float kWalkOffDistance = 10;
}  // namespace

void BarController::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "_moneyTemplate", _moneyTemplate);
}

void BarController::Init() {
    LSingleTonMono::Init();
    eng::World& w = world();
    // The hooks capture a Ref, not the raw pointer, so a hook that outlives this bar answers with
    // nothing instead of reaching a destroyed object.
    eng::Ref<BarController> self(this);
    w.Service<LevelHooks>().bar = [self]() -> ILevelBar* { return self.get(); };
    KitchenHooks& k = Kitchen(w);
    k.allFoodDemand = [self] {
        return self ? self->GetAllFoodDemand() : std::vector<FoodsBase*>{};
    };
    k.freeBarSeat = [self](int seat) {
        if (self) self->FreeSeatAndSeatNext(seat);
    };
    if (InputManager* input = InputManager::Existing(w)) {
        input->takeBackMoney = [self](eng::Node* coin) {
            if (self) self->TakeBackMoneyAt(coin);
        };
        input->trailEffectOf = [self](eng::Node* coin) -> eng::ParticleSystem* {
            return self ? self->TrailEffectOf(coin) : nullptr;
        };
    }
}

// ---- seats

const std::vector<eng::Ref<BarSeat>>& BarController::Seats() {
    RestaurantCtrl* rc = RestaurantCtrl::Existing(world());
    Restaurant* rt = rc ? rc->currentRt.get() : nullptr;
    // The list is rebuilt only when the current restaurant is another one; with no restaurant the
    // last list is returned as it is.
    if (rt && seatsOf_ != rt) {
        seatsOf_ = rt;
        _seatList.clear();
        std::vector<BarSeat*> seats = rt->node().GetComponentsInChildren<BarSeat>(true);
        // Seat() looks up by place in this list, so place and _seatIndex agree as long as the
        // indexes run from 0 without gaps or repeats.
        std::stable_sort(seats.begin(), seats.end(),
                         [](BarSeat* a, BarSeat* b) { return a->_seatIndex < b->_seatIndex; });
        for (BarSeat* s : seats) _seatList.emplace_back(s);
    }
    return _seatList;
}

BarSeat* BarController::Seat(int index) {
    const auto& seats = Seats();
    if (index < 0 || index >= static_cast<int>(seats.size())) return nullptr;
    return seats[static_cast<size_t>(index)].get();
}

Guest* BarController::GuestAt(const BarSeat& seat) const {
    eng::Node* n = seat._currentGuest.get();
    return n ? n->GetComponent<Guest>() : nullptr;
}

bool BarController::Seated(const BarSeat& seat) const {
    Guest* g = GuestAt(seat);
    return g && g->node().activeInHierarchy() && !g->_isLeave;
}

bool BarController::IsBarSeatFull() {
    int seated = 0;
    for (const auto& s : Seats())
        if (s && Seated(*s)) ++seated;
    // The limit is the level's open count, not the number of seats: with six seats and three open,
    // the third seated guest fills the bar.
    return seated >= _barOpenCount;
}

bool BarController::IsBarFullByCoin() {
    int waiting = 0;
    // Activity is not checked: a guest hidden after its walk still holds the seat until the coins
    // go, and must count. Four such seats make the bar full by coin.
    for (const auto& s : Seats())
        if (Guest* g = s ? GuestAt(*s) : nullptr; g && g->_isLeave) ++waiting;
    return waiting > 3;
}

int BarController::SeatedGuestCount() const {
    int n = 0;
    // Being const, this reads the list as Seats() last filled it and does not refresh it.
    for (const auto& s : _seatList)
        if (s && Seated(*s)) ++n;
    return n;
}

std::vector<Guest*> BarController::GetCurrentGuestList() {
    std::vector<Guest*> out;
    for (const auto& s : Seats())
        if (s && Seated(*s)) out.push_back(GuestAt(*s));
    std::stable_sort(out.begin(), out.end(),
                     [](Guest* a, Guest* b) { return a->_guestData.id < b->_guestData.id; });
    return out;
}

std::vector<FoodsBase*> BarController::GetAllFoodDemand() {
    std::vector<FoodsBase*> out;
    for (const auto& s : Seats()) {
        Guest* g = s ? GuestAt(*s) : nullptr;
        if (!g) continue;
        for (FoodDemand* slot : g->GetCurrentDemandList())
            if (FoodsBase* f = slot->foodBase.get()) out.push_back(f);
    }
    return out;
}

void BarController::FreeSeatAndSeatNext(int index) {
    // A seat index outside the list is never freed.
    if (BarSeat* seat = Seat(index)) seat->FreeSeat();
    if (IsBarSeatFull()) return;
    if (GuestController* line = GuestController::Existing(world())) line->SitDownAtOnce();
}

// ---- a guest sits and leaves

void BarController::GuestSitDown(int, Guest* guest) {
    SceneController* sc = SceneController::Existing(world());
    if (sc && sc->_targetType == 1) sc->GoldTargetGuestRefresh(1);
    if (guest) guest->Order();
}

Money* BarController::PutCoins(BarSeat& seat, int moneyValue, bool hasTip) {
    eng::Node* n =
        world().Service<eng::PrefabLibrary>().Instantiate(world(), _moneyTemplate, &seat.node());
    Money* money = n ? n->GetComponent<Money>() : nullptr;
    if (!money) {
        eng::Log::Error("BarController: the coin template has no coins: " + _moneyTemplate);
        // An instance without Money would stay under the seat with nothing to collect it, so it
        // goes at once.
        if (n) world().Destroy(n);
        return nullptr;
    }
    // On the counter top in front of the guest who paid (a seat without its point: beside it).
    if (eng::Node* at = seat.node().Find(kMoneyPoint))
        n->localPosition = at->localPosition;
    else
        n->localPosition = {CurrentRestaurant() == 1 ? 3.3f : 2.9f, 2, 0};
    PlaySound("guest_goldgive");
    money->PlayMoneyAnimation(hasTip);
    money->_moneyValue = moneyValue;
    money->_seatIndex = seat._seatIndex;
    if (std::find(_sceneMoneyList.begin(), _sceneMoneyList.end(), money) == _sceneMoneyList.end())
        _sceneMoneyList.emplace_back(money);
    return money;
}

void BarController::SettleAccounts(int seatIndex, int moneyValue, bool hasTip) {
    BarSeat* seat = Seat(seatIndex);
    if (!seat) {
        eng::Log::Error("BarController: no seat " + std::to_string(seatIndex));
        return;
    }
    // This value tells WalkOff who frees the seat. With 40 in coins it stays 40 and collecting the
    // pile frees the seat; with 0 the end of the walk does.
    int walkOffValue = moneyValue;
    if (moneyValue != 0 && !PutCoins(*seat, moneyValue, hasTip)) {
        // Without a pile to collect the gold goes to the level at once, and the seat frees
        // like that of a guest who paid nothing.
        if (SceneController* sc = SceneController::Existing(world()))
            sc->RefreshGold(static_cast<float>(moneyValue));
        walkOffValue = 0;
    }
    Guest* guest = GuestAt(*seat);
    if (guest && guest->node().activeInHierarchy()) WalkOff(seatIndex, guest, walkOffValue, hasTip);
    if (guest && guest->_guideAct) {
        // The action is moved out and cleared before it runs, so it runs once even if it leads
        // back here.
        Action act = std::move(guest->_guideAct);
        guest->_guideAct = nullptr;
        act();
    }
    SceneController* sc = SceneController::Existing(world());
    bool going = sc && (sc->GameState() == EGameState::Playing || sc->GetCurrentGuestCount() > 1);
    if (IsBarFullByCoin() && CurrentRestaurant() == 0 && going)
        CallHook(LevelHooks::inst().OpenNovice, kBarGlodFullGuide);
}

void BarController::WalkOff(int seatIndex, Guest* guest, int moneyValue, bool hasTip) {
    eng::Node& n = guest->node();
    // The negative of the absolute value gives the same facing whichever way the guest looked
    // before.
    n.localScale.x = -std::abs(n.localScale.x);
    guest->PlayBody(hasTip ? "walk" : "shengqi_walk", true);
    BarSeat* seat = Seat(seatIndex);
    eng::Vec3 to = seat->node().position() - eng::Vec3{kWalkOffDistance, 0, 0};
    to.z = n.position().z;
    eng::Ref<BarController> self(this);
    eng::Ref<Guest> who(guest);
    // Guest and bar may both be gone when the walk ends three seconds later, so each is tested by
    // Ref. A paying guest's seat is left alone: its coins may still lie there, or they were
    // collected during the walk and a new guest already has the seat.
    eng::TweenMove(n, to, kWalkOffTime).OnComplete([self, who, seatIndex, moneyValue] {
        if (who) who->node().SetActive(false);
        if (!self || moneyValue != 0) return;
        self->FreeSeatAndSeatNext(seatIndex);
    });
}

// ---- coins

void BarController::TakeBackMoney(Money* money) {
    if (!money || money->IsDestroyed() || money->_isAdd) return;
    money->Collect();
}

void BarController::TakeBackMoneyAt(eng::Node* coin) {
    Money* money = nullptr;
    // The touched node may be a child of the pile, so the search climbs the parents to the nearest
    // Money.
    for (eng::Node* n = coin; n && !money; n = n->parent()) money = n->GetComponent<Money>();
    if (!money) return;
    auto it = std::find(_sceneMoneyList.begin(), _sceneMoneyList.end(), money);
    if (it != _sceneMoneyList.end()) _sceneMoneyList.erase(it);
    TakeBackMoney(money);
}

eng::ParticleSystem* BarController::TrailEffectOf(eng::Node* coin) {
    Money* money = nullptr;
    for (eng::Node* n = coin; n && !money; n = n->parent()) money = n->GetComponent<Money>();
    BarSeat* seat = money ? Seat(money->_seatIndex) : nullptr;
    return seat ? seat->_trailEffect.get() : nullptr;
}

void BarController::ForcingGuestsToLeave() {
    // Collecting may change the list, so the loop runs over a copy.
    auto piles = _sceneMoneyList;
    for (auto& m : piles)
        if (m) TakeBackMoney(m.get());
    _sceneMoneyList.clear();
}

float BarController::CoinValueOnCounter() const {
    float sum = 0;
    // Piles with _isAdd set are left out: 20 and 35 on the counter plus a marked 10 give 55.
    for (const auto& m : _sceneMoneyList)
        if (m && !m->_isAdd) sum += static_cast<float>(m->_moneyValue);
    return sum;
}

void BarController::ClearSeatsAndCoins() {
    // The piles are only dropped from the list; unlike in ForcingGuestsToLeave, nothing is
    // collected, so no gold is credited here.
    _sceneMoneyList.clear();
    for (const auto& s : Seats())
        if (s) s->FreeSeat();
}

}  // namespace ct
