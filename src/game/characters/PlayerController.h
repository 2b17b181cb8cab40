// Moves the cook: every tap on a station or guest queues a walk and an arrival action, carried
// out one after the other in tap order. Also owns the cook's animations and its drawing layer
// (in front of or behind the middle table), which the carried items follow.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routines.h"
#include "game/core/LSingleTonMono.h"
#include "game/level/IClickInteraction.h"

namespace eng {
class NavAgent;
class Renderer;
class SkeletonAnimation;
}  // namespace eng

namespace ct {

class PlayerHands;

enum class PlayerLayer { Top = 500, Bottom = 750 };

// One pending walk: to a point, or to the nearest of a list of stand points.
struct PathQueue {
    eng::Vec3 pos;
    std::vector<eng::Vec3> targetList;
    Action action;
    bool isList = false;

    PathQueue(eng::Vec3 p, Action a) : pos(p), action(std::move(a)) {}
    PathQueue(std::vector<eng::Vec3> list, Action a)
        : targetList(std::move(list)), action(std::move(a)), isList(true) {}
};

class PlayerController : public LSingleTonMono<PlayerController> {
  public:
    eng::Ref<eng::NavAgent> ai;
    eng::Ref<eng::SkeletonAnimation> animation;
    std::deque<PathQueue> queue;
    bool isPathfinding = false;
    PlayerHands* hands = nullptr;
    // The renderer whose drawing order is the cook's layer (the skeleton's own order is kept in
    // step with it when there is one).
    eng::Ref<eng::Renderer> _playerSprite;

    // Takes the agent, animation, renderer and hands from the cook's node; plays idle.
    void Init() override;
    void Update() override;

    void Move(eng::Vec3 targetPos, Action callBack);
    void Move(const std::vector<eng::Vec3>& targetArray, Action callBack);
    bool IsPickUpFood() const;
    int playerLayer() const;

    void PlayIdel(int index);
    void PlayWalk();
    void PlayLose();
    void PlayPickUpOne();
    void PlayPickUpTwo();
    void ClearPickUp(int index);
    void StopAnimation();

    void ResetPlayer();
    void MoveInitialPos();
    void OpenTrashCanGuide();

    // The stand point nearest to `from` in straight-line distance (the first of equally near
    // ones); `from` itself for an empty list.
    static eng::Vec3 NearestPoint(const std::vector<eng::Vec3>& points, eng::Vec3 from);
    // The cook's drawing order right now (500 or 750).
    int drawOrder() const;

  private:
    void Enqueue(PathQueue entry);
    void StartNext();
    eng::Routine Walk();
    void SetDrawOrder(int order);
    void StopAll();

    eng::Vec3 walkTarget_;
    eng::RoutineHandle walking_;
    int currentOrder_ = static_cast<int>(PlayerLayer::Top);
    uint64_t resets_ = 0;  // bumped by a reset, so a walk cut off inside its action stops
};

}  // namespace ct
