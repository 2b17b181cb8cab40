// A guide told as a fixed list of steps. A box step shows a text and waits for a tap on the
// box; a hand step points the hand at a scene object and waits for a tap on the hand, which
// does the real game action on that object with the next step as what the object calls when
// the action is done (the cook has walked there and finished).
#pragma once

#include <functional>
#include <vector>

#include "game/stations/CraftingName.h"
#include "game/tutorial/NoviceGuideBase.h"

namespace ct {

struct GuideStep {
    using Next = std::function<void()>;
    enum class Kind { Box, Hand };

    Kind kind = Kind::Box;
    int key = 0;  // the text's localisation key
    GuidePos boxPos = GuidePos::RightTop, manPos = GuidePos::RightTop;
    bool big = false;
    bool islong = true;
    bool boxShown = true;      // false: only the hand shows
    bool closeOnTap = false;   // the dialog closes when the hand is tapped
    float raise = 0;           // the hand this far (world units) above the target
    bool onInterface = false;  // the target is an interface element, not a scene object
    // A hand step: what it points at, and the game action on it, which calls `next` when done.
    std::function<eng::Node*()> target;
    std::function<void(Next next)> act;
    std::function<void()> onShow;  // the step's own panels
};

// Steps of every guide's script.
GuideStep Box(int key, GuidePos at = GuidePos::RightTop, bool big = false, bool islong = true);
// The hand on a station; the station's tap (with the guide's next step as its continuation).
GuideStep TapStation(CraftingName name, int key, GuidePos at = GuidePos::RightTop);
// The hand on the first order of the waiting guest (seat 0 first); the guest is served.
GuideStep TapOrder(int key, GuidePos at = GuidePos::RightTop, int preferSeat = 0);
// The hand on the first coin pile; the coins are collected at once.
GuideStep TapCoins(int key, GuidePos at = GuidePos::RightTop);
// The hand on the first cup of the milky-tea table.
GuideStep TapCup(int key, GuidePos at = GuidePos::RightTop);
// Only the hand: no box, no character.
GuideStep HandOnly(GuideStep s);

class StepGuide : public NoviceGuideBase {
  public:
    std::vector<GuideStep> steps;
    int step = -1;

    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    // The script, built when the guide opens (the level's objects exist by then).
    virtual std::vector<GuideStep> Script() = 0;
    // After the last step: by default the level goes on and the guide closes.
    virtual void Finish();
    void RunStep(int index);
    void Next();
};

}  // namespace ct
