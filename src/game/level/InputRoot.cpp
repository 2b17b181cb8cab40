/*
 * Puts five recognisers on this component's own node and connects each to the matching
 * InputManager handler. The manager is looked up at every event, so it may be created later than
 * the recognisers or be absent, in which case the event is dropped. Drag, pinch and long press
 * first ask whether the main screen is active, while tap and swipe are forwarded in any state.
 */
#include "game/level/InputRoot.h"

#include "engine/input/LongPressGesture.h"
#include "engine/input/PanGesture.h"
#include "engine/input/PinchGesture.h"
#include "engine/input/SwipeGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneSwitches.h"
#include "game/level/InputManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"

namespace ct {

// A set tapGesture means CreateGestures has already run, so an earlier direct call does not lead
// to a second set of recognisers here.
void InputRoot::Start() {
    if (!tapGesture) CreateGestures();
}

// Needs the level state Start and the decoration scene still open; without a scene controller the
// answer is no.
bool InputRoot::MainScreenGestures() const {
    auto* sc = SceneController::Existing(world());
    return sc && sc->GameState() == EGameState::Start &&
           !world().Service<SceneSwitches>()._closeDecorateScene;
}

void InputRoot::CreateGestures() {
    eng::Node& n = node();
    eng::World& w = world();
    eng::Ref<eng::Node> self(&n);
    // The hook can outlive this node, so it holds a ref and does nothing once the node is gone.
    w.Service<LevelHooks>().SetSceneInputActive = [self](bool active) {
        if (self) self->SetActive(active);
    };
    // The main-screen gestures ask this root whether they may act; it may go before them.
    eng::Ref<InputRoot> root(this);
    auto mainScreen = [root] { return root && root->MainScreenGestures(); };
    auto* tap = n.AddComponent<eng::TapGesture>();
    tap->onStateChanged = [&w](const eng::TapGesture& g) {
        if (auto* im = InputManager::Existing(w)) im->TapGesture(g, g.state());
    };
    auto* pan = n.AddComponent<eng::PanGesture>();
    // One finger drags, which leaves two-finger movement to the pinch.
    pan->touchCount = 1;
    pan->thresholdUnits = 0.1f;
    pan->onStateChanged = [mainScreen, &w](const eng::PanGesture& g) {
        if (!mainScreen()) return;
        if (auto* im = InputManager::Existing(w)) im->PanGesture(g, g.state());
    };
    auto* swipe = n.AddComponent<eng::SwipeGesture>();
    swipe->direction = eng::SwipeDirection::Any;
    swipe->minimumDistanceUnits = 0.2f;
    swipe->minimumSpeedUnits = 0.2f;
    swipe->directionThreshold = 0.2f;
    // The swipe handler stops the coin trail on the Ended state, so lifting the finger has to
    // produce it.
    swipe->endsWhenTouchEnds = true;
    swipe->onStateChanged = [&w](const eng::SwipeGesture& g) {
        if (auto* im = InputManager::Existing(w)) im->SwipeGesture(g, g.state());
    };
    auto* pinch = n.AddComponent<eng::PinchGesture>();
    pinch->thresholdUnits = 0.01f;
    pinch->onStateChanged = [mainScreen, &w](const eng::PinchGesture& g) {
        if (!mainScreen()) return;
        if (auto* im = InputManager::Existing(w)) im->ScaleGesture(g, g.state());
    };
    auto* press = n.AddComponent<eng::LongPressGesture>();
    press->minimumDuration = 0.3;
    press->onStateChanged = [mainScreen, &w](const eng::LongPressGesture& g) {
        if (!mainScreen()) return;
        if (auto* im = InputManager::Existing(w)) im->LongPressGesture(g, g.state());
    };
    tapGesture = tap;
    panGesture = pan;
    swipeGesture = swipe;
    scaleGesture = pinch;
    longPressGesture = press;
    // The interface sees every touch first; one that begins on an interface image (not marked
    // pass-through) never reaches these recognisers.
    w.System<eng::UiSystem>();
}

}  // namespace ct
