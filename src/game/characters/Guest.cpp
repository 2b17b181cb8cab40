/*
 * Takes one guest from the walk-in to leaving the seat. Control passes along a chain:
 * StartWalkToSeat moves the guest, the bar answers the arrival with Order, and AfterWriting opens
 * the slots and starts the patience. From then on two things compete: HandOver fills slots until
 * Satisfied, while Update drains _defaultTime until RunOutOfPatience. Both end in LeaveSeat, which
 * settles the bill once and lets the next guest in. The flags ordered_, satisfied_, _isCountDown
 * and _isLeave keep these stages apart, so that a late tap finds nothing to do. The body is driven
 * as a skeleton, as plain pictures, or both.
 */
#include "game/characters/Guest.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/GuestController.h"
#include "game/characters/GuestGuide.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/FoodsBase.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
// The body picture of an animation for looks drawn as pictures.
const char* MoodPicture(const std::string& anim) {
    // Matching by prefix gives the moves of one mood a single picture: "shengqi_walk" and
    // "shengqi_steady2" both show "shengqi", while "walk" falls through to "steady".
    if (StartsWith(anim, "bukaixin")) return "bukaixin";
    if (StartsWith(anim, "shengqi")) return "shengqi";
    if (anim == "diancanwan") return "kaixin";
    return "steady";
}
bool Shown(const FoodDemand* slot) {
    // Only the slot's own switch counts, not its parents', so an order can still be read while the
    // bubble around it is hidden.
    return slot && slot->node().activeSelf();
}
}  // namespace

void Guest::Load(const nlohmann::json& f) {
    int gender = static_cast<int>(_gender);
    eng::json_fields::Read(f, "gender", gender);
    _gender = static_cast<EGuestGender>(gender);
    eng::json_fields::Read(f, "spritePrefix", spritePrefix);
    eng::json_fields::Read(f, "orderWriteTime", orderWriteTime);
    eng::json_fields::Read(f, "orderTime", orderTime);
    eng::json_fields::Read(f, "satisfiedTime", satisfiedTime);
    eng::json_fields::Read(f, "frameSpritePrefix", frameSpritePrefix);
    eng::json_fields::Read(f, "frameArtWidth", frameArtWidth);
    eng::json_fields::Read(f, "frameArtStep", frameArtStep);
    eng::json_fields::Read(f, "body", bodyName_);
    eng::json_fields::Read(f, "demandCanvas", canvasName_);
    eng::json_fields::Read(f, "demandBgFrame", frameName_);
    eng::json_fields::Read(f, "checkMasks", checkName_);
    eng::json_fields::Read(f, "bubbleAnim", bubbleAnimName_);
    eng::Json::ReadStringList(f, "slots", slotNames_);
    eng::Json::ReadStringList(f, "hearts", heartNames_);
}

void Guest::Awake() {
    Resolve();
    if (_demandCanvas) _demandCanvas->SetActive(false);
    if (_checkMasks) _checkMasks->SetActive(false);
}

void Guest::Resolve() {
    eng::Node& n = node();
    if (!body) body = n.Find(bodyName_);
    eng::Node* b = body ? body.get() : &n;
    if (!bodySprite) bodySprite = b->GetComponent<eng::SpriteRenderer>();
    if (!bodyAnim) bodyAnim = b->GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (!_demandCanvas && !canvasName_.empty()) _demandCanvas = n.Find(canvasName_);
    if (!_demandBgFrame && !frameName_.empty())
        if (eng::Node* fr = n.Find(frameName_))
            _demandBgFrame = fr->GetComponent<eng::SpriteRenderer>();
    if (!_checkMasks && !checkName_.empty()) _checkMasks = n.Find(checkName_);
    if (!bubbleAnim && !bubbleAnimName_.empty())
        if (eng::Node* a = n.Find(bubbleAnimName_))
            bubbleAnim = a->GetComponent<eng::SkeletonAnimation>();
    if (_foodDemandList.empty())
        for (const auto& name : slotNames_) {
            eng::Node* s = n.Find(name);
            FoodDemand* d = s ? s->GetComponent<FoodDemand>() : nullptr;
            if (!d) eng::Log::Error("Guest: no order slot \"" + name + "\"");
            // A missing slot goes in as null so the later ones keep their places; that is why the
            // loops over this list test for null.
            _foodDemandList.emplace_back(d);
        }
    if (_heartList.empty())
        for (const auto& name : heartNames_) {
            eng::Node* h = n.Find(name);
            _heartList.emplace_back(h ? h->GetComponent<eng::SpriteRenderer>() : nullptr);
        }
    if (eng::SpriteRenderer* fr = _demandBgFrame.get()) {
        // The prefab draws the three-slot bubble; narrower ones keep its left edge.
        frameScaleX_ = fr->node().localScale.x;
        // The left edge is the centre minus half the drawn width. If the one-slot art were 100
        // wide, each further slot 50, the maximum 3, the scale 1 and the centre at 0, the width
        // would be 200 and the edge -100.
        frameLeft_ = fr->node().localPosition.x -
                     (frameArtWidth + frameArtStep * (_maxDemand - 1)) * frameScaleX_ / 2;
    }
}

// ---- animations

void Guest::PlayBody(const std::string& name, bool loop) {
    bodyAnimation_ = name;
    if (eng::SkeletonAnimation* a = bodyAnim.get(); a && a->valid()) a->SetAnimation(0, name, loop);
    if (eng::SpriteRenderer* s = bodySprite.get()) s->sprite = spritePrefix + MoodPicture(name);
}

// Queues behind what the skeleton is playing. A picture has no queue, so it changes at once, and
// bodyAnimation_ already names the queued animation.
void Guest::QueueBody(const std::string& name, bool loop) {
    bodyAnimation_ = name;
    if (eng::SkeletonAnimation* a = bodyAnim.get(); a && a->valid())
        a->AddAnimation(0, name, loop, 0);
    if (eng::SpriteRenderer* s = bodySprite.get()) s->sprite = spritePrefix + MoodPicture(name);
}

float Guest::OneShotLength(eng::SkeletonAnimation* anim, const std::string& name,
                           float fallback) const {
    // Without a skeleton, or when it lacks this animation, the fallback time is used, so the waits
    // built on it still end.
    if (anim && anim->valid() && anim->HasAnimation(name)) return anim->AnimationDuration(name);
    return fallback;
}

// ---- walking in and ordering

void Guest::StartWalkToSeat(int seatIndex) {
    _currentSeatIndex = seatIndex;
    BarController* bar = BarController::Instance();
    BarSeat* seat = bar ? bar->Seat(seatIndex) : nullptr;
    if (!seat) {
        eng::Log::Error("Guest: no bar seat " + std::to_string(seatIndex));
        return;
    }
    if (eng::SpriteRenderer* s = bodySprite.get()) s->sortingOrder = seat->_spriteLayer;
    if (eng::SkeletonAnimation* a = bodyAnim.get()) a->sortingOrder = seat->_spriteLayer;
    eng::Vec3 target = seat->node().position();
    node().SetActive(true);
    node().SetPosition(target - eng::Vec3{kSeatApproach, 0, 0});
    PlayBody("walk", true);
    walkingToSeat_ = true;
    eng::Ref<Guest> self(this);
    eng::TweenMove(node(), target, _walkTime).OnComplete([self, seatIndex] {
        if (!self) return;
        self->walkingToSeat_ = false;
        if (seatIndex == -1) return;
        if (BarController* b = BarController::Instance()) b->GuestSitDown(seatIndex, self.get());
    });
}

void Guest::Order() {
    PlaySound("guest_order");
    if (_demandCanvas) _demandCanvas->SetActive(true);
    for (auto& slot : _foodDemandList)
        if (slot) slot->node().SetActive(false);
    SetFrameWidth(320);
    if (eng::SkeletonAnimation* a = bubbleAnim.get()) {
        a->node().SetActive(true);
        if (a->valid()) a->SetAnimation(0, "fanshu", false);
    }
    PlayBody("diancan", false);
    QueueBody("steady", true);
    // The order is opened by the routine, not here: until the writing ends there are no slots to
    // serve and no patience to lose.
    eng::StartRoutine(*this,
                      AfterWriting(OneShotLength(bubbleAnim.get(), "fanshu", orderWriteTime)));
}

eng::Routine Guest::AfterWriting(float seconds) {
    co_await eng::Wait(seconds);
    if (eng::SkeletonAnimation* a = bubbleAnim.get()) a->node().SetActive(false);
    SetUpDemands();
    _defaultTime = static_cast<float>(_guestData.waitTime);
    _isCountDown = true;
    // Update put itself to sleep while no countdown ran; without this call the patience would
    // stand still.
    WakeUpdates();
    ordered_ = true;
    RefreshHearts();
    RunOrderGuides();
}

void Guest::SetUpDemands() {
    // A record without food shows no slot, yet AfterWriting still starts the countdown, so the
    // guest leaves once the patience ends.
    auto ids = _guestData.GetDemandIds();
    if (!ids || ids->empty()) {
        eng::Log::Error("Guest: the guest record " + std::to_string(_guestData.id) +
                        " orders nothing");
        demandFoodCount = 0;
        return;
    }
    demandFoodCount = static_cast<int>(ids->size());
    // A specialType other than -1 makes a two-stage order. With ids 5, 8 and 9 only 5 is shown, 8
    // and 9 wait in _secondFoodDemandList, and demandFoodCount is 3 from the start.
    const bool twoStage = _guestData.specialType != -1;
    const size_t shown = twoStage ? 1 : std::min(ids->size(), _foodDemandList.size());
    for (size_t i = 0; i < _foodDemandList.size(); ++i) {
        FoodDemand* slot = _foodDemandList[i].get();
        if (!slot) continue;
        if (i < shown)
            ShowSlot(slot, (*ids)[i]);
        else
            EmptySlot(slot);
    }
    if (twoStage) _secondFoodDemandList.assign(ids->begin() + 1, ids->end());
    // A second stage with nothing in it is used up from the start.
    secondShown_ = !twoStage || _secondFoodDemandList.empty();
    LayOutSlots();
}

void Guest::ShowSlot(FoodDemand* slot, int foodId) {
    EmptySlot(slot);
    slot->node().SetActive(true);
    slot->SelectFoodType(foodId);
}

void Guest::EmptySlot(FoodDemand* slot) {
    // The picture goes with the slot's id, so a slot shown again never keeps an old one.
    if (eng::Node* pic = slot->_spriteObj.get()) world().Destroy(pic);
    slot->ClearData();
    slot->node().SetActive(false);
}

void Guest::LayOutSlots() {
    int n = 0;
    for (auto& ref : _foodDemandList) {
        FoodDemand* slot = ref.get();
        if (!Shown(slot)) continue;
        // Places go by the count of open slots, not by list index, so the open ones close up when
        // one is served.
        if (n < static_cast<int>(_xPosList.size()))
            slot->node().localPosition.x = _xPosList[static_cast<size_t>(n)];
        ++n;
    }
    SetFrameWidth(_defaultFrameWidthX - _xOffset * (_maxDemand - static_cast<float>(n)));
}

void Guest::SetFrameWidth(float width) {
    frameWidth_ = width;
    eng::SpriteRenderer* fr = _demandBgFrame.get();
    if (!fr) return;
    // The picture with as many slots as the width stands for (the order being written: one).
    const float narrowest = _defaultFrameWidthX - _xOffset * (_maxDemand - 1);
    // Inverts the sum in LayOutSlots. If the full width were 400, the offset 100 and the maximum
    // 3, two slots would give 300; narrowest is 200, so (300 - 200) / 100 + 1 is 2. Rounding
    // absorbs float error, and the clamp makes an empty order use the one-slot picture.
    int slots = static_cast<int>(std::lround((width - narrowest) / _xOffset)) + 1;
    slots = std::clamp(slots, 1, static_cast<int>(_maxDemand));
    fr->sprite = frameSpritePrefix + std::to_string(slots);
    // The bubble is part of the guest's tap area: its box follows the picture's size.
    if (auto* box = fr->node().GetComponent<eng::BoxCollider2D>())
        if (const eng::SpriteFrame* pic = eng::SpriteAtlases::Of(world()).Find(fr->sprite))
            box->size = pic->size;
    const float art = frameArtWidth + frameArtStep * static_cast<float>(slots - 1);
    // The picture is placed by its centre, so it must move as the art narrows: with the left edge
    // at -100 and scale 1, art 100 wide puts the centre at -50.
    fr->node().localPosition.x = frameLeft_ + art * frameScaleX_ / 2;
}

std::vector<FoodDemand*> Guest::GetCurrentDemandList() const {
    std::vector<FoodDemand*> out;
    for (auto& ref : _foodDemandList) {
        FoodDemand* slot = ref.get();
        if (!Shown(slot)) continue;
        if (std::find(out.begin(), out.end(), slot) == out.end()) out.push_back(slot);
    }
    return out;
}

FoodsBase* Guest::CurrentFoodOne() const {
    auto open = GetCurrentDemandList();
    return open.empty() ? nullptr : open.front()->foodBase.get();
}

// ---- being served

void Guest::Click(PlayerController* player, Action, Action noviceCallBack) {
    _player = player;
    if (_checkMasks) _checkMasks->SetActive(true);
    if (!player) return;
    eng::Ref<Guest> self(this);
    // Food changes hands only when the cook arrives, so the hands are read as they are then, not
    // at the tap.
    player->Move(node().position(), [self, noviceCallBack] {
        if (!self) return;
        if (self->_checkMasks) self->_checkMasks->SetActive(false);
        self->HandOver();
        // BarController::SettleAccounts runs this action when the guest's bill is settled.
        self->_guideAct = noviceCallBack;
    });
}

void Guest::HandOver() {
    PlayerController* cook = _player.get();
    PlayerHands* hands = cook ? cook->hands : nullptr;
    // ordered_ refuses food before the order is written; the other two refuse it after the last
    // dish or once the guest is leaving.
    if (!hands || !ordered_ || _isLeave || satisfied_) return;
    // A copy: serving re-lays the slots out.
    std::vector<eng::Ref<FoodDemand>> slots = _foodDemandList;
    for (auto& ref : slots) {
        FoodDemand* slot = ref.get();
        // Slots are checked as they stand now: when serving the first one opens a second stage,
        // later slots in this loop can be served from the same hands, while the first waits for
        // another tap.
        if (!Shown(slot) || satisfied_) continue;
        const int want = slot->_currentFoodId;
        for (FoodsBase* held : hands->CurrentHoldingFood()) {
            if (!held || held->Id() != want) continue;
            PlaySound("player_give");
            // The price is read from the held food, so paying comes before the food is put down
            // and destroyed.
            CostMoneyByFood(held);
            if (FoodsBase* given = hands->PutDownForId(want)) world().Destroy(&given->node());
            CallHook(LevelHooks::inst().CloseWeakHandGuid);
            // One food serves one slot; the hands have just changed, so the loop over them must
            // not go on.
            break;
        }
    }
}

void Guest::CostMoneyByFood(FoodsBase* food) {
    if (!food) return;
    FoodDemand* served = nullptr;
    for (auto& ref : _foodDemandList)
        if (FoodDemand* slot = ref.get(); Shown(slot) && slot->_currentFoodId == food->Id()) {
            served = slot;
            break;
        }
    if (!served) return;
    _costMoney += food->GetFoodPrice();
    EmptySlot(served);
    --demandFoodCount;
    LayOutSlots();
    const float wait = static_cast<float>(_guestData.waitTime);
    if (demandFoodCount > 0) _defaultTime = PatienceAfterServe(_defaultTime, wait);
    if (!secondShown_) {
        // The flag is set first, so the second stage opens once. With 5, 8 and 9, serving 5 brings
        // the count to 2 and shows 8 and 9; the guest is not satisfied yet, hence the return.
        secondShown_ = true;
        for (size_t k = 0; k < _secondFoodDemandList.size() && k < _foodDemandList.size(); ++k)
            if (FoodDemand* slot = _foodDemandList[k].get())
                ShowSlot(slot, _secondFoodDemandList[k]);
        LayOutSlots();
        return;
    }
    if (GetCurrentDemandList().empty()) Satisfied();
}

void Guest::Satisfied() {
    satisfied_ = true;
    // Stopping the countdown here keeps the patience from running out during the closing
    // animation, before LeaveSeat is reached.
    _isCountDown = false;
    if (_demandCanvas) _demandCanvas->SetActive(false);
    PlaySound(_gender == EGuestGender::Woman ? "guest_womansatisfy" : "guest_mansatisfy");
    PlayBody("diancanwan", false);
    eng::StartRoutine(*this,
                      AfterSatisfied(OneShotLength(bodyAnim.get(), "diancanwan", satisfiedTime)));
}

eng::Routine Guest::AfterSatisfied(float seconds) {
    co_await eng::Wait(seconds);
    LeaveSeat(_costMoney, true);
}

// ---- patience

void Guest::Update() {
    // Only a seated guest's patience runs: the others sleep until they order.
    if (!_isCountDown) {
        SleepUpdates();
        return;
    }
    SceneController* sc = SceneController::Existing(world());
    if (!sc || sc->GameState() != EGameState::Playing) return;
    CountDown(static_cast<float>(world().clock().deltaTime()));
}

void Guest::CountDown(float dt) {
    const float wait = static_cast<float>(_guestData.waitTime);
    _defaultTime -= dt;
    RefreshHearts();
    SceneController* sc = SceneController::Existing(world());
    if (sc && !sc->triggerSpecialFail() && _defaultTime <= kUnhappyRatio * wait) {
        // The flag belongs to the scene controller, which the guests share, so while it is set no
        // other guest reports this again.
        sc->set_triggerSpecialFail(true);
        ReportSpecialFail(SceneController::kFailAngry);
    }
    switch (BandOf(_defaultTime, wait)) {
        case MoodBand::Idle:
            // Each mood has its own timer, which runs only while the guest is in that band. When
            // it reaches zero, one short move is queued, followed by the loop to return to.
            if ((_changeIdleTime -= dt) <= 0) {
                _changeIdleTime = 10;
                QueueBody("steady2", false);
                QueueBody("steady", true);
            }
            break;
        case MoodBand::Unhappy:
            if ((_changeUnhappyTime -= dt) <= 0) {
                _changeUnhappyTime = 5;
                PlaySound("guest_idle");
                QueueBody("bukaixin_steady2", false);
                QueueBody("bukaixin_steady", true);
            }
            break;
        case MoodBand::Angry:
            if ((_changeAngryTime -= dt) <= 0) {
                _changeAngryTime = 3;
                QueueBody("shengqi_steady2", false);
                QueueBody("shengqi_steady", true);
            }
            break;
    }
    if (_defaultTime <= 0) RunOutOfPatience();
}

void Guest::RefreshHearts() {
    const float wait = static_cast<float>(_guestData.waitTime);
    const HeartDrain drain = HeartDrainOf(wait, _defaultTime);
    shownHearts_.resize(_heartList.size(),
                        HeartLook{true, -1});  // a fill never drawn: set it first
    for (size_t i = 0; i < shownHearts_.size(); ++i) {
        const HeartLook look = drain.At(static_cast<int>(i));
        HeartLook& shown = shownHearts_[i];
        // This runs on every counted tick, so a heart whose look is unchanged is skipped and its
        // sprite and scale stay untouched.
        if (shown.red == look.red && shown.fill == look.fill) continue;
        shown = look;
        eng::SpriteRenderer* h = _heartList[i].get();
        if (!h) continue;
        h->sprite = look.red ? _redHeartSprite : _grayHeartSprite;
        // Pictures have no fill: the draining heart shrinks instead.
        float s = look.red ? look.fill : 1.0f;
        h->node().localScale = {s, s, 1};
    }
    const float a = kAngryRatio * wait;
    const float t = _defaultTime;
    // The bounds leave no gap or overlap: if the ratios were 0.5 and 0.25 and the wait 40, unhappy
    // would cover above 10 up to 20, and angry 10 and below. The flags start each mood's loop once
    // instead of restarting it every tick.
    if (!_isPlayUnhappy && a < t && t <= kUnhappyRatio * wait) {
        _isPlayUnhappy = true;
        PlayBody("bukaixin_steady", true);
    }
    if (!_isPlayAngry && t <= a) {
        _isPlayAngry = true;
        PlaySound(_gender == EGuestGender::Woman ? "guest_womanangry" : "guest_manangry");
        PlayBody("shengqi_steady", true);
    }
}

std::vector<HeartLook> Guest::hearts() const {
    return HeartRow(static_cast<float>(_guestData.waitTime), _defaultTime,
                    static_cast<int>(_heartList.size()));
}

MoodBand Guest::moodBand() const {
    if (!ordered_) return MoodBand::Idle;  // the patience has not started
    return BandOf(_defaultTime, static_cast<float>(_guestData.waitTime));
}

void Guest::RunOutOfPatience() {
    _isCountDown = false;
    if (_demandCanvas) _demandCanvas->SetActive(false);
    SceneController* sc = SceneController::Existing(world());
    auto& h = LevelHooks::inst();
    bool tutorial = h.IsNoviceRunning && h.IsNoviceRunning();
    if (!tutorial && sc && sc->CurrentLevelIndex() <= GameConfig().weakGuidLevel)
        CallHook(h.CloseWeakHandGuid);
    // The guest keeps its seat while walking off or until its coins are taken, so slots left open
    // would still show up in GetAllFoodDemand.
    for (auto& ref : _foodDemandList)
        if (FoodDemand* slot = ref.get(); Shown(slot)) EmptySlot(slot);
    LeaveSeat(_costMoney, false);
}

// ---- leaving

void Guest::LeaveSeat(int money, bool hasTip) {
    if (_isLeave || _currentSeatIndex < 0) return;
    // Set before the bar is called: its checks tell a leaving guest from a seated one by this
    // flag, and a second call stops at the test above.
    _isLeave = true;
    _isCountDown = false;
    const int payment = PaymentOf(money, hasTip);
    if (!hasTip) ReportSpecialFail(SceneController::kFailLeave);
    BarController* bar = BarController::Instance();
    if (bar) bar->SettleAccounts(_currentSeatIndex, payment, hasTip);
    if (SceneController* sc = SceneController::Existing(world())) sc->RefreshGuest(hasTip, 1);
    GuestController* line = GuestController::Existing(world());
    // This guest no longer counts as seated, so the line is asked at once, without waiting for the
    // coins: a held-back guest is sent, otherwise only _isQueue is set.
    if (!bar || !line || bar->IsBarSeatFull()) return;
    if (line->HeldBackCount() > 0)
        line->SitDownAtOnce();
    else
        line->_isQueue = true;
}

}  // namespace ct
