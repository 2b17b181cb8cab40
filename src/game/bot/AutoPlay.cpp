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
#include "game/characters/PlayerController.h"
#include "game/level/SceneController.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct::bot {

namespace {

// Where a tap on the object lands: its collider's centre (its position when it has none);
// nullopt when that is off the screen.
std::optional<eng::Vec2> ScreenPoint(eng::World& w, eng::Node& n) {
    eng::Camera* cam = eng::Camera::Main(w);
    if (!cam) return std::nullopt;
    auto* c = n.GetComponent<eng::Collider2D>();
    eng::Vec2 at = c ? c->bounds().center() : n.position().xy();
    eng::Vec2 p = cam->WorldToScreenPoint(eng::Vec3(at));
    if (p.x < 0 || p.y < 0 || p.x > w.screenWidth() || p.y > w.screenHeight()) return std::nullopt;
    return p;
}

// A finger down and up on the object.
bool TapObject(eng::World& w, eng::Node& n) {
    std::optional<eng::Vec2> at = ScreenPoint(w, n);
    if (!at) return false;
    const eng::Vec2 p = *at;
    eng::Input& in = w.System<eng::Input>();
    int id = in.FreeFingerId();
    in.TouchDown(id, p);
    in.TouchUp(id, p);
    return true;
}

// A swipe along scene points as a finger makes it: from a little before the first point to a
// little past the last, in short steps.
std::vector<eng::Vec2> SwipePoints(eng::World& w, const std::vector<eng::Vec3>& path) {
    eng::Camera* cam = eng::Camera::Main(w);
    if (path.empty() || !cam) return {};
    const eng::Vec3 a = path.front() - eng::Vec3{1, 0, 0}, b = path.back() + eng::Vec3{1, 0, 0};
    constexpr int kSteps = 12;
    std::vector<eng::Vec2> out;
    for (int i = 0; i <= kSteps; ++i)
        out.push_back(cam->WorldToScreenPoint(a + (b - a) * (static_cast<float>(i) / kSteps)));
    return out;
}

bool Visible(eng::World& w, const Sight& sight, const std::string& name) {
    eng::Node* n = sight.Target(name);
    return n && ScreenPoint(w, *n);
}

// What a person at the screen sees: the stations, guests and coins drawn on it.
void KeepOnScreen(eng::World& w, Sight& sight) {
    View& v = sight.view;
    std::erase_if(v.stations, [&](const Station& s) { return !Visible(w, sight, s.name); });
    std::erase_if(v.guests, [&](const Guest& g) { return !Visible(w, sight, g.name); });
    std::erase_if(v.coins, [&](const std::string& c) { return !Visible(w, sight, c); });
}

// What a person reckons a tap takes: the walk, the action and the reaction.
constexpr float kSecondsPerTap = 2.f;

}  // namespace

std::optional<Pace> PaceNamed(const std::string& name) {
    if (name == "instant") return Pace::Instant;
    if (name == "human") return Pace::Human;
    return std::nullopt;
}

const char* PaceName(Pace pace) {
    return pace == Pace::Human ? "human" : "instant";
}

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
    swipe_ = SwipePoints(world(), path);
    if (swipe_.empty()) return false;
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
    if (!level || level->GameState() != EGameState::Playing) return;
    const float dt = world().clock().deltaTime();
    wait_ -= dt;
    reaction_ -= dt;
    if (wait_ > 0) return;
    wait_ = thinkInterval;
    if (!player_) player_ = std::make_unique<AutoPlayer>(Recipes::FromGame());
    if (pace == Pace::Human)
        PlayHuman();
    else
        PlayInstant();
}

void AutoPlay::PlayInstant() {
    if (CookBusyAndNoCoins(world())) return;
    Sight sight = LookAtLevel(world());
    TapChoice(player_->Decide(sight.view), sight);
}

// A person keeps to one guest's order until that guest is served or gone, then takes the least
// patient guest on screen who looks likely to wait long enough for it (at a glance: a couple of
// seconds a tap), or the least patient of all when none does; a choice becomes a tap only once it
// has stood for the reaction delay (a new choice starts the delay again), and never while the cook
// has more than a few taps still to walk.
void AutoPlay::PlayHuman() {
    Sight sight = LookAtLevel(world());
    KeepOnScreen(world(), sight);
    std::string focus;
    const Guest *hurried = nullptr, *hopeful = nullptr;
    for (const Guest& g : sight.view.guests) {
        if (eng::Node* n = sight.Target(g.name); n && focus_ && n == focus_.get()) focus = g.name;
        if (!hurried || g.patience < hurried->patience) hurried = &g;
        const int taps = player_->TapsFor(sight.view, g);
        if (taps >= 0 && g.patience > kSecondsPerTap * static_cast<float>(taps) &&
            (!hopeful || g.patience < hopeful->patience))
            hopeful = &g;
    }
    if (const Guest* next = hopeful ? hopeful : hurried; focus.empty() && next) {
        focus = next->name;
        focus_ = sight.Target(focus);
    }
    PlayerController* cook = PlayerController::Existing(world());
    if (cook && static_cast<int>(cook->queue.size()) >= maxQueuedTaps) return;
    Action a = player_->Decide(sight.view, focus);
    const std::string choice = a.kind == Action::Kind::Tap ? a.target + "|" + a.why : "";
    if (choice != pending_) {
        pending_ = choice;
        reaction_ = reactionDelay * jitter_.Range(1.f - reactionJitter, 1.f + reactionJitter);
    }
    if (choice.empty() || reaction_ > 0) return;
    if (TapChoice(a, sight)) pending_.clear();
}

bool AutoPlay::TapChoice(const Action& a, const Sight& sight) {
    if (a.kind != Action::Kind::Tap) return false;
    eng::Node* n = sight.Target(a.target);
    if (!n || !TapObject(world(), *n)) {
        eng::Log::Info("bot: cannot tap " + a.target);
        return false;
    }
    Count(a.why, a.target);
    return true;
}

void AutoPlay::Count(const std::string& why, const std::string& target) {
    ++taps;
    ++tapsByWhy[why];
    lastWhy = why + ": " + target;
}

Advice AdviseNow(eng::World& world) {
    Advice out;
    if (NoviceGuideController* guide = NoviceGuideController::Existing(world);
        guide && guide->IsRunning()) {
        out.why = "follow the guide";
        if (eng::Node* target = guide->TapTarget()) {
            if (eng::UiClickResult r = eng::CanClickUi(world, target->Path())) {
                out.kind = "tap";
                out.target = target->Path();
                out.screen = {r.screenPoint};
            }
        } else if (auto points = SwipePoints(world, guide->SwipePath()); !points.empty()) {
            out.kind = "swipe";
            out.target = "swipe";
            out.screen = std::move(points);
        }
        return out;
    }
    SceneController* level = SceneController::Existing(world);
    if (!level || level->GameState() != EGameState::Playing) return out;
    Sight sight = LookAtLevel(world);
    const Action a = AutoPlayer(Recipes::FromGame()).Decide(sight.view);
    eng::Node* n = sight.Target(a.target);
    std::optional<eng::Vec2> at = n ? ScreenPoint(world, *n) : std::nullopt;
    if (a.kind != Action::Kind::Tap || !at) return out;
    out.kind = "tap";
    out.target = a.target;
    out.why = a.why;
    out.screen = {*at};
    return out;
}

AutoPlay* AutoPlay::Find(eng::World& world) {
    return world.root()->GetComponentInChildren<AutoPlay>(true);
}

void AutoPlay::Enable(eng::World& world, bool on, std::optional<Pace> pace,
                      std::optional<uint64_t> seed) {
    AutoPlay* bot = Find(world);
    if (!bot && on) {
        bot = world.CreateNode("AutoPlay")->AddComponent<AutoPlay>();
        // Its own generator, so the bot's jitter never shifts the game's random draws.
        bot->jitter_.Seed(world.seed() ^ 0x9e3779b97f4a7c15ull);
    }
    if (!bot) return;
    if (pace) bot->pace = *pace;
    if (seed) bot->jitter_.Seed(*seed);
    bot->pending_.clear();
    bot->focus_ = eng::Ref<eng::Node>();
    bot->SetEnabled(on);
}

}  // namespace ct::bot
