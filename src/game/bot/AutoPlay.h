// The bot at the controls (--autoplay, or the control interface's "autoplay" command): while
// a level is being played it looks at the level a few times a second and taps what its
// choices say, through the same input path as a finger. While a guide runs it follows the
// guide instead.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

#include "engine/scene/Component.h"

namespace eng {
class World;
}

namespace ct::bot {

class AutoPlayer;

class AutoPlay : public eng::Behaviour {
  public:
    float thinkInterval = 0.1f;     // seconds of level time between two looks
    float guideTapInterval = 0.6f;  // seconds between two taps on a guide's hand or box
    int taps = 0;
    std::string lastWhy;
    std::map<std::string, int> tapsByWhy;  // "serve", "collect the coins", "follow the guide"...

    ~AutoPlay() override;
    void Update() override;

    // Switches the bot on or off in a World (creating its object the first time).
    static void Enable(eng::World& world, bool on);
    static AutoPlay* Find(eng::World& world);

  private:
    bool FollowGuide();
    // A swipe along scene points, one step a frame (SwipeOn steps it; false when none runs).
    bool StartSwipe(const std::vector<eng::Vec3>& path);
    bool SwipeOn();
    void Count(const std::string& why, const std::string& target);

    std::unique_ptr<AutoPlayer> player_;
    float wait_ = 0;
    float guideWait_ = 0;
    std::vector<eng::Vec2> swipe_;
    size_t swipeAt_ = 0;
    int finger_ = 0;
};

}  // namespace ct::bot
