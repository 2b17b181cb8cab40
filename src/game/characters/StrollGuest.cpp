/*
 * Drives one background guest as a loop of walk, pause and next draw, or as a single pose on a
 * seat. StartAI launches the Walk routine, which sets _startIdle on arrival; Update then counts
 * the pause down, asks the controller for another stand point and calls StartAI again. Recycle
 * undoes both modes and deactivates the node, which is how the controller's pool recognises a free
 * guest.
 */
#include "game/characters/StrollGuest.h"

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/StrollGuestController.h"

namespace ct {

void StrollGuest::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "body", bodyName_);
    eng::json_fields::Read(f, "frame", frameName_);
}

void StrollGuest::Awake() {
    Resolve();
    if (_frame) _frame->SetActive(false);
}

// Fills only references that are still empty. Without a body child the guest's own node is
// searched instead.
void StrollGuest::Resolve() {
    eng::Node& n = node();
    if (!body) body = n.Find(bodyName_);
    eng::Node* b = body ? body.get() : &n;
    if (!animation) animation = b->GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (!bodySprite) bodySprite = b->GetComponentInChildren<eng::SpriteRenderer>(true);
    if (!ai) ai = n.GetComponent<eng::NavAgent>();
    if (!_frame && !frameName_.empty()) _frame = n.Find(frameName_);
}

void StrollGuest::Place(eng::Vec3 pos) {
    // The guest keeps its own depth; only x and y come from the point.
    pos.z = node().position().z;
    eng::NavAgent* agent = ai.get();
    // Warp only moves an enabled agent's node; a disabled one is simply set down.
    if (!agent || !agent->enabled() || !agent->Warp(pos)) node().SetPosition(pos);
}

void StrollGuest::StartAI(StandAiPoint* start, StandAiPoint* target) {
    if (!target) return;
    _type = EStrollType::Stand;
    if (start) Place(start->node().position());
    _targetPos = target->node().position();
    // The goal is also remembered as the start of the following walk, and Walk claims it on
    // arrival.
    _nextStart = target;
    StartWalk();
}

void StrollGuest::StartWalk() {
    // An earlier walk is stopped first so that two routines never steer the same guest.
    if (walk_) world().System<eng::Routines>().Stop(walk_);
    walk_ = eng::StartRoutine(*this, Walk());
}

eng::Routine StrollGuest::Walk() {
    eng::NavAgent* agent = ai.get();
    // Sitting switches the agent off, so a reused guest needs it on again before a destination is
    // set.
    if (agent) agent->SetEnabled(true);
    SetOrder(kWalkOrder);
    eng::Vec3 target = _targetPos;
    target.z = node().position().z;
    bool moving = agent && agent->SetDestination(target);
    // From x 3 to x 5 the guest faces right; from 5 to 3, or with equal x, it is turned.
    SetTurned(!(target.x > node().position().x));
    Play("walk");
    if (!moving) {
        // Without a floor the guest cannot walk; it appears at its spot instead of hanging.
        eng::Log::Error("StrollGuest: no walkable area, placed at the target");
        node().SetPosition(target);
    }
    while (moving && ai && (ai->pathPending() || !ai->HasArrived())) co_await eng::NextFrame();
    // Arrived: the spot is held while the guest stands on it, even if another guest's draw let
    // it go while this one was on the way.
    if (StandAiPoint* here = _nextStart.get()) here->_currentGuest = this;
    if (!_startIdle) {
        Play("steady");
        _startIdle = true;
    }
    walk_ = {};
}

void StrollGuest::Update() {
    // Counts only while the guest stands: the flag is false during a walk and for seated guests.
    if (!_startIdle) return;
    _stayTime -= world().clock().deltaTime();
    if (_stayTime > 0) return;
    _startIdle = false;
    _stayTime = kStayTime;
    // Drawn while the guest is still on its point, so the controller sees that point as taken and
    // offers a different one.
    StandAiPoint* next = controller ? controller->SetStandPoint(this) : nullptr;
    StartAI(_nextStart.get(), next);
}

void StrollGuest::StartAI(SitAiPoint* sit) {
    if (!sit) return;
    _type = EStrollType::Sit;
    _sitPoint = sit;
    // With the agent off, Place sets the node down directly instead of warping it, so a seat need
    // not be on walkable ground.
    if (eng::NavAgent* agent = ai.get()) agent->SetEnabled(false);
    Place(sit->node().position());
    if (!sit->HasBindPoint()) {
        Play("steady");
        return;
    }
    Play("zuo");
    // Lowers the body relative to its present height; Recycle sets it back to zero, so reuse does
    // not sink it further each time.
    if (body) body->localPosition.y -= 2.5f;
    SetTurned(!sit->_isLeft);
}

void StrollGuest::Recycle() {
    _type = EStrollType::None;
    node().localPosition = {0, 0, 0};
    node().localRotation = 0;
    SetOrder(kRestOrder);
    if (body && body.get() != &node()) {
        body->localPosition = {0, 0, 0};
        body->localRotation = 0;
    }
    SetTurned(false);
    if (auto* c = node().GetComponent<eng::Collider2D>()) c->SetEnabled(false);
    _nextStart = nullptr;
    _sitPoint = nullptr;
    _startIdle = false;
    _stayTime = kStayTime;
    _targetPos = {0, 0, 0};
    // The routine has to end here, or it could go on to claim a point or start a pause for a
    // pooled guest.
    if (walk_) world().System<eng::Routines>().Stop(walk_);
    walk_ = {};
    if (eng::NavAgent* agent = ai.get()) agent->ResetPath();
    node().SetActive(false);
}

void StrollGuest::Play(const char* name) {
    eng::SkeletonAnimation* a = animation.get();
    if (a && a->valid()) a->SetAnimation(0, name, true);
}

void StrollGuest::SetOrder(int order) {
    if (auto* a = animation.get()) a->sortingOrder = order;
    if (auto* s = bodySprite.get()) s->sortingOrder = order;
}

// The looks are drawn facing right; turning about the vertical axis mirrors the body.
void StrollGuest::SetTurned(bool turned) {
    eng::Node* b = body ? body.get() : &node();
    float x = turned ? -1.0f : 1.0f;
    // Uses the absolute scale, so 0.8 becomes -0.8 when turned and stays -0.8 if turned again.
    b->localScale.x = x * (b->localScale.x < 0 ? -b->localScale.x : b->localScale.x);
}

bool StrollGuest::facingRight() const {
    const eng::Node* b = body ? body.get() : &node();
    return b->localScale.x > 0;
}

int StrollGuest::drawOrder() const {
    if (auto* a = animation.get()) return a->sortingOrder;
    if (auto* s = bodySprite.get()) return s->sortingOrder;
    return kRestOrder;
}

// Asks the scheduler as well, because a handle can outlast the routine it names.
bool StrollGuest::walking() const {
    return walk_ && world().System<eng::Routines>().IsRunning(walk_);
}

}  // namespace ct
