// The bot at the controls (--autoplay, or the control interface's "autoplay" command): while
// a level is being played it looks at the level a few times a second and taps what its
// choices say, through the same input path as a finger. While a guide runs it follows the
// guide instead. At the instant pace it acts the moment it sees something to do and plans for
// every order at once; at the human pace it plays as a person can: it taps only a reaction
// delay after what it reacts to came into view (seeded jitter), keeps at most a few taps
// queued, sees only what is on screen and works on one guest's order at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace ct::bot {

class AutoPlayer;
struct Action;
struct Sight;

enum class Pace { Instant, Human };

// "instant" or "human"; nullopt for any other text.
std::optional<Pace> PaceNamed(const std::string& name);
const char* PaceName(Pace pace);

// What the bot would do now, for a player's own pointer to do instead (the browser test, a
// window test): "tap" at one screen point, "swipe" along several, or "wait". The bot's instant
// choice in a level; what a running guide asks for first.
struct Advice {
    std::string kind = "wait";
    std::string target, why;
    std::vector<eng::Vec2> screen;
};
Advice AdviseNow(eng::World& world);

class AutoPlay : public eng::Behaviour {
  public:
    Pace pace = Pace::Instant;
    float thinkInterval = 0.1f;     // seconds of level time between two looks
    float reactionDelay = 0.6f;     // human pace: seconds from seeing a thing to tapping it
    float reactionJitter = 0.15f;   // human pace: the delay varies by up to this share
    int maxQueuedTaps = 2;          // human pace: taps the cook may still have to walk
    float guideTapInterval = 0.6f;  // seconds between two taps on a guide's hand or box
    int taps = 0;
    std::string lastWhy;
    std::map<std::string, int> tapsByWhy;  // "serve", "collect the coins", "follow the guide"...

    ~AutoPlay() override;
    void Update() override;

    // Switches the bot on or off in a World (creating its object the first time); a pace
    // given sets it, and a seed restarts the human pace's jitter.
    static void Enable(eng::World& world, bool on, std::optional<Pace> pace = std::nullopt,
                       std::optional<uint64_t> seed = std::nullopt);
    static AutoPlay* Find(eng::World& world);

  private:
    bool FollowGuide();
    // A swipe along scene points, one step a frame (SwipeOn steps it; false when none runs).
    bool StartSwipe(const std::vector<eng::Vec3>& path);
    bool SwipeOn();
    void PlayInstant();
    void PlayHuman();
    bool TapChoice(const Action& a, const Sight& sight);
    void Count(const std::string& why, const std::string& target);

    std::unique_ptr<AutoPlayer> player_;
    float wait_ = 0;
    float guideWait_ = 0;
    std::vector<eng::Vec2> swipe_;
    size_t swipeAt_ = 0;
    int finger_ = 0;
    // Human pace: the tap it has in mind, how long until the hand gets there, the guest it
    // works for.
    std::string pending_;
    float reaction_ = 0;
    eng::Ref<eng::Node> focus_;
    eng::Random jitter_;
};

}  // namespace ct::bot
