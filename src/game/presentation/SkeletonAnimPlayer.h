// Plays a named skeletal animation with a callback at its first completion (for a looping
// animation: the end of its first loop), and fades a track out.
#pragma once

#include <functional>
#include <string>

namespace eng {
class SkeletonAnimation;
}

namespace ct {

class SkeletonAnimPlayer {
  public:
    // A skeleton in the scene: back to the set-up pose first.
    static void PlayAnim(eng::SkeletonAnimation* animation, int track, const std::string& name,
                         bool loop, const std::string& skin = {},
                         std::function<void()> callBack = {});
    // A skeleton on the interface: the pose is kept.
    static void PlayUIAnim(eng::SkeletonAnimation* animation, int track, const std::string& name,
                           bool loop, const std::string& skin = {},
                           std::function<void()> callBack = {});
    static void StopAnim(eng::SkeletonAnimation* animation, int track, float mixDuration);

  private:
    static void Play(eng::SkeletonAnimation* animation, int track, const std::string& name,
                     bool loop, const std::string& skin, std::function<void()> callBack,
                     bool resetPose);
};

}  // namespace ct
