#include "game/level/CameraController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/JsonFields.h"
#include "engine/time/Tweens.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"

namespace ct {

namespace {
// A 2048 by 1536 screen gives 0.75 and counts as a tablet; 1920 by 1080 gives 0.5625 and counts as
// a phone.
constexpr float kPadRate = 0.63f;  // height over width above which the screen is a tablet

void ReadVec3(const nlohmann::json& f, const char* key, eng::Vec3& out) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_array() || it->size() < 3) return;
    // Every element is checked before any is read, so a bad array leaves the default position
    // whole.
    for (auto& v : *it)
        if (!v.is_number()) return;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
}  // namespace

eng::Vec2 CameraBounds::Clamp(eng::Vec2 p) const {
    // std::clamp needs lo <= hi; a range that collapsed (a huge zoom) pins to its minimum.
    return {std::max(minX, std::min(p.x, maxX)), std::max(minY, std::min(p.y, maxY))};
}

float MultScreen(const eng::World& world) {
    // A 1024-pixel screen gives 2 and a 4096-pixel one 0.5. A width of zero gives 1, which avoids
    // the division.
    return world.screenWidth() > 0 ? 2048.0f / static_cast<float>(world.screenWidth()) : 1.0f;
}

void CameraController::Load(const nlohmann::json& f) {
    ReadVec3(f, "_gamePos", _gamePos);
    ReadVec3(f, "_mainScenePos", _mainScenePos);
    eng::json_fields::Read(f, "_maxPosY", _maxPosY);
    eng::json_fields::Read(f, "_minPosY", _minPosY);
    eng::json_fields::Read(f, "_maxPosX", _maxPosX);
    eng::json_fields::Read(f, "_minPosX", _minPosX);
    eng::json_fields::Read(f, "_defaultCameraSize", _defaultCameraSize);
    eng::json_fields::Read(f, "_mainSceneLeft", _mainSceneLeft);
    eng::json_fields::Read(f, "_mainSceneRight", _mainSceneRight);
}

CameraController::View CameraController::MainSceneView() const {
    // Once the overview is the level view (no decoration scene), it keeps its own place.
    if (_mainScenePos == _gamePos) return {_mainScenePos, _defaultCameraSize};
    const eng::World& w = world();
    float aspect = w.screenHeight() > 0
                       ? static_cast<float>(w.screenWidth()) / static_cast<float>(w.screenHeight())
                       : 16.0f / 9.0f;
    float span = _mainSceneRight - _mainSceneLeft;
    float size = std::max(_defaultCameraSize, span / (2 * aspect));
    // A screen wider than the span keeps the kitchen's edge where it is and shows more street.
    float x = _mainSceneRight - size * aspect;
    // The top edge stays under the top bar; a larger view reaches further down the floor.
    float y = _mainScenePos.y - (size - _defaultCameraSize);
    return {{x, y, _mainScenePos.z}, size};
}

eng::Camera* CameraController::camera() {
    // Looked up again while the reference is empty. The result can still be null, so callers test
    // it.
    if (!_camera) _camera = eng::Camera::Main(world());
    return _camera.get();
}

float CameraController::GameCameraSize() const {
    const eng::World& w = world();
    bool isPad =
        w.screenWidth() > 0 &&
        static_cast<float>(w.screenHeight()) / static_cast<float>(w.screenWidth()) > kPadRate;
    return isPad ? 9.0f : 7.2f;
}

void CameraController::Init() {
    LSingleTonMono::Init();
    eng::Ref<CameraController> self(this);
    world().Service<LevelHooks>().SetGamingCamera = [self] {
        if (self) self->SetGamingCamera();
    };
    camera();
    int rt = 0;
    if (DB* db = DB::inst(); db && db->user) rt = db->user->Restaurant();
    int level = 1;
    if (auto* sc = SceneController::Existing(world())) level = sc->CurrentLevelIndex();
    if (rt == 0 && level == 1) return;
    View v = MainSceneView();
    MoveCamera(v.pos, v.size, 0, nullptr);
}

void CameraController::SetGamingCamera() {
    eng::Camera* cam = camera();
    if (!cam) return;
    // A glide under way ends now (its callback runs) so it cannot pull the camera away again.
    eng::KillTweens(*this, true);
    cam->node().SetPosition(_gamePos);
    cam->orthographicSize = GameCameraSize();
}

void CameraController::SetOnlyGameModel() {
    SetGamingCamera();
    // Later moves to the overview position now lead to the level view's position.
    _mainScenePos = _gamePos;
}

CameraBounds CameraController::ZoomInBounds() const {
    return {-49 * multScreen, 3 * multScreen, -6, 4.5f};
}
CameraBounds CameraController::ZoomOutBounds(float currentSize) const {
    // The wider the view, the lower its centre must stay: size 7.2 allows y up to 4.3, size 10
    // only up to 1.5.
    return {-49 * multScreen, 3 * multScreen, -6, 11.5f - currentSize};
}
CameraBounds CameraController::SameSizeBounds() const {
    // The left limit gets a tenth more room: with multScreen 1, -56 becomes -61.6.
    return {_minPosX * multScreen * 1.1f, _maxPosX * multScreen, _minPosY, _maxPosY};
}

void CameraController::MoveCamera(float x, float y, float /*z*/, float size, float lerpTime,
                                  Action func) {
    eng::Camera* cam = camera();
    if (!cam) {
        eng::Log::Error("CameraController: no camera");
        return;
    }
    // Refreshed before any clamp is taken, because all three bounds scale their x range by it.
    multScreen = MultScreen(world());
    eng::Node& n = cam->node();
    eng::Ref<eng::Camera> camRef(cam);
    float current = cam->orthographicSize;
    // Each move keeps its own callback: a caller waiting for its move hears of it even when
    // another move starts meanwhile.
    auto done = [func = std::move(func)] {
        if (func) func();
    };
    // Used only for instant moves, before this call returns, so borrowing the node by reference is
    // enough. The camera keeps its own z, which is why the z argument is ignored.
    auto place = [&n](eng::Vec2 p) { n.SetPosition({p.x, p.y, n.position().z}); };
    auto sizeGet = [camRef] { return camRef ? camRef->orthographicSize : 0.0f; };
    auto sizeSet = [camRef](float v) {
        if (camRef) camRef->orthographicSize = v;
    };

    if (current > size) {
        // This clamp does not depend on the size, so one goal worked out at the start holds for
        // the whole glide.
        eng::Vec2 goal = ZoomInBounds().Clamp({x, y});
        if (lerpTime <= 0) {
            cam->orthographicSize = size;
            place(goal);
            done();
            return;
        }
        eng::TweenFloat(*this, sizeGet, sizeSet, size, lerpTime);
        // Size and position run side by side for the same time; the callback hangs on the move
        // alone so that it runs once. The owner is set so that KillTweens on the controller also
        // finds this tween.
        eng::TweenMove(n, {goal.x, goal.y, n.position().z}, lerpTime)
            .SetOwner(this)
            .OnComplete(done);
    } else if (current < size) {
        if (lerpTime <= 0) {
            // An instant move lands on the goal; the 10 % steps below only smooth a glide.
            cam->orthographicSize = size;
            place(ZoomOutBounds(size).Clamp({x, y}));
            done();
            return;
        }
        // The update step runs after this call has returned, so it holds Refs and stops when the
        // camera or node is gone.
        eng::Ref<eng::Node> nodeRef(&n);
        eng::TweenFloat(*this, sizeGet, sizeSet, size, lerpTime)
            .OnUpdate([this, camRef, nodeRef, x, y] {
                if (!camRef || !nodeRef) return;
                // The goal is clamped again at each step with the size reached so far. Growing
                // from 7.2 to 10 lowers the top limit from 4.3 to 1.5, so a goal clamped once at
                // the start could be too high by the end.
                eng::Vec2 goal = ZoomOutBounds(camRef->orthographicSize).Clamp({x, y});
                eng::Vec3 at = nodeRef->position();
                // Each update covers a tenth of what is left: a gap of 10 shrinks to 9, then to
                // 8.1.
                eng::Vec2 next = eng::Vec2::Lerp(at.xy(), goal, 0.1f);
                nodeRef->SetPosition({next.x, next.y, at.z});
            })
            .OnComplete(done);
    } else {
        // The size already matches, so only the position moves, within the limits loaded from the
        // scene fields.
        eng::Vec2 goal = SameSizeBounds().Clamp({x, y});
        if (lerpTime <= 0) {
            place(goal);
            done();
            return;
        }
        eng::TweenMove(n, {goal.x, goal.y, n.position().z}, lerpTime)
            .SetOwner(this)
            .OnComplete(done);
    }
}

}  // namespace ct
