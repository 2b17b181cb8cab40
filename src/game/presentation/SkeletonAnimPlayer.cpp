/*
 * Starts an animation on a skeleton's track and can report its first completion. PlayAnim and
 * PlayUIAnim differ only in whether the shared Play resets the pose, and the callback is a
 * listener on the animation state that removes itself when it fires.
 */
#include "game/presentation/SkeletonAnimPlayer.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"

namespace ct {

void SkeletonAnimPlayer::PlayAnim(eng::SkeletonAnimation* animation, int track,
                                  const std::string& name, bool loop, const std::string& skin,
                                  std::function<void()> callBack) {
    Play(animation, track, name, loop, skin, std::move(callBack), true);
}

void SkeletonAnimPlayer::PlayUIAnim(eng::SkeletonAnimation* animation, int track,
                                    const std::string& name, bool loop, const std::string& skin,
                                    std::function<void()> callBack) {
    Play(animation, track, name, loop, skin, std::move(callBack), false);
}

// With a null animation nothing happens and callBack is not run. An empty skin name keeps the
// current skin.
void SkeletonAnimPlayer::Play(eng::SkeletonAnimation* animation, int track, const std::string& name,
                              bool loop, const std::string& skin, std::function<void()> callBack,
                              bool resetPose) {
    if (!animation) return;
    if (!skin.empty()) animation->SetSkin(skin);
    if (resetPose) animation->SetToSetupPose();
    animation->SetAnimation(track, name, loop);
    if (!callBack) return;
    // One-time: the first completion the state reports runs the callback and detaches it.
    eng::AnimationState& state = animation->state();
    // AddListener returns the id only after the closure is built, so the closure shares this box
    // and reads the id when it fires.
    auto id = std::make_shared<int>(0);
    eng::AnimationStateListener l;
    // The track entry is ignored, so a completion on another track of the same state also triggers
    // the callback.
    l.complete = [&state, id, callBack](eng::TrackEntry&) {
        auto run = callBack;  // removing the listener ends this closure
        // Detached before the callback runs, so a callback that starts another animation does not
        // find this listener still attached.
        state.RemoveListener(*id);
        run();
    };
    *id = state.AddListener(std::move(l));
}

void SkeletonAnimPlayer::StopAnim(eng::SkeletonAnimation* animation, int track, float mixDuration) {
    if (animation) animation->SetEmptyAnimation(track, mixDuration);
}

}  // namespace ct
