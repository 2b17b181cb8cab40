// The line of ordering guests of a level: builds it from the guest table, sends one guest at a
// time to a free bar seat after its interval, holds back guests that find the bar full and
// seats them first when a seat frees.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Routines.h"
#include "game/core/LSingleTonMono.h"
#include "game/level/LevelHooks.h"

namespace ct {

class Guest;

class GuestController : public LSingleTonMono<GuestController>, public ILevelGuestLine {
  public:
    // Prefab names of the guest looks, by `imageId` − 1.
    std::vector<std::string> _guestSpriteList{"characters/Guest1", "characters/Guest2",
                                              "characters/Guest3", "characters/Guest4",
                                              "characters/Guest5", "characters/Guest6"};
    std::vector<eng::Ref<Guest>> _waitGuestList;
    std::vector<eng::Ref<Guest>> _hideGuestList;
    std::vector<eng::Ref<Guest>> _canFieldGuestList;
    bool _isQueue = false;

    void Load(const nlohmann::json& fields) override;
    // Becomes the level's guest line, then builds the line of the level being played.
    void Init() override;
    void Update() override;

    void SaveCurrentLevelGuest() override;
    void StartGuestQueue() override { _isQueue = true; }
    void PauseQueue() override;
    void ClearQueue() override;
    // Seats the first held-back guest when a seat is free; at most one per call.
    void SitDownAtOnce();

    int WaitingCount() const override { return static_cast<int>(_waitGuestList.size()); }
    void ReturnFieldGuestsToLine() override;
    void AddGuest(const GuestBehaviorData& data) override;
    void ClearLevelGuests() override;

    int HeldBackCount() const { return static_cast<int>(_canFieldGuestList.size()); }
    bool ArrivalTimerRunning() const;

  private:
    Guest* CreateGuest(const GuestBehaviorData& data);
    void StopTimer();
    eng::Routine ArrivalTimer(float seconds);
    // Sends the guest to the first seat without a guest; false when there is none.
    bool SendToFreeSeat(Guest* guest);

    eng::RoutineHandle timer_;
    int created_ = 0;
};

}  // namespace ct
