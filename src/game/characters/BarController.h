// The bar counter: its seats, the coin piles guests leave on it, settling a leaving guest's
// bill, collecting coins once each, and the answers the guest line and the cook's hands need
// (is the bar full, what do the seated guests wait for).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/LSingleTonMono.h"
#include "game/level/LevelHooks.h"

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

namespace ct {

class BarSeat;
class FoodsBase;
class Guest;
class Money;
class Restaurant;

class BarController : public LSingleTonMono<BarController>, public ILevelBar {
  public:
    static constexpr int kBarGlodFullGuide = 10;

    // The seats in seat order; taken from the current restaurant's "BarSeats" when it changes.
    std::vector<eng::Ref<BarSeat>> _seatList;
    std::string _moneyTemplate = "foods/Money";
    // The child of each seat where its coins land.
    static constexpr const char* kMoneyPoint = "MoneyPoint";
    std::vector<eng::Ref<Money>> _sceneMoneyList;
    int _barOpenCount = 0;

    void Load(const nlohmann::json& fields) override;
    // Becomes the level's bar and answers the kitchen's and the input's questions about it.
    void Init() override;

    void InitBarSeatCount(int count) { _barOpenCount = count; }
    void GuestSitDown(int seatIndex, Guest* guest);
    void SettleAccounts(int seatIndex, int moneyValue, bool hasTip);
    // Collects one coin pile, once; callers take it off the counter's list first.
    void TakeBackMoney(Money* money);
    // The tap and swipe side: the pile under the finger leaves the list and is collected.
    void TakeBackMoneyAt(eng::Node* coin);
    void ForcingGuestsToLeave() override;
    std::vector<FoodsBase*> GetAllFoodDemand();
    bool IsBarSeatFull();
    bool IsBarFullByCoin();
    std::vector<Guest*> GetCurrentGuestList();

    const std::vector<eng::Ref<BarSeat>>& Seats();
    BarSeat* Seat(int index);
    // A seat whose coins were collected: free, and a held-back guest may come.
    void FreeSeatAndSeatNext(int index);
    eng::ParticleSystem* TrailEffectOf(eng::Node* coin);

    // The level's view.
    void SetBarOpenCount(int count) override { InitBarSeatCount(count); }
    float CoinValueOnCounter() const override;
    int SeatedGuestCount() const override;
    void ClearSeatsAndCoins() override;

  private:
    Guest* GuestAt(const BarSeat& seat) const;
    bool Seated(const BarSeat& seat) const;  // present, active, not leaving
    void WalkOff(int seatIndex, Guest* guest, int moneyValue, bool hasTip);
    Money* PutCoins(BarSeat& seat, int moneyValue, bool hasTip);

    eng::Ref<Restaurant> seatsOf_;
};

}  // namespace ct
