/*
 * Plays animations on a node's skeleton and poses it only when somebody looks. Advance moves the
 * track time and marks the pose as pending; the first read after it goes through UpdatePose, which
 * applies the tracks and rebuilds the matrices once, and later reads reuse the result. Setting new
 * data rebuilds the skeleton, then applies the initial skin and animation.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// skinName returns a reference, so the case without a skeleton needs a string that outlives the
// call.
const std::string kNoSkin;
}

// Each field on its own: one of the wrong type is reported and the others still read.
void SkeletonAnimation::Load(const nlohmann::json& f) {
    if (!f.is_object()) return;
    // A missing key leaves the target at its present value.
    auto field = [&](const char* key, auto& target) {
        auto it = f.find(key);
        if (it == f.end()) return;
        try {
            it->get_to(target);
        } catch (const nlohmann::json::exception& e) {
            Log::Error(std::string("SkeletonAnimation: bad field \"") + key + "\" (" + e.what() +
                       ")");
        }
    };
    field("skeletonDataName", skeletonDataName);
    field("initialSkinName", initialSkinName);
    field("animationName", animationName);
    field("loop", loop);
    field("timeScale", timeScale);
    field("useUnscaledTime", useUnscaledTime);
    field("sortingLayer", sortingLayer);
    field("sortingOrder", sortingOrder);
    std::string hex;
    field("color", hex);
    if (!hex.empty()) color = Color::FromHex(hex.c_str());
}

void SkeletonAnimation::Awake() {
    world().System<AnimationSystem>().Add(this);
    // A skeleton set directly before Awake is kept.
    if (!skeleton_ && !skeletonDataName.empty()) Initialize();
}

void SkeletonAnimation::OnDestroy() {
    world().System<AnimationSystem>().Remove(this);
}

bool SkeletonAnimation::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return true;
    auto data = world().Service<SkeletonLibrary>().Get(skeletonDataName);
    // A failed lookup leaves the old skeleton and tracks in place, even with overwrite.
    if (!data) return false;
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The state gets the data before SetAnimation below has to find the animation by name in it.
    state_.SetData(data);
    if (!data) {
        skeleton_.reset();
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    if (!animationName.empty()) state_.SetAnimation(0, animationName, loop);
    // No time passes, but the pose becomes pending, so the first read shows the starting frame.
    Advance(0);
}

TrackEntryRef SkeletonAnimation::SetAnimation(int track, std::string_view name, bool lp) {
    return state_.SetAnimation(track, name, lp);
}

TrackEntryRef SkeletonAnimation::AddAnimation(int track, std::string_view name, bool lp,
                                              float delay) {
    return state_.AddAnimation(track, name, lp, delay);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!skeleton_) {
        Log::Error("SetSkin \"" + std::string(name) + "\": no skeleton on " + node().name);
        return false;
    }
    UpdatePose();  // the skin goes over the pose of the frame, as it always has
    return skeleton_->SetSkin(name);
}

const std::string& SkeletonAnimation::skinName() const {
    return skeleton_ ? skeleton_->skinName() : kNoSkin;
}

void SkeletonAnimation::SetToSetupPose() {
    if (!skeleton_) return;
    UpdatePose();  // what the set-up pose leaves alone stays as the frame had it
    skeleton_->SetToSetupPose();
    // The pending flag is already cleared, so no later read would rebuild these matrices, and the
    // set-up pose lasts until the next Advance.
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Advance(float dt) {
    state_.Update(dt * timeScale);
    // Raised after Update because an event callback in there may read the skeleton and clear the
    // flag; the new time would then never be posed. A dt of 0.02 at timeScale 0.5 moves the tracks
    // by 0.01.
    posePending_ = true;
}

void SkeletonAnimation::UpdatePose() const {
    // A callback may have swapped or dropped the skeleton since the last step.
    if (!posePending_ || !skeleton_) return;
    // Cleared before the work, so a read arriving here during Apply would return at once instead
    // of recursing.
    posePending_ = false;
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::GetPose(std::vector<PosePart>& out) const {
    UpdatePose();
    // The node's matrix is taken at each call, so a moved node draws in its new place without a
    // new pose.
    if (skeleton_) skeleton_->GetPose(node().WorldMatrix(), color, out);
}

void SkeletonAnimation::AppendDrawItems(std::vector<DrawItem>& out) const {
    // Scratch space that keeps its capacity between calls. The items take over pointers to sprite
    // names held by the skeleton data, so they must not outlive it.
    thread_local std::vector<PosePart> pose;
    pose.clear();
    GetPose(pose);
    for (const PosePart& p : pose) {
        DrawItem& d = out.emplace_back();
        d.kind = DrawItem::Kind::Part;
        d.spriteName = p.sprite;
        d.transform = p.world;
        d.color = p.color;
    }
}

std::vector<PosePart> SkeletonAnimation::Pose() const {
    std::vector<PosePart> out;
    GetPose(out);
    return out;
}

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
    registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace eng
