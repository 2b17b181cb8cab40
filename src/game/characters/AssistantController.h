// The kitchen hand: on stage in levels with cutting or topping tables, it walks along the row
// of assistant points to the table that is cutting and works there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Tween.h"
#include "game/core/LSingleTonMono.h"

namespace eng {
class Renderer;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

namespace ct {

// What the cutting and topping tables ask of the assistant.
class IKitchenAssistant {
  public:
    virtual ~IKitchenAssistant() = default;
    // Walks to assistant point targetIndex, then runs callBack.
    virtual void PlayWalkAnim(int targetIndex, std::function<void()> callBack) = 0;
    virtual void PlayWorkAnim() = 0;
    virtual void PlayIdelAnim() = 0;
};

// The World's assistant, or nullptr when there is none.
IKitchenAssistant* KitchenAssistant(eng::World& world);

class AssistantController : public LSingleTonMono<AssistantController>, public IKitchenAssistant {
  public:
    static constexpr int kOffStageIndex = 10;
    static constexpr float kWalkSpeed = 10;  // units per second
    static constexpr float kOffStageX = 20;
    static constexpr float kWorkHeight = 1.0f;  // the back lane, behind the middle table
    static constexpr int kBodyOrder = 450;

    eng::Ref<eng::SkeletonAnimation> animation;
    // The parts drawn at their own orders while the split drawing is on (the hands over the
    // table while working).
    std::vector<eng::Ref<eng::Renderer>> skeletonParts;
    bool renderSeparator = false;
    eng::Ref<eng::SpriteRenderer> renderer;
    int currentIndex = kOffStageIndex;
    // The picture shown for an animation when there is no skeleton: prefix + "steady"/"work".
    std::string spritePrefix = "zhushou_";

    // "skeletonParts": child paths of the part renderers.
    void Load(const nlohmann::json& fields) override;
    // Off stage, split drawing off, hidden; answers the level controller's assistant calls.
    void Init() override;

    void StartAssistant();
    void PlayWalkAnim(int targetIndex, std::function<void()> callBack) override;
    void PlayWorkAnim() override;
    void PlayIdelAnim() override;
    void PlayWinAnim();
    void PlayLoseAnim();
    void ResetAssistant();

    bool mirrored() const;
    bool IsWalking() const { return walk_.IsActive(); }

  private:
    void Resolve();
    void Play(const char* name);
    void StopAnim();
    void SetSeparator(bool on);
    void SetBodyOrder(int order);

    std::vector<std::string> partNames_;
    eng::Tween walk_;
    std::function<void()> walkDone_;  // the running walk's arrival call
};

}  // namespace ct
