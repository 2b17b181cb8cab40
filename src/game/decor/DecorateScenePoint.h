// One decoration spot of a restaurant's dining hall: its sprite renderers show the chosen style
// (one sprite per renderer and style), its colliders on the "Decorate" layer take the hold that
// opens the style editor, and a ring over it fills while the hold lasts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"

namespace eng {
class Node;
class SpriteRenderer;
}  // namespace eng

namespace ct {

struct DecorateMissonData;

class DecorateScenePoint : public eng::Behaviour {
  public:
    int _index = 0;      // from 1, the point's place in its restaurant
    int _baseIndex = 0;  // the restaurant's first mission id - 1
    std::string _uiName;
    int _currentType = 0;
    std::vector<int> _unlockStateList;
    // Per style (style 1 first), one sprite per renderer.
    std::vector<std::vector<std::string>> _typeSpriteList;
    std::vector<eng::Ref<eng::SpriteRenderer>> _currentSpriteList;
    int _redPointState = 0;
    eng::Ref<eng::Node> _progressCanvas;  // the hold ring
    eng::Ref<eng::Node> _fieldImage;      // the ring's fill, scaled with the hold
    eng::Ref<eng::Node> _cameraPos;
    float _cameraSize = 7;
    float canvasSize = 1;  // the ring's scale at camera size 7
    bool _startProgress = false;
    float _time = 1;
    // The highlight while the point is edited: a pulse of the renderers' tint (0 = off).
    float glow = 0;

    // Asked before the ring shows (the point is unlocked) and told when it has filled.
    eng::Slot<bool(const DecorateScenePoint&)> canEdit{"DecorateScenePoint.canEdit"};
    eng::Slot<void(DecorateScenePoint&)> onHoldDone{"DecorateScenePoint.onHoldDone"};

    // "index", "uiName", "currentType", "unlockStates", "redPointState", "styles" (a list per
    // style of sprite names), "renderers" (child paths; every SpriteRenderer below the point on
    // the "Decorate" layer when not given), "cameraPos" (child path), "cameraSize", "ring",
    // "ringFill" (child paths).
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;

    bool EmptySprite() const;
    std::string FirstSprite() const;
    int MissionIndex() const { return _index + _baseIndex; }
    eng::Vec3 CameraPos() const;
    const DecorateMissonData* Mission() const;
    // The sprites of style k on the renderers; which list k picks depends on whether the
    // mission has a default look (a 0 style).
    void SetDecoratePointType(int k);
    void SetCurMatProp(const std::string& name, float value);
    void SetColliderEnable(bool on);
    void SetMissionIndex(int base) { _baseIndex = base; }
    void OpenProgressCanvas(eng::Vec3 worldPos);
    void CloseProgressCanvas();

  private:
    void ResolveRenderers();
    std::vector<std::string> rendererPaths_;
    std::string cameraPath_, ringPath_, ringFillPath_;
    float glowClock_ = 0;
};

}  // namespace ct
