// A background guest of the dining hall between levels: it either walks from stand point to
// stand point, pausing at each, or sits on a seat. It takes no orders.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routines.h"
#include "game/characters/StrollPoints.h"

namespace eng {
class NavAgent;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

namespace ct {

class StrollGuestController;

class StrollGuest : public eng::Behaviour {
  public:
    static constexpr float kStayTime = 20;
    static constexpr int kWalkOrder = 1002, kRestOrder = 1000;

    EStrollType _type = EStrollType::None;
    // The drawn body: its node turns and sinks, its animation and picture take the order.
    eng::Ref<eng::Node> body;
    eng::Ref<eng::SkeletonAnimation> animation;
    eng::Ref<eng::SpriteRenderer> bodySprite;
    eng::Ref<eng::NavAgent> ai;
    eng::Ref<eng::Node> _frame;
    eng::Vec3 _targetPos;
    bool _startIdle = false;
    float _stayTime = kStayTime;
    eng::Ref<StandAiPoint> _nextStart;
    eng::Ref<SitAiPoint> _sitPoint;
    // Where the next stand point comes from when a pause ends.
    eng::Ref<StrollGuestController> controller;

    // "body" and "frame" name the children ("Body", "Frame" by default).
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;

    void StartAI(StandAiPoint* start, StandAiPoint* target);
    void StartAI(SitAiPoint* sit);
    void Recycle();

    // Facing right (the body unturned), for tests and the walk.
    bool facingRight() const;
    int drawOrder() const;
    bool walking() const;

  private:
    void Resolve();
    void Place(eng::Vec3 pos);
    void StartWalk();
    eng::Routine Walk();
    void Play(const char* name);
    void SetOrder(int order);
    void SetTurned(bool turned);

    std::string bodyName_ = "Body", frameName_ = "Frame";
    eng::RoutineHandle walk_;
};

}  // namespace ct
