/*
 * Gesture events arrive here with a recogniser and its state, and each handler reacts only to the
 * states it names. Tap, swipe and long press turn the finger's screen point into a world point,
 * collect the colliders there and choose an action by node layer. Drag and pinch change the camera
 * and then pull its centre back into the range for the current size. Coins, trails, the bar guide
 * and the progress ring are reached through slots, so this code holds no counter or decoration
 * logic.
 */
#include "game/level/InputManager.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/PanGesture.h"
#include "engine/input/PinchGesture.h"
#include "engine/input/SwipeGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/time/Routines.h"
#include "game/characters/PlayerController.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"

namespace ct {

namespace {
// Turns raw hits into refs, so a loop that triggers game actions can notice a collider destroyed
// by an earlier one instead of touching a dead pointer.
std::vector<eng::Ref<eng::Collider2D>> Keep(const std::vector<eng::Collider2D*>& hits) {
    return {hits.begin(), hits.end()};
}

// Climbs from the hit node towards the root and returns the first live component that can be
// clicked, so a collider on a child, such as an order bubble, resolves to the object that owns it.
// Null when no ancestor qualifies.
IClickInteraction* ClickTarget(eng::Node& n) {
    for (const eng::Node* p = &n; p; p = p->parent())
        for (auto& c : p->components())
            if (auto* i = dynamic_cast<IClickInteraction*>(c.get()); i && !c->IsDestroyed())
                return i;
    return nullptr;
}

// False as well when the world has no scene controller, so callers need no separate check.
bool GameStateIs(eng::World& w, EGameState s) {
    auto* sc = SceneController::Existing(w);
    return sc && sc->GameState() == s;
}
}  // namespace

void InputManager::Init() {
    LSingleTonMono::Init();
    _camera = eng::Camera::Main(world());
}

eng::Camera* InputManager::camera() {
    if (!_camera) _camera = eng::Camera::Main(world());
    return _camera.get();
}

std::vector<eng::Collider2D*> InputManager::HitsAt(eng::Vec2 screen) {
    eng::Camera* cam = camera();
    if (!cam) return {};
    eng::Vec3 p = cam->ScreenToWorldPoint(screen);
    return eng::Physics2D::OverlapPointAll(world(), p.xy());
}

void InputManager::TapGesture(const eng::TapGesture& g, eng::GestureState state) {
    if (state != eng::GestureState::Ended) return;
    _tapPoint = g.focus();
    auto hits = HitsAt(_tapPoint);
    // Stored before the state check, so the last tap's hits are updated even when no level is
    // being played.
    _tapHits = Keep(hits);
    if (hits.empty() || !GameStateIs(world(), EGameState::Playing)) return;
    PlayerController* cook = PlayerController::Instance();
    // Every hit, in query order: two tappable objects on top of each other are both clicked,
    // one object whose body and order bubble are both under the finger once.
    std::vector<IClickInteraction*> clicked;
    for (auto& ref : Keep(hits)) {
        eng::Collider2D* c = ref.get();
        if (!c) continue;  // an earlier click removed it
        eng::Node& n = c->node();
        if (n.layer == "OperateObj" || n.layer == "Guest") {
            _currentObj = &n;
            IClickInteraction* target = ClickTarget(n);
            if (!target || std::find(clicked.begin(), clicked.end(), target) != clicked.end())
                continue;
            clicked.push_back(target);
            // The target is recorded before the click, because the click may destroy the node or
            // its neighbours; later hits are tested again through their refs.
            target->Click(cook, nullptr, nullptr);
        } else if (n.layer == "Money") {
            _currentObj = &n;
            takeBackMoney(&n);
        }
    }
}

void InputManager::StopHeldTrail() {
    if (auto* t = _trailEffect.get(); t && t->isPlaying()) t->Stop();
}

void InputManager::StopTrailEffect() {
    StopHeldTrail();
}

void InputManager::SwipeGesture(const eng::SwipeGesture& g, eng::GestureState state) {
    if (state == eng::GestureState::Ended) {
        StopHeldTrail();
        return;
    }
    if (state != eng::GestureState::Executing && state != eng::GestureState::Began) return;
    _tapPoint = g.focus();
    auto hits = HitsAt(_tapPoint);
    _hits = Keep(hits);
    if (hits.empty()) {
        StopHeldTrail();
        return;
    }
    bool overBar = false;
    for (auto& ref : Keep(hits)) {
        eng::Collider2D* c = ref.get();
        if (!c) continue;
        eng::Node& n = c->node();
        if (n.layer == "Bar") {
            overBar = true;
        } else if (n.layer == "Money") {
            auto& running = world().Service<LevelHooks>().IsNoviceRunning;
            // The slot is tested before it is called, so without a tutorial framework the guide is
            // simply not advanced.
            if (barGuideGoOn && running && running()) barGuideGoOn();
            if (auto* held = _trailEffect.get()) {
                // Following the finger moved the old trail away from its place; zeroing the local
                // position returns it to its parent before another pile's trail takes over.
                held->node().localPosition = {0, 0, 0};
                held->Stop();
            }
            eng::ParticleSystem* trail = trailEffectOf ? trailEffectOf(&n) : nullptr;
            _trailEffect = trail;
            if (trail && !trail->isPlaying()) {
                trail->Play();
                // Cancelling first leaves one pending stop, so a trail started by a second coin
                // gets its full second rather than being cut by the first coin's timer.
                eng::CancelInvoke(*this, "StopTrailEffect");
                eng::Invoke(*this, "StopTrailEffect", 1.0, [this] { StopTrailEffect(); });
            }
            // Comes after the trail lookup, since taking the pile off the counter's list could
            // lose the link to its seat.
            takeBackMoney(&n);
        }
    }
    // Read again after the loop, which may have swapped or cleared the held trail. Over the bar a
    // playing trail follows the finger and keeps its own z; anywhere else it stops.
    eng::ParticleSystem* held = _trailEffect.get();
    if (overBar && held && held->isPlaying()) {
        if (eng::Camera* cam = camera()) {
            eng::Vec3 p = cam->ScreenToWorldPoint(_tapPoint);
            eng::Vec3 at = held->node().position();
            held->node().SetPosition({p.x, p.y, at.z});
        }
    } else if (held) {
        held->Stop();
    }
}

// Picks the range by zoom, since a larger view needs tighter limits. With the default fields and
// multScreen 1, size 11 gives x -49 to 3, size 8 gives -61 to 16, and exactly 10 gives -61.6 (-56
// * 1.1) to 11.
CameraBounds InputManager::PanBounds(float size) const {
    if (size > _defaultCameraSize) return {-49 * multScreen, 3 * multScreen, -6.5f, 2};
    if (size < _defaultCameraSize) return {-61 * multScreen, 16 * multScreen, -6.5f, 4.5f};
    return {_minPosX * multScreen * 1.1f, _maxPosX * multScreen, _minPosY, _maxPosY};
}

// Uses the camera's current size, so any zoom has to be applied before this call. The z stays as
// it was.
void InputManager::ClampCamera(eng::Camera& cam) {
    eng::Node& n = cam.node();
    eng::Vec3 at = n.position();
    eng::Vec2 p = PanBounds(cam.orthographicSize).Clamp(at.xy());
    n.SetPosition({p.x, p.y, at.z});
}

void InputManager::PanGesture(const eng::PanGesture& g, eng::GestureState state) {
    if (state == eng::GestureState::Began && !_camera) _camera = eng::Camera::Main(world());
    if (state != eng::GestureState::Executing) return;
    eng::Camera* cam = camera();
    if (!cam) return;
    // The view follows the finger.
    x = g.delta().x * kAxisPerPixel;
    y = g.delta().y * kAxisPerPixel;
    eng::Vec2 move{-x, -y};
    // Refreshed before the clamp because PanBounds scales its x limits by it.
    multScreen = MultScreen(world());
    float dt = static_cast<float>(world().clock().deltaTime());
    float speed = _moveSpeed * (cam->orthographicSize < _defaultCameraSize ? 0.4f : 1.0f);
    eng::Node& n = cam->node();
    eng::Vec3 at = n.position();
    // A 20-pixel drag gives an axis value of 2; at 1/60 s and speed 15 the camera moves 0.5 units,
    // or 0.2 when zoomed in below the default size.
    pos = {move.x * dt * speed, move.y * dt * speed, 0};
    n.SetPosition(at + pos);
    ClampCamera(*cam);
}

void InputManager::ScaleGesture(const eng::PinchGesture& g, eng::GestureState state) {
    if (state != eng::GestureState::Executing) return;
    eng::Camera* cam = camera();
    if (!cam) return;
    float m = g.scaleMultiplier();
    if (m != 1.0f) {
        // Only the side of 1 matters, not how far the fingers moved: each event covers 5% of the
        // way to the limit. From size 10, pinching together gives 10.05 and spreading gives 9.68.
        float goal = m < 1.0f ? _maxCameraSize : _minCameraSize;
        float size = eng::Lerp(cam->orthographicSize, goal, 0.05f);
        cam->orthographicSize = std::clamp(size, _minCameraSize, _maxCameraSize);
    }
    multScreen = MultScreen(world());
    // Runs even when the size did not change, since zooming out can leave the centre beyond the
    // narrower range.
    ClampCamera(*cam);
}

void InputManager::LongPressGesture(const eng::LongPressGesture& g, eng::GestureState state) {
    auto topmost = [this](eng::Vec2 screen) -> eng::Collider2D* {
        auto hits = HitsAt(screen);
        _hits = Keep(hits);
        return eng::Physics2D::Topmost(hits);
    };
    // The ring opens as soon as the hold is recognised (a still finger reports no move) and
    // again on each move that stays over the same point.
    if (state == eng::GestureState::Began || state == eng::GestureState::Executing) {
        _tapPoint = g.focus();
        eng::Collider2D* top = topmost(_tapPoint);
        // The point is chosen only when the hold begins; sliding onto another point later neither
        // switches to it nor opens its ring.
        if (state == eng::GestureState::Began)
            parent = top && top->node().layer == "Decorate" ? top->node().parent() : nullptr;
        eng::Node* point = parent.get();
        if (point && top && top->node().parent() == point) {
            eng::Camera* cam = camera();
            eng::Vec3 at = cam ? cam->ScreenToWorldPoint(_tapPoint) : eng::Vec3{};
            // Lifts the ring above the touched spot.
            at.y += 1.2f;
            if (openDecorateProgress) openDecorateProgress(point, at, 10);
        }
        return;
    }
    // Reached in every state other than Began and Executing, so a cancelled hold closes the ring
    // just like a finished one. A point destroyed meanwhile reads as null and is skipped.
    if (eng::Node* point = parent.get(); point && closeDecorateProgress)
        closeDecorateProgress(point);
    parent = nullptr;
}

}  // namespace ct
