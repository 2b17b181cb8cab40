#include "game/bot/AutoPlay.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiClick.h"
#include "game/bot/AutoPlayer.h"
#include "game/bot/BotEyes.h"
#include "game/level/SceneController.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct::bot {

namespace {

// A finger down and up on the object's collider (its position when it has none).
bool TapObject(eng::World& w, eng::Node& n) {
    eng::Camera* cam = eng::Camera::Main(w);
    if (!cam) return false;
    auto* c = n.GetComponent<eng::Collider2D>();
    eng::Vec2 at = c ? c->bounds().center() : n.position().xy();
    eng::Vec2 p = cam->WorldToScreenPoint(eng::Vec3(at));
    if (p.x < 0 || p.y < 0 || p.x > w.screenWidth() || p.y > w.screenHeight()) return false;
    eng::Input& in = w.System<eng::Input>();
    int id = in.FreeFingerId();
    in.TouchDown(id, p);
    in.TouchUp(id, p);
    return true;
}

}  // namespace

AutoPlay::~AutoPlay() = default;

// A running guide holds the screen: the bot does what it is shown, tapping the hand or the box
// through the interface as a finger would, and waits while the guide waits for the game.
bool AutoPlay::FollowGuide() {
    NoviceGuideController* guide = NoviceGuideController::Existing(world());
    if (!guide || !guide->IsRunning()) return false;
    guideWait_ -= world().clock().deltaTime();
    if (guideWait_ > 0) return true;
    eng::Node* target = guide->TapTarget();
    if (!target) return true;
    if (eng::ClickUi(world(), target->Path())) {
        ++taps;
        lastWhy = "follow the guide: " + target->name;
    }
    guideWait_ = guideTapInterval;
    return true;
}

void AutoPlay::Update() {
    if (FollowGuide()) return;
    SceneController* level = SceneController::Existing(world());
    if (!level || level->_gameState != EGameState::Playing) return;
    wait_ -= world().clock().deltaTime();
    if (wait_ > 0) return;
    wait_ = thinkInterval;
    if (!player_) player_ = std::make_unique<AutoPlayer>(Recipes::FromGame());
    Sight sight = LookAtLevel(world());
    Action a = player_->Decide(sight.view);
    if (a.kind != Action::Kind::Tap) return;
    auto it = sight.targets.find(a.target);
    eng::Node* n = it == sight.targets.end() ? nullptr : it->second.get();
    if (!n || !TapObject(world(), *n)) {
        eng::Log::Info("bot: cannot tap " + a.target);
        return;
    }
    ++taps;
    lastWhy = a.why + ": " + a.target;
}

AutoPlay* AutoPlay::Find(eng::World& world) {
    return world.root()->GetComponentInChildren<AutoPlay>(true);
}

void AutoPlay::Enable(eng::World& world, bool on) {
    AutoPlay* bot = Find(world);
    if (!bot && on) bot = world.CreateNode("AutoPlay")->AddComponent<AutoPlay>();
    if (bot) bot->SetEnabled(on);
}

}  // namespace ct::bot
