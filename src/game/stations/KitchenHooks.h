// What the kitchen asks of services that land later (audio, tutorials, the bar counter's
// orders, floating numbers). Each is a per-World hook: unset, a sound goes through the level's
// hook, and the rest log their name once and do nothing. Whoever builds the service sets it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Slot.h"

namespace eng {
class World;
}

namespace ct {

class FoodsBase;

struct KitchenHooks {
    eng::Slot<void(const std::string&)> playSound{"KitchenHooks.playSound",
                                                  eng::SlotKind::Optional};
    eng::Slot<void(const std::string&)> stopSound{"KitchenHooks.stopSound"};
    // Any tutorial is running / the named tutorial ("TrashCanGuide") is running.
    eng::Slot<bool()> anyGuideRunning{"KitchenHooks.anyGuideRunning", eng::SlotKind::Optional};
    eng::Slot<bool(std::string_view)> guideRunning{"KitchenHooks.guideRunning"};
    // The food items shown in the order bubbles of every seated guest, seat by seat.
    eng::Slot<std::vector<FoodsBase*>()> allFoodDemand{"KitchenHooks.allFoodDemand"};
    // A number floating up from a world point (the trash can's −price).
    eng::Slot<void(eng::Vec3, int)> floatNumber{"KitchenHooks.floatNumber"};
    // The HUD's coin burst from a world point toward the gold counter.
    eng::Slot<void(eng::Vec3)> coinBurst{"KitchenHooks.coinBurst"};
    // The bar frees a seat whose coins were collected and seats a held-back guest if it can.
    eng::Slot<void(int)> freeBarSeat{"KitchenHooks.freeBarSeat"};
    // The weak hint hand: its state while it shows (WeakGuidState; unset or hidden: 0), and
    // its click callback, which the stations invoke when they finish what it points at.
    eng::Slot<int()> weakHandState{"KitchenHooks.weakHandState"};
    eng::Slot<void()> weakHandClick{"KitchenHooks.weakHandClick"};

    // Every sound asked for, in order (kept for tests and the control interface).
    std::vector<std::string> playedSounds;
    std::vector<std::string> stoppedSounds;
    // Special failures the kitchen reported to the level, in order.
    std::vector<int> reportedFails;
};

KitchenHooks& Kitchen(eng::World& world);
// The current World's hooks.
KitchenHooks& Kitchen();

void PlaySound(const std::string& name);
void StopSound(const std::string& name);
bool IsAnyGuideRunning();
bool IsGuideRunning(std::string_view guide);
std::vector<FoodsBase*> GetAllFoodDemand();
void ShowFloatNumber(eng::Vec3 at, int value);
// Tells the level a special-failure event happened; the level fails if it lists the type.
void ReportSpecialFail(int type);
// The device record lists the tutorial as finished.
bool IsGuideFinished(int noviceNum);
// Opens a tutorial through the level's tutorial hook.
void OpenGuide(int noviceNum);
// The restaurant the player is in (0 without a player record).
int CurrentRestaurantIndex();
// Runs the weak hand's click callback when it shows in that state.
void ClickWeakHandIn(int weakGuidState);

}  // namespace ct
