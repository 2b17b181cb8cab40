// Places and zooms the one orthographic camera between the restaurant overview of the main
// screen and the closer level view, keeping it inside the restaurant's picture.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/LSingleTonMono.h"
#include "game/level/IClickInteraction.h"

namespace eng {
class Camera;
class World;
}  // namespace eng

namespace ct {

// The allowed rectangle of the camera's centre.
struct CameraBounds {
    float minX, maxX, minY, maxY;
    eng::Vec2 Clamp(eng::Vec2 p) const;
};

// Camera clamps are laid out for a 2048-pixel-wide screen; narrower screens widen the x range.
float MultScreen(const eng::World& world);

class CameraController : public LSingleTonMono<CameraController> {
  public:
    eng::Vec3 _gamePos{-1, 1.05f, -10};
    float _maxPosY = 5.7f;
    float _minPosY = -6.5f;
    float _maxPosX = 11;
    float _minPosX = -56;
    float _defaultCameraSize = 10;
    float multScreen = 1;
    eng::Vec3 _mainScenePos{-22.5f, 1.13f, -10};
    // What the overview must show across: the whole dining hall with its door, and the kitchen
    // up to its first drink machines.
    float _mainSceneLeft = -41.5f;
    float _mainSceneRight = -7.2f;
    eng::Ref<eng::Camera> _camera;

    void Load(const nlohmann::json& fields) override;

    // 9 on a tablet-shaped screen, 7.2 on a phone.
    float GameCameraSize() const;
    // The overview's centre and size for this screen: the default size where the screen is wide
    // enough for the hall and the kitchen's first stations, larger on narrower (tablet) screens.
    struct View {
        eng::Vec3 pos;
        float size;
    };
    View MainSceneView() const;
    // Takes the camera; a returning player starts in the overview, a brand-new one (level 1 of
    // the first restaurant) stays in the level view.
    void Init() override;
    void SetGamingCamera();
    // The overview becomes the level view (the decoration scene is switched off).
    void SetOnlyGameModel();
    // Animated move and zoom; lerpTime 0 applies it at once and calls back at once.
    void MoveCamera(float x, float y, float z, float size, float lerpTime, Action func);
    void MoveCamera(eng::Vec3 pos, float size, float lerpTime, Action func) {
        MoveCamera(pos.x, pos.y, pos.z, size, lerpTime, std::move(func));
    }

    // The clamp of a move that zooms in, of each step of a move that zooms out (by the size
    // reached so far), and of a move at the same size.
    CameraBounds ZoomInBounds() const;
    CameraBounds ZoomOutBounds(float currentSize) const;
    CameraBounds SameSizeBounds() const;

    eng::Camera* camera();
};

}  // namespace ct
