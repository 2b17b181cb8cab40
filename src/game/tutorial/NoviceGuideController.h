// Opens and closes the guides: one at a time, each only until the device record lists it as
// finished, and not in the last seconds of a level or for its last guest. It answers the
// level's, the guests' and the kitchen's questions about the running guide.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

#include "engine/scene/Ref.h"
#include "game/core/LSingleTonMono.h"
#include "game/tutorial/NoviceNum.h"

namespace eng {
class Node;
}

namespace ct {

class NoviceGuideBase;
class NoviceGuideUI;
class UIController;
class WeakHandGuide;

class NoviceGuideController : public LSingleTonMono<NoviceGuideController> {
  public:
    eng::Ref<UIController> ui;
    int currentNovice = -1;      // the running guide, -1 for none
    bool currentFinish = false;  // the running guide's object has been hidden
    // Runs once when the guide closing now has closed (a level start that waited for it).
    std::function<void()> afterClose;

    // Start-up: the screen manager, and the level's, guests' and kitchen's tutorial calls.
    void Init() override;
    void OpenNovice(int noviceNum);
    void CloseNovice();
    // Ends the running guide where it stands, without what it does on closing: a level
    // started from outside the guide (the control interface) replaces what it led to.
    void AbandonNovice();
    // The overlay was hidden: a guide it held that did not close itself (the level was left
    // under it) is over, unfinished.
    void OnOverlayHidden();
    NoviceGuideBase* GetCurrentNovice() const;
    bool IsRunning() const { return currentNovice != -1; }
    bool IsRunning(std::string_view guideName) const;

    // The device record lists the guide as finished / lists it now (added once).
    static bool IsFinished(int noviceNum);
    static void MarkFinished(int noviceNum);

    // What a finger should tap now to go on with the running guide (the hand, the box, a
    // notice's button); none while the guide waits for the game.
    eng::Node* TapTarget() const;
    // The scene points to swipe along to go on (the full-counter guide); empty otherwise.
    std::vector<eng::Vec3> SwipePath() const;

    // The weak hint hand of the early levels of the first restaurant (never blocks a touch).
    static constexpr const char* kWeakHandTemplate = "ui/WeakHandGuide";
    eng::Ref<WeakHandGuide> weakHand;
    void ShowWeakHandGuid();
    void CloseWeakHandGuid();

  private:
    NoviceGuideUI* Overlay() const;
    bool closing_ = false;
    void InstallHooks();
    // The main screen asks which guide runs and opens its own guides by name.
    void LinkMainScreen();
};

}  // namespace ct
