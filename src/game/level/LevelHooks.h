// What the level controller asks of the guest line, the bar counter, the stations of the
// current restaurant, the HUD and result screens, tutorials, audio and analytics. Each area
// installs its own calls when it exists; an unset call only logs its name once (and an unset
// accessor reads as "no such object"), so a level also runs in a bare test World. The real
// start-up fills every one. The analytics calls default to the analytics catalogue.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Slot.h"
#include "game/config/TableRecords.h"

namespace ct {

class CraftingTableBase;

// The guest line of the level (the guest controller).
class ILevelGuestLine {
  public:
    virtual ~ILevelGuestLine() = default;
    // Guests of the level not yet sent to a seat.
    virtual int WaitingCount() const = 0;
    // Builds the line of the level being played.
    virtual void SaveCurrentLevelGuest() = 0;
    virtual void StartGuestQueue() = 0;
    virtual void PauseQueue() = 0;
    virtual void ClearQueue() = 0;
    // Guests that came onto the floor but found no seat go back into the line and the list of
    // the level's guest objects; the floor list is emptied.
    virtual void ReturnFieldGuestsToLine() = 0;
    // A new guest of look `imageId` - 1, parked off screen with its own copy of the record,
    // appended to the line and to the level's guest objects.
    virtual void AddGuest(const GuestBehaviorData& data) = 0;
    // Empties the line and the floor list, destroys every guest object of the level.
    virtual void ClearLevelGuests() = 0;
};

// The bar counter.
class ILevelBar {
  public:
    virtual ~ILevelBar() = default;
    virtual void SetBarOpenCount(int count) = 0;
    // Collects every coin pile still on the counter into the level gold, empties the list.
    virtual void ForcingGuestsToLeave() = 0;
    // The sum of the values of the coin piles on the counter.
    virtual float CoinValueOnCounter() const = 0;
    // Seats whose guest is present and not leaving.
    virtual int SeatedGuestCount() const = 0;
    // Empties the coin list and frees every seat.
    virtual void ClearSeatsAndCoins() = 0;
};

struct LevelHooks {
    // The current World's hooks.
    static LevelHooks& inst();
    LevelHooks();

    eng::Slot<ILevelGuestLine*()> guestLine{"LevelHooks.guestLine"};
    eng::Slot<ILevelBar*()> bar{"LevelHooks.bar"};
    // The stations of the current restaurant, in array order.
    eng::Slot<std::vector<CraftingTableBase*>()> stations{"LevelHooks.stations"};

    // HUD.
    eng::Slot<void(float time)> RefreshTimeRatio{"LevelHooks.RefreshTimeRatio"};
    eng::Slot<void(float currentGold, float targetGold)> RefreshHudGold{
        "LevelHooks.RefreshHudGold"};
    eng::Slot<void(int current, int target)> RefreshGuestRatio{"LevelHooks.RefreshGuestRatio"};
    eng::Slot<void(int guests)> RefreshHudGuest{"LevelHooks.RefreshHudGuest"};
    eng::Slot<void()> ShowResurgencePanel{"LevelHooks.ShowResurgencePanel"};
    eng::Slot<void()> ClearHudMarks{"LevelHooks.ClearHudMarks"};  // the star and key marks
    eng::Slot<void(bool shown)> SetPauseButtonShown{"LevelHooks.SetPauseButtonShown"};

    // Result screen.
    eng::Slot<void()> OpenSuccessResult{
        "LevelHooks.OpenSuccessResult"};  // opens it and plays its success effect
    eng::Slot<void()> ShowSuccessPanel{"LevelHooks.ShowSuccessPanel"};
    eng::Slot<void()> OpenFailResult{"LevelHooks.OpenFailResult"};  // opens it with its fail panel
    eng::Slot<bool()> IsLoadingShowing{"LevelHooks.IsLoadingShowing"};

    // Tutorials (guide numbers as the tutorial framework numbers them).
    eng::Slot<void(int noviceNum)> OpenNovice{"LevelHooks.OpenNovice"};
    eng::Slot<bool()> IsNoviceRunning{"LevelHooks.IsNoviceRunning"};
    eng::Slot<void()> ClearCurrentFinish{"LevelHooks.ClearCurrentFinish"};
    eng::Slot<void()> CloseWeakHandGuid{"LevelHooks.CloseWeakHandGuid"};

    // Scene.
    eng::Slot<void(bool active)> SetSceneInputActive{"LevelHooks.SetSceneInputActive"};
    eng::Slot<void(bool active)> SetDecorationColliders{"LevelHooks.SetDecorationColliders"};
    // The assistant: shown and started (true) or hidden (false); reset with the cook.
    eng::Slot<void(bool works)> SetAssistantWorking{"LevelHooks.SetAssistantWorking"};
    eng::Slot<void()> ResetAssistant{"LevelHooks.ResetAssistant"};
    eng::Slot<void()> ClearFoodsAll{"LevelHooks.ClearFoodsAll"};
    // Control interface: the level camera and the strolling guests of the restaurant.
    eng::Slot<void()> SetGamingCamera{"LevelHooks.SetGamingCamera"};
    eng::Slot<void()> RefreshStrollingGuests{"LevelHooks.RefreshStrollingGuests"};
    // Starts the selected level the way a player does, through the main screen's start (energy
    // check, loading screen, HUD); false when the energy check refused. Unset where no screens
    // run: the level then starts at once.
    eng::Slot<bool()> EnterLevelThroughScreens{"LevelHooks.EnterLevelThroughScreens"};

    // Audio: background channels and sounds.
    eng::Slot<void(int channel, const std::string& name)> PlayBgm{"LevelHooks.PlayBgm"};
    eng::Slot<void(int channel)> StopBgm{"LevelHooks.StopBgm"};
    eng::Slot<void(const std::string& name)> PlaySound{"LevelHooks.PlaySound"};

    // Analytics.
    eng::Slot<void(int level)> FailLevel_Show{"LevelHooks.FailLevel_Show"};
    eng::Slot<void()> SucressLevel_User{"LevelHooks.SucressLevel_User"};
    eng::Slot<void(const std::string& name)> LogReYunEvent{"LevelHooks.LogReYunEvent"};
};

}  // namespace ct
