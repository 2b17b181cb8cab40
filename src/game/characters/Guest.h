// One ordering guest of a level: walks to its bar seat, orders one to three foods (in one or
// two stages) shown in a bubble, waits with a patience that drains and shows as hearts and
// moods, takes matching food from the cook's hands, and leaves paying what it got (with a tip
// when it got everything in time).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/characters/GuestRules.h"
#include "game/config/TableRecords.h"
#include "game/level/IClickInteraction.h"

namespace eng {
class Node;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

namespace ct {

class FoodDemand;
class FoodsBase;

enum class EGuestGender { None = 0, Man = 1, Woman = 2 };

class Guest : public eng::Behaviour, public IClickInteraction {
  public:
    static constexpr float kSpawn = -110;
    static constexpr float kSeatApproach = 5;  // the walk in starts this far left of the seat

    EGuestGender _gender = EGuestGender::Man;
    GuestBehaviorData _guestData;
    eng::Ref<eng::Node> _demandCanvas;
    eng::Ref<eng::SpriteRenderer> _demandBgFrame;
    std::vector<eng::Ref<FoodDemand>> _foodDemandList;
    std::vector<int> _secondFoodDemandList;
    int _costMoney = 0;
    int _currentSeatIndex = -1;
    int demandFoodCount = 0;
    eng::Ref<PlayerController> _player;
    bool _isLeave = false;
    // The body (and, where the look has one, its skeleton) and the bubble's writing animation.
    eng::Ref<eng::Node> body;
    eng::Ref<eng::SpriteRenderer> bodySprite;
    eng::Ref<eng::SkeletonAnimation> bodyAnim, bubbleAnim;
    Action _guideAct;
    eng::Ref<eng::Node> _checkMasks;
    float _walkTime = 1;
    float _changeIdleTime = 10, _changeUnhappyTime = 5, _changeAngryTime = 3;
    bool _isCountDown = false;
    float _defaultTime = 0;
    float _defaultFrameWidthX = 730, _xOffset = 220, _maxDemand = 3;
    std::vector<float> _xPosList{2.2f, 3.8f, 5.4f};
    std::vector<eng::Ref<eng::SpriteRenderer>> _heartList;
    // What each heart was last set to: a heart that looks the same is not reached again (the
    // patience is counted every frame, and reaching a heart costs a reference lock).
    std::vector<HeartLook> shownHearts_;
    std::string _grayHeartSprite = "heart_empty", _redHeartSprite = "heart";
    bool _isPlayUnhappy = false, _isPlayAngry = false;

    // Looks without skeletons: the body picture is the look's prefix plus the mood of the
    // animation playing; the one-shot animations last these many seconds.
    std::string spritePrefix = "guest_1_";
    float orderWriteTime = 0.6f;  // "fanshu"
    float orderTime = 0.5f;       // "diancan"
    float satisfiedTime = 0.8f;   // "diancanwan"
    // The bubble is drawn with a picture per number of slots ("order_bubble_1" .. "_3"), each
    // this wide in its own units: one slot, plus one step per further slot.
    std::string frameSpritePrefix = "order_bubble_";
    float frameArtWidth = 1.4f, frameArtStep = 1.0f;

    // Prefab fields: "gender", "spritePrefix", the durations and bubble pictures above, and
    // child paths "body",
    // "demandCanvas", "demandBgFrame", "checkMasks", "bubbleAnim", "slots" and "hearts".
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;

    void SetGuestData(const GuestBehaviorData& data) { _guestData = data; }
    void StartWalkToSeat(int seatIndex);
    void Order();
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void LeaveSeat(int money, bool hasTip);
    // Pays for one food: the first open slot asking for it is served.
    void CostMoneyByFood(FoodsBase* food);

    // The visible slots, each once.
    std::vector<FoodDemand*> GetCurrentDemandList() const;
    // The food shown in the first visible slot.
    FoodsBase* CurrentFoodOne() const;

    // The body animation asked for last (for tests and the control interface).
    const std::string& bodyAnimation() const { return bodyAnimation_; }
    MoodBand moodBand() const;
    bool ordering() const { return ordered_; }
    bool walking() const { return walkingToSeat_; }
    std::vector<HeartLook> hearts() const;
    // The bubble frame's width in layout units (730 for three slots).
    float frameWidth() const { return frameWidth_; }

    // Body and bubble, through the skeleton where there is one.
    void PlayBody(const std::string& name, bool loop);
    void QueueBody(const std::string& name, bool loop);

  private:
    void Resolve();
    void SetUpDemands();
    void LayOutSlots();
    void ShowSlot(FoodDemand* slot, int foodId);
    void EmptySlot(FoodDemand* slot);
    void HandOver();
    void Satisfied();
    void RunOutOfPatience();
    void CountDown(float dt);
    void RefreshHearts();
    void SetFrameWidth(float width);
    float OneShotLength(eng::SkeletonAnimation* anim, const std::string& name,
                        float fallback) const;
    eng::Routine AfterWriting(float seconds);
    eng::Routine AfterSatisfied(float seconds);

    std::string bodyName_ = "Body", canvasName_ = "DemandCanvas", frameName_ = "DemandCanvas/Frame",
                checkName_ = "CheckMasks", bubbleAnimName_;
    std::vector<std::string> slotNames_, heartNames_;
    std::string bodyAnimation_;
    bool ordered_ = false;      // the demands are set up and the patience runs
    bool secondShown_ = false;  // a two-stage guest's second stage is used up
    bool walkingToSeat_ = false;
    bool satisfied_ = false;
    float frameWidth_ = 0, frameScaleX_ = 1, frameLeft_ = 0;
};

}  // namespace ct
