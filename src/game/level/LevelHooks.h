// What the level controller asks of the guest line, the bar counter, the stations of the
// current restaurant, the HUD and result screens, tutorials, audio and analytics. Each area
// installs its own calls when it exists; an unset call does nothing (and an unset accessor
// reads as "no such object"), so a level also runs headless without them. The analytics
// calls default to the analytics catalogue.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

    std::function<ILevelGuestLine*()> guestLine;
    std::function<ILevelBar*()> bar;
    // The stations of the current restaurant, in array order.
    std::function<std::vector<CraftingTableBase*>()> stations;

    // HUD.
    std::function<void(float time)> RefreshTimeRatio;
    std::function<void(float currentGold, float targetGold)> RefreshHudGold;
    std::function<void(int current, int target)> RefreshGuestRatio;
    std::function<void(int guests)> RefreshHudGuest;
    std::function<void()> ShowResurgencePanel;
    std::function<void()> ClearHudMarks;  // the star and key marks
    std::function<void(bool shown)> SetPauseButtonShown;

    // Result screen.
    std::function<void()> OpenSuccessResult;  // opens it and plays its success effect
    std::function<void()> ShowSuccessPanel;
    std::function<void()> OpenFailResult;  // opens it with its fail panel
    std::function<bool()> IsLoadingShowing;

    // Tutorials (guide numbers as the tutorial framework numbers them).
    std::function<void(int noviceNum)> OpenNovice;
    std::function<bool()> IsNoviceRunning;
    std::function<void()> ClearCurrentFinish;
    std::function<void()> CloseWeakHandGuid;

    // Scene.
    std::function<void(bool active)> SetSceneInputActive;
    std::function<void(bool active)> SetDecorationColliders;
    // The assistant: shown and started (true) or hidden (false); reset with the cook.
    std::function<void(bool works)> SetAssistantWorking;
    std::function<void()> ResetAssistant;
    std::function<void()> ClearFoodsAll;
    // Control interface: the level camera and the strolling guests of the restaurant.
    std::function<void()> SetGamingCamera;
    std::function<void()> RefreshStrollingGuests;
    // Starts the selected level the way a player does, through the main screen's start (energy
    // check, loading screen, HUD); false when the energy check refused. Unset where no screens
    // run: the level then starts at once.
    std::function<bool()> EnterLevelThroughScreens;

    // Audio: background channels and sounds.
    std::function<void(int channel, const std::string& name)> PlayBgm;
    std::function<void(int channel)> StopBgm;
    std::function<void(const std::string& name)> PlaySound;

    // Analytics.
    std::function<void(int level)> FailLevel_Show;
    std::function<void()> SucressLevel_User;
    std::function<void(const std::string& name)> LogReYunEvent;
};

}  // namespace ct
