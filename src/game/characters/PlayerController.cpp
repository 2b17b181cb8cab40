/*
 * Walks the cook through a queue of destinations, running each entry's action on arrival. Move
 * hands an entry to Enqueue, which starts the Walk routine if none is running; Walk then starts
 * the next entry itself until the queue is empty. `isPathfinding` marks a walk in progress, and
 * `resets_` tells a walk that the cook was reset underneath it. Separately, Update compares the
 * cook's height with the middle table and passes a changed drawing order on to the body, the hands
 * and the held items.
 */
#include "game/characters/PlayerController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/characters/PlayerHands.h"
#include "game/economy/GameConfig.h"
#include "game/level/LevelHooks.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

namespace {
LevelHooks& Hooks(eng::World& w) {
    return w.Service<LevelHooks>();
}
// An unset hook counts as no tutorial running.
bool NoviceRunning(eng::World& w) {
    auto& f = Hooks(w).IsNoviceRunning;
    return f && f();
}
}  // namespace

void PlayerController::Init() {
    LSingleTonMono::Init();
    eng::Node& n = node();
    // References that are already set are kept; the lookups only fill the gaps.
    if (!ai) ai = n.GetComponent<eng::NavAgent>();
    if (!animation) animation = n.GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (!_playerSprite) _playerSprite = n.GetComponent<eng::SpriteRenderer>();
    if (!hands) hands = n.GetComponentInChildren<PlayerHands>(true);
    currentOrder_ = drawOrder();
    PlayIdel(0);
}

void PlayerController::Move(eng::Vec3 targetPos, Action callBack) {
    Enqueue(PathQueue(targetPos, std::move(callBack)));
}

void PlayerController::Move(const std::vector<eng::Vec3>& targetArray, Action callBack) {
    Enqueue(PathQueue(targetArray, std::move(callBack)));
}

void PlayerController::Enqueue(PathQueue entry) {
    // Tutorials walk the cook while the level is paused; every other state ignores taps.
    auto* sc = SceneController::Existing(world());
    if (!sc || !sc->IsPlayingOrPause()) return;
    if (auto& play = Hooks(world()).PlaySound) play("player_click");
    queue.push_back(std::move(entry));
    // While a walk is running the entry just waits; the end of Walk picks it up.
    if (!isPathfinding) StartNext();
}

void PlayerController::StartNext() {
    if (queue.empty()) return;
    walking_ = eng::StartRoutine(*this, Walk());
}

// Only x and y count, and the strict comparison lets the earlier of two equally near points win.
eng::Vec3 PlayerController::NearestPoint(const std::vector<eng::Vec3>& points, eng::Vec3 from) {
    if (points.empty()) return from;
    size_t best = 0;
    float bestD = eng::Vec2::Distance(points[0].xy(), from.xy());
    for (size_t i = 1; i < points.size(); ++i) {
        float d = eng::Vec2::Distance(points[i].xy(), from.xy());
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return points[best];
}

eng::Routine PlayerController::Walk() {
    // StopAll raises the counter, so comparing it after the wait and after the action shows
    // whether this walk was cancelled meanwhile.
    const uint64_t gen = resets_;
    isPathfinding = true;
    eng::Vec3 here = node().position();
    {
        const PathQueue& e = queue.front();
        // Chosen now, not at the tap: the cook may have moved since.
        walkTarget_ = e.isList ? NearestPoint(e.targetList, here) : e.pos;
    }
    // The target takes the cook's own depth, so the walk never changes z.
    walkTarget_.z = here.z;
    bool walking = false;
    if (eng::NavAgent* agent = ai.get()) {
        walking = agent->SetDestination(walkTarget_);
        agent->speed = GameConfig().playerSpeed;
    }
    // Without a floor to walk on the cook acts where it stands rather than hang the queue.
    if (!walking) eng::Log::Error("PlayerController: no walkable area, acting in place");
    // Must follow the choice of `walkTarget_`, which decides the way the cook faces.
    PlayWalk();
    while (walking && ai && (ai->pathPending() || !ai->HasArrived())) co_await eng::NextFrame();
    if (gen != resets_ || queue.empty()) co_return;

    PlayIdel(1);
    // A copy: the action may queue more walks, which must not touch the one running.
    Action action = queue.front().action;
    // The entry is still at the front and `isPathfinding` still true here, so a Move made by the
    // action is appended behind it and does not start a second walk.
    if (action) action();
    if (gen != resets_) co_return;  // the action reset the cook
    // Removes the entry just carried out, not one the action added, since new ones go to the back.
    if (!queue.empty()) queue.pop_front();
    isPathfinding = false;
    if (auto& close = Hooks(world()).CloseWeakHandGuid) close();
    // `isPathfinding` is tested again because a Move made during the hook above would already have
    // started the next walk.
    if (!queue.empty() && !isPathfinding) StartNext();
}

// True while there is room for another item, not when something is held; a cook without hands also
// passes.
bool PlayerController::IsPickUpFood() const {
    return !hands || hands->HeldCount() < 2;
}

int PlayerController::playerLayer() const {
    auto* rc = RestaurantCtrl::Existing(world());
    eng::Node* middle = rc ? rc->MiddleTable() : nullptr;
    if (!middle) return static_cast<int>(PlayerLayer::Top);
    // At or above the middle table the cook is behind it (500), below it in front (750). With no
    // table to compare, it stays at 500.
    return node().position().y >= middle->position().y ? static_cast<int>(PlayerLayer::Top)
                                                       : static_cast<int>(PlayerLayer::Bottom);
}

int PlayerController::drawOrder() const {
    // The sprite's order wins over the skeleton's; the remembered value serves only when neither
    // exists.
    if (auto* r = _playerSprite.get()) return r->sortingOrder;
    if (auto* a = animation.get()) return a->sortingOrder;
    return currentOrder_;
}

void PlayerController::SetDrawOrder(int order) {
    currentOrder_ = order;
    if (auto* r = _playerSprite.get()) r->sortingOrder = order;
    if (auto* a = animation.get()) a->sortingOrder = order;
    if (hands) {
        // Hands go one above the body and held items two above, so at 750 the hands are at 751 and
        // the items at 752.
        if (auto* s = hands->rightHandSprite.get()) s->sortingOrder = order + 1;
        if (auto* s = hands->leftHandSprite.get()) s->sortingOrder = order + 1;
        hands->SetSpawnLayer(order);
    }
}

void PlayerController::Update() {
    auto* sc = SceneController::Existing(world());
    bool playing = sc && sc->GameState() == EGameState::Playing;
    if (!playing && !NoviceRunning(world())) return;
    auto* rc = RestaurantCtrl::Existing(world());
    if (!rc || !rc->MiddleTable()) return;
    int layer = playerLayer();
    // Comparing with the order in use limits the work to frames where the cook changes lanes.
    if (drawOrder() != layer) SetDrawOrder(layer);
}

// ---- animations

void PlayerController::PlayIdel(int index) {
    // Undoes the mirroring PlayWalk applies for a walk to the right.
    node().localScale = {1, 1, 1};
    eng::SkeletonAnimation* a = animation.get();
    if (!a || !a->valid()) return;
    a->SetToSetupPose();
    a->SetAnimation(0, index == 0 ? "steady" : "steady2", true);
}

void PlayerController::PlayWalk() {
    eng::Vec3 dir = (walkTarget_ - node().position());
    dir.z = 0;
    // The walk is drawn facing left; a destination to the right mirrors it.
    node().localScale = {dir.Normalized().x > 0 ? -1.0f : 1.0f, 1, 1};
    eng::SkeletonAnimation* a = animation.get();
    if (!a || !a->valid()) return;
    a->SetToSetupPose();
    a->SetAnimation(0, "walk_l", true);
}

void PlayerController::PlayLose() {
    eng::SkeletonAnimation* a = animation.get();
    if (a && a->valid()) a->SetAnimation(0, "lose", true);
}

void PlayerController::PlayPickUpOne() {
    eng::SkeletonAnimation* a = animation.get();
    if (!a || !a->valid()) return;
    a->SetToSetupPose();
    // Held items are posed on their own tracks, 1 for the right hand and 2 for the left, beside
    // the body's animation on track 0. PlayerHands passes the same numbers to ClearPickUp.
    a->SetAnimation(1, "tuopan", true);
}

void PlayerController::PlayPickUpTwo() {
    eng::SkeletonAnimation* a = animation.get();
    if (!a || !a->valid()) return;
    a->SetToSetupPose();
    a->SetAnimation(2, "tuopan2", true);
}

void PlayerController::ClearPickUp(int index) {
    eng::SkeletonAnimation* a = animation.get();
    if (!a || !a->valid()) return;
    a->ClearTrack(index);
    // A cleared track leaves its pose: back to set-up so the empty hand goes down; the tracks
    // still playing pose the rest again.
    a->SetToSetupPose();
}

void PlayerController::StopAnimation() {
    node().localScale = {1, 1, 1};
    eng::SkeletonAnimation* a = animation.get();
    if (!a || !a->valid()) return;
    a->SetToSetupPose();
    a->ClearTracks();
}

// ---- resets

void PlayerController::StopAll() {
    // Stopping the routines ends a walk that is waiting, but one that is inside its action goes on
    // when the action returns; the changed counter makes it leave before touching the queue.
    ++resets_;
    eng::StopAllRoutines(*this);
    walking_ = {};
    isPathfinding = false;
    if (auto* agent = ai.get()) agent->isStopped = false;
}

void PlayerController::ResetPlayer() {
    StopAll();
    if (hands) hands->ResetHand();
    // This may destroy the entry whose action is running at this moment, which is why Walk calls a
    // copy.
    queue.clear();
    StopAnimation();
    // Idle has to come after StopAnimation, which clears all tracks.
    PlayIdel(1);
    // Aiming the agent at its own position drops the path it was following.
    if (auto* agent = ai.get()) agent->SetDestination(node().position());
}

// Like ResetPlayer, except that the held items are not destroyed: the hands put them aside while
// the trash-can guide runs, and GetGuideFood brings them back.
void PlayerController::OpenTrashCanGuide() {
    StopAll();
    if (auto* rc = RestaurantCtrl::Existing(world()); rc && rc->currentRt)
        for (auto& t : rc->currentRt->craftingTable)
            if (t) t->CloseCheckmarks();
    if (hands) hands->ClearHandGuide();
    queue.clear();
    StopAnimation();
    PlayIdel(1);
    if (auto* agent = ai.get()) agent->SetDestination(node().position());
}

void PlayerController::MoveInitialPos() {
    auto* rc = RestaurantCtrl::Existing(world());
    if (!rc || !rc->currentRt) return;
    eng::Vec3 pos = rc->InitialPos();
    pos.z = node().position().z;
    eng::NavAgent* agent = ai.get();
    // Without an agent, or when the warp is refused, the node is placed directly.
    if (!agent || !agent->Warp(pos)) node().SetPosition(pos);
    // Replaces an older destination, so the cook does not walk off from the starting point.
    if (agent) agent->SetDestination(pos);
    // Drawn for the lane it now stands in, before the level's first frame of play.
    SetDrawOrder(playerLayer());
}

}  // namespace ct
