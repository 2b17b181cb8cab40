// Turns the gestures of the input root into game actions: during a level a tap clicks the
// stations, cups and guests under the finger and collects coins; a swipe over the counter
// collects coins with a trail; on the main screen drags and pinches move and zoom the camera
// and a long press on a decoration point shows its progress ring.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"
#include "game/core/LSingleTonMono.h"
#include "game/level/CameraController.h"

namespace eng {
class Camera;
class Collider2D;
class LongPressGesture;
class Node;
class PanGesture;
class ParticleSystem;
class PinchGesture;
class SwipeGesture;
class TapGesture;
}  // namespace eng

namespace ct {

class InputManager : public LSingleTonMono<InputManager> {
  public:
    eng::Ref<eng::Camera> _camera;
    eng::Vec2 _tapPoint;
    eng::Ref<eng::Node> _currentObj;
    std::vector<eng::Ref<eng::Collider2D>> _tapHits, _hits;
    eng::Ref<eng::Node> parent;  // the decoration point held by a long press
    float x = 0, y = 0;
    eng::Vec3 pos;
    float _maxPosY = 2.5f;
    float _minPosY = -6.5f;
    float _maxPosX = 11;
    float _minPosX = -56;
    float _defaultCameraSize = 10;
    float _moveSpeed = 15;
    float multScreen = 1;
    float _minCameraSize = 3.6f;
    float _maxCameraSize = 11;
    eng::Ref<eng::ParticleSystem> _trailEffect;

    // The bar counter's side of coins (wired by the bar controller): take one pile off the
    // counter's list and collect it; the trail effect of the seat a pile belongs to. The bar
    // tutorial's "go on" (called while a tutorial runs). The decoration point's progress ring.
    // Unset, each logs its name once and does nothing.
    eng::Slot<void(eng::Node* coin)> takeBackMoney{"InputManager.takeBackMoney"};
    eng::Slot<eng::ParticleSystem*(eng::Node* coin)> trailEffectOf{"InputManager.trailEffectOf"};
    eng::Slot<void()> barGuideGoOn{"InputManager.barGuideGoOn"};
    eng::Slot<void(eng::Node* point, eng::Vec3 at, float duration)> openDecorateProgress{
        "InputManager.openDecorateProgress"};
    eng::Slot<void(eng::Node* point)> closeDecorateProgress{"InputManager.closeDecorateProgress"};

    void Init() override;

    void TapGesture(const eng::TapGesture& g, eng::GestureState state);
    void PanGesture(const eng::PanGesture& g, eng::GestureState state);
    void ScaleGesture(const eng::PinchGesture& g, eng::GestureState state);
    void SwipeGesture(const eng::SwipeGesture& g, eng::GestureState state);
    void LongPressGesture(const eng::LongPressGesture& g, eng::GestureState state);
    void StopTrailEffect();

    // The camera centre's range for a drag or pinch at this size.
    CameraBounds PanBounds(float size) const;
    // The pointer's movement axes for a move of this many screen pixels.
    static constexpr float kAxisPerPixel = 0.1f;

  private:
    eng::Camera* camera();
    std::vector<eng::Collider2D*> HitsAt(eng::Vec2 screen);
    void ClampCamera(eng::Camera& cam);
    void StopHeldTrail();
};

}  // namespace ct
