/*
 * Runs a station's dial on tweens the component owns. StartTiming shows the dial, colours it by
 * type and starts the ring and needle together; when the ring is full the dial hides and then
 * calls the station back. StopTiming hides it with no callback, while Pause and ContinuePlay
 * freeze and resume that run, the latter with a new callback. The ring's tween is the clock;
 * needle, shake and scale-up are only for show.
 */
#include "game/stations/CraftingTimer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Tweens.h"
#include "game/foods/ChildRef.h"

namespace ct {

namespace {
constexpr float kShowTime = 0.7f;
constexpr float kShakeDegrees = 6.0f;
// One swing between the two ends takes this long, so a full there-and-back takes 0.12.
constexpr float kShakeHalfPeriod = 0.06f;

// Splits 0xRRGGBB into channels from 0 to 1 with alpha 1: 0xFFC154 gives 255, 193 and 84 over 255,
// about 1.0, 0.76 and 0.33.
eng::Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            1.0f};
}
}  // namespace

void CraftingTimer::Load(const nlohmann::json& f) {
    namespace jf = eng::json_fields;
    jf::Read(f, "timeImage", timeImagePath);
    jf::Read(f, "bg", bgPath);
    jf::Read(f, "shakeAnim", shakePath);
    jf::Read(f, "fireAnimObj", firePath);
    jf::Read(f, "zhen", zhenPath);
}

void CraftingTimer::Awake() {
    Resolve();
}

// A dial built hidden has not woken yet when a station first uses it.
void CraftingTimer::Resolve() {
    // Only empty references are looked up, so a repeated call keeps the pieces already found and
    // tries again for those still absent.
    if (!timeImage) timeImage = ComponentAt<eng::SpriteRenderer>(node(), timeImagePath);
    if (!bg) bg = ComponentAt<eng::SpriteRenderer>(node(), bgPath);
    if (!shakeAnim) shakeAnim = ChildAt(node(), shakePath);
    if (!fireAnimObj && !firePath.empty()) fireAnimObj = node().Find(firePath);
    if (!zhen && !zhenPath.empty()) zhen = node().Find(zhenPath);
}

void CraftingTimer::init() {
    Resolve();
    node().SetActive(false);
}

bool CraftingTimer::IsShown() const {
    return node().activeSelf();
}

void CraftingTimer::StartShake() {
    StopShake();
    eng::Node* n = shakeAnim.get();
    if (!n) return;
    // Starting at one end makes the yoyo swing evenly between -6 and +6 degrees; from 0 it would
    // lean to one side.
    n->localRotation = -kShakeDegrees;
    shake_ = eng::TweenRotate(*n, kShakeDegrees, kShakeHalfPeriod)
                 .SetLoops(-1, eng::LoopType::Yoyo)
                 .SetOwner(this);
}

void CraftingTimer::StopShake() {
    shake_.Kill();
    // A killed tween leaves the node wherever the swing had reached, so it is set upright by hand.
    if (eng::Node* n = shakeAnim.get()) n->localRotation = 0;
}

void CraftingTimer::ResetNeedle() {
    if (eng::Node* z = zhen.get()) z->localRotation = 0;
}

// The shake is left out because StopShake must also straighten the node.
void CraftingTimer::KillTweens() {
    tween_fill.Kill();
    tween_rota.Kill();
    scaleUp_.Kill();
}

void CraftingTimer::StartTiming(float time, TimerType type, Action callBack) {
    // A dial started again forgets the old run: its completion would hide the new dial, and
    // its tweens could no longer be paused or stopped.
    KillTweens();
    Resolve();
    node().SetActive(true);
    if (eng::Node* fire = fireAnimObj.get()) fire->SetActive(false);
    // The dial grows from nothing while the run is already counting, so the scale-up adds no time
    // to it.
    node().localScale = {0, 0, 1};
    scaleUp_ = eng::TweenScale(node(), {1, 1, 1}, kShowTime).SetOwner(this);
    StopShake();
    if (eng::SpriteRenderer* ring = timeImage.get()) ring->SetFillAmount(0);
    ResetNeedle();

    if (type == TimerType::Urgent) {
        if (eng::SpriteRenderer* ring = timeImage.get()) ring->color = Hex(0xF94000);
        if (eng::SpriteRenderer* b = bg.get()) b->color = Hex(0xFFC154);
        StartShake();
        if (eng::Node* fire = fireAnimObj.get()) fire->SetActive(true);
    } else {
        if (eng::SpriteRenderer* ring = timeImage.get()) ring->color = Hex(0xACEC3D);
        if (eng::SpriteRenderer* b = bg.get()) b->color = Hex(0xFFFFFF);
    }
    // The ring stays empty and callBack is dropped: without a fill tween there is no completion to
    // call it.
    if (time == -1) return;

    // One full turn over the same time as the fill: halfway through, the needle is at -180 degrees
    // and the ring at 0.5.
    if (eng::Node* z = zhen.get())
        tween_rota = eng::TweenRotate(*z, -360, time).SetEase(eng::Ease::Linear).SetOwner(this);
    eng::Ref<eng::SpriteRenderer> ring = timeImage;
    eng::Ref<CraftingTimer> self(this);
    tween_fill = eng::TweenFloat(
                     *this, [ring] { return ring ? ring->fillAmount : 0.0f; },
                     [ring](float v) {
                         if (ring) ring->SetFillAmount(v);
                     },
                     1.0f, time)
                     .SetEase(eng::Ease::Linear)
                     .OnComplete([self, callBack] {
                         CraftingTimer* t = self.get();
                         if (!t) return;
                         t->node().localScale = {0, 0, 1};
                         t->StopShake();
                         t->node().SetActive(false);
                         // Called last, once the dial is hidden, so the callback may start this
                         // same dial again, say with the urgent look; hiding it afterwards would
                         // wipe out the new run.
                         if (callBack) callBack();
                     });
}

void CraftingTimer::StopTiming() {
    Resolve();
    node().localScale = {0, 0, 1};
    KillTweens();
    StopShake();
    ResetNeedle();
    node().SetActive(false);
    if (eng::Node* fire = fireAnimObj.get()) fire->SetActive(false);
}

// The completion belongs to the fill tween, so holding that also holds back the station's
// callback.
void CraftingTimer::Pause() {
    tween_fill.Pause();
    tween_rota.Pause();
}

void CraftingTimer::ContinuePlay(Action action) {
    tween_fill.SetEase(eng::Ease::Linear);
    tween_rota.SetEase(eng::Ease::Linear);
    eng::Ref<CraftingTimer> self(this);
    // The resumed run ends through this handler, which again stops the dial before calling action
    // so that action can restart it.
    tween_fill.OnComplete([self, action] {
        CraftingTimer* t = self.get();
        if (!t) return;
        t->StopTiming();
        if (action) action();
    });
    tween_fill.Resume();
    tween_rota.Resume();
}

}  // namespace ct
