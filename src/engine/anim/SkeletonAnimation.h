// A node's animated cut-out skeleton: the skeleton pose, the AnimationState that drives it,
// its drawing place (sorting layer and order) and the pose query the front end draws from.
// Stepped by AnimationSystem at Phase::Animations with the scaled frame time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/DrawList.h"

namespace eng {

class SkeletonAnimation : public Behaviour, public DrawSource {
  public:
    // ---- fields a prefab sets; the two a frame's step reads come first, by the state
    float timeScale = 1;
    bool useUnscaledTime = false;

  private:
    mutable bool posePending_ = false;
    AnimationState state_;

  public:
    std::string skeletonDataName;  // looked up in the World's SkeletonLibrary
    std::string initialSkinName;
    std::string animationName;  // played on track 0 when the data is set, if not empty
    bool loop = true;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Color color = Color::White();  // tint over every slot

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // (Re)builds the skeleton and state from skeletonDataName and initialSkinName. With
    // overwrite false an existing skeleton is kept. False when the data is not there.
    bool Initialize(bool overwrite = false);
    // Uses this data directly (tests, generated skeletons).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return skeleton_ != nullptr; }

    // The skeleton posed at the current animation time.
    Skeleton* skeleton() {
        UpdatePose();
        return skeleton_.get();
    }
    AnimationState& state() { return state_; }

    // ---- the operations game code uses; all are neutral (and logged) without data
    TrackEntryRef SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryRef AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryRef SetEmptyAnimation(int track, float mixDuration) {
        return state_.SetEmptyAnimation(track, mixDuration);
    }
    void ClearTrack(int track) { state_.ClearTrack(track); }
    void ClearTracks() { state_.ClearTracks(); }
    bool SetSkin(std::string_view name);
    const std::string& skinName() const;
    void SetToSetupPose();
    const std::string& CurrentAnimationName(int track) const {
        return state_.CurrentAnimationName(track);
    }
    bool HasAnimation(std::string_view name) const { return state_.HasAnimation(name); }
    float AnimationDuration(std::string_view name) const { return state_.AnimationDuration(name); }

    // One frame: advance the tracks by dt seconds (times timeScale); events fire here. The
    // skeleton is posed only when something reads it (a drawn frame), so a headless run or a
    // catch-up step never pays for bone transforms nobody sees.
    void Advance(float dt);
    // Visible slots in draw order with world transforms (the node's world matrix applied).
    void GetPose(std::vector<PosePart>& out) const;
    std::vector<PosePart> Pose() const;
    // The posed parts for the draw list, back to front.
    const std::string& drawLayerName() const override { return sortingLayer; }
    int drawOrder() const override { return sortingOrder; }
    void AppendDrawItems(std::vector<DrawItem>& out) const override;

  private:
    // Applies the tracks and the bone transforms when the pose is behind the animation time.
    void UpdatePose() const;

    std::unique_ptr<Skeleton> skeleton_;
};

// Registers the animation components under their class names for prefabs.
class ComponentRegistry;
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace eng
