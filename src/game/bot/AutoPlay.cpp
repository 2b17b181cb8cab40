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
    if (SwipeOn()) return true;
    if (!guide || !guide->IsRunning()) return false;
    guideWait_ -= world().clock().deltaTime();
    if (guideWait_ > 0) return true;
    eng::Node* target = guide->TapTarget();
    if (!target) {
        // A guide that waits for a swipe: along its points, one a frame.
        if (StartSwipe(guide->SwipePath())) guideWait_ = guideTapInterval;
        return true;
    }
    if (eng::ClickUi(world(), target->Path())) {
        Count("follow the guide", target->name);
    }
    guideWait_ = guideTapInterval;
    return true;
}

bool AutoPlay::StartSwipe(const std::vector<eng::Vec3>& path) {
    eng::Camera* cam = eng::Camera::Main(world());
    if (path.empty() || !cam) return false;
    swipe_.clear();
    // From a little before the first point to a little past the last, in short steps.
    const eng::Vec3 a = path.front() - eng::Vec3{1, 0, 0}, b = path.back() + eng::Vec3{1, 0, 0};
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i)
        swipe_.push_back(cam->WorldToScreenPoint(a + (b - a) * (static_cast<float>(i) / kSteps)));
    eng::Input& in = world().System<eng::Input>();
    finger_ = in.FreeFingerId();
    in.TouchDown(finger_, swipe_.front());
    swipeAt_ = 1;
    Count("follow the guide", "swipe");
    return true;
}

bool AutoPlay::SwipeOn() {
    if (swipe_.empty()) return false;
    eng::Input& in = world().System<eng::Input>();
    if (swipeAt_ < swipe_.size()) {
        in.TouchMove(finger_, swipe_[swipeAt_++]);
    } else {
        in.TouchUp(finger_, swipe_.back());
        swipe_.clear();
    }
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
    Count(a.why, a.target);
}

void AutoPlay::Count(const std::string& why, const std::string& target) {
    ++taps;
    ++tapsByWhy[why];
    lastWhy = why + ": " + target;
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
