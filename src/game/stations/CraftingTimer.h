// The dial over a timed station: a ring that fills and a needle that turns while the station
// works; the urgent dial is orange, shakes and shows fire while something is about to spoil.
// Its pieces are world sprites over the station, drawn with the kitchen.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Tween.h"
#include "game/stations/CraftingName.h"

namespace eng {
class Node;
class SpriteRenderer;
}  // namespace eng

namespace ct {

class CraftingTimer : public eng::Behaviour {
  public:
    using Action = std::function<void()>;

    eng::Ref<eng::SpriteRenderer> timeImage;  // the filling ring
    eng::Ref<eng::SpriteRenderer> bg;
    eng::Ref<eng::Node> shakeAnim;  // the part that shakes
    eng::Ref<eng::Node> fireAnimObj;
    eng::Ref<eng::Node> zhen;  // the needle
    eng::Tween tween_fill, tween_rota;

    std::string timeImagePath = "timeImage", bgPath = "bg", shakePath = "", firePath = "fire",
                zhenPath = "zhen";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void init();
    // time -1 shows the dial without running it.
    void StartTiming(float time, TimerType type, Action callBack);
    void StopTiming();
    void Pause();
    void ContinuePlay(Action action);

    bool IsShown() const;
    bool IsShaking() const { return shake_.IsActive(); }

  private:
    void Resolve();
    void StartShake();
    void StopShake();
    void ResetNeedle();
    void KillTweens();

    eng::Tween shake_;
    eng::Tween scaleUp_;
};

}  // namespace ct
