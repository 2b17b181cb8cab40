// The reward fly-in toolbox: counters that roll up, images that fly and rescale, coin
// streams, and bursts of coins or diamonds that scatter and then fly to their counter.
// Positions are world positions of interface nodes (what node->position() gives).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Tween.h"

namespace eng {
class Node;
class Text;
class World;
}  // namespace eng

namespace ct {

// Splits an amount into the values carried by flying images: small values first, larger
// ones as the running total grows; they add up to the amount (100 -> 1,1,1,1,1,32,32,30,1).
std::vector<int> FlyStepValues(int amount);

class TweenUtility {
  public:
    static constexpr const char* kCoinSprite = "jinbi";
    static constexpr const char* kDiamondSprite = "zuanshi";
    static constexpr const char* kCoinSound = "guest_goldget";
    static constexpr const char* kDiamondSound = "box_gem";
    // A burst scatters the images this many canvas units per unit of its random reach.
    static constexpr float kBurstUnit = 100;

    // Counts a whole number from..to over dur, writing pattern with "{0}" replaced.
    static eng::Tween PlayScrollNum(eng::Text* text, std::string pattern, int from, int to,
                                    float dur, std::function<void()> complete = {});
    // One image flies from startPos to targetPos while it rescales; destroyed on arrival.
    static eng::Tween PlayImageFlyScale(const std::string& sprite, std::function<void()> complete,
                                        eng::Vec3 startPos, eng::Vec3 targetPos, float startScale,
                                        float targetScale, float dur);
    // A stream of coins for count; complete runs when the last-sent coin arrives (the first
    // to land, as the earlier ones fly longer).
    static eng::Tween PlayCoinFlyScale(int count, std::function<void()> complete,
                                       eng::Vec3 startPos, eng::Vec3 targetPos, float startScale,
                                       float targetScale, float dur);
    static eng::Tween PlayDiamFlyScale(std::function<void()> complete, eng::Vec3 startPos,
                                       eng::Vec3 targetPos, float startScale, float targetScale,
                                       float dur);
    // A burst of count spread over images that scatter, then fly to targetPos in dur.
    // perComplete hears each arriving image's value; complete runs when the last one arrived,
    // and at once for a count of 0 or less (nothing will fly, and callers wait for it).
    static void PlayBoomCoinFly(eng::Vec3 startPos, eng::Vec3 targetPos, int count, float dur,
                                std::function<void(int)> perComplete,
                                std::function<void()> complete);
    static void PlayBoomDiamFly(eng::Vec3 startPos, eng::Vec3 targetPos, int count, float dur,
                                std::function<void(int)> perComplete,
                                std::function<void()> complete);

    // "UIEffectRoot" under the screen canvas, parent of every flying image.
    static eng::Node* EffectRoot(eng::World& world);
    // Pixels per canvas unit of the screen canvas.
    static float CanvasScale(eng::World& world);

  private:
    static void PlayBoomFly(const std::string& sprite, const std::string& sound, eng::Vec3 startPos,
                            eng::Vec3 targetPos, int count, float dur,
                            std::function<void(int)> perComplete, std::function<void()> complete);
};

}  // namespace ct
