/*
 * Flies reward pictures over the screen canvas and counts numbers up in texts. Pictures are made
 * by NewImage under one shared effect root, moved by tween sequences and destroyed when their
 * sequence completes. PlayBoomFly is the fullest path: FlyStepValues splits the amount into
 * pictures, each bursts outward, picks up a trail from EffectPool, flies to the target and reports
 * its share. Callbacks hold nodes through Ref, so a node destroyed in mid-flight is skipped while
 * the completion callbacks still run. They also hold the World by reference, so it must outlive
 * the tweens.
 */
#include "game/presentation/TweenUtility.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelHooks.h"
#include "game/presentation/EffectPool.h"
#include "game/presentation/ScreenLink.h"

namespace ct {

namespace {

// The Ref reads null once the root is destroyed, which makes EffectRoot build a new one.
struct EffectState {
    eng::Ref<eng::Node> root;
};

// The search resumes after the inserted number, so repeated placeholders are all filled.
std::string Format(const std::string& pattern, int value) {
    const std::string v = std::to_string(value);
    std::string out = pattern;
    for (size_t p = out.find("{0}"); p != std::string::npos; p = out.find("{0}", p + v.size()))
        out.replace(p, 3, v);
    return out;
}

// The installed hook comes first; if it is unset or returns null, the first canvas found under the
// root serves. The result can still be null.
eng::Canvas* ScreenCanvas(eng::World& w) {
    if (auto& canvas = w.Service<ScreenLink>().screenCanvas)
        if (eng::Canvas* c = canvas()) return c;
    return w.root()->GetComponentInChildren<eng::Canvas>();
}

eng::Node* NewImage(eng::World& w, const std::string& sprite, eng::Vec3 at, float scale) {
    eng::Node* n = w.CreateNode(sprite, TweenUtility::EffectRoot(w));
    eng::RectTransform* rt = eng::EnsureRect(n);
    auto* img = n->AddComponent<eng::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    img->SetNativeSize();
    rt->Sync();
    n->SetPosition(at);
    n->localScale = {scale, scale, 1};
    return n;
}

void PlaySound(const std::string& name) {
    if (auto& play = LevelHooks::inst().PlaySound) play(name);
}

}  // namespace

// Splits an amount into the values the flying pictures carry: ones up to 5, then ever larger
// steps, so big amounts need few pictures. A step that would reach the amount is cut to leave 1
// for the end, so the values sum to the amount. 10 gives 1, 1, 1, 1, 1, 4, 1; 100 gives five ones,
// 32, 32, 30, 1. Zero or less gives an empty list.
std::vector<int> FlyStepValues(int amount) {
    std::vector<int> out;
    for (int s = 0; s < amount;) {
        int step = s < 5 ? 1 : s < 100 ? 32 : s < 300 ? 128 : s < 800 ? 512 : 1024;
        if (s + step >= amount) step = std::max(1, amount - s - 1);
        out.push_back(step);
        s += step;
    }
    return out;
}

// Made on first use and shared by later effects. Without a canvas the root is still created, with
// no canvas as parent, so callers get a node either way.
eng::Node* TweenUtility::EffectRoot(eng::World& w) {
    auto& st = w.Service<EffectState>();
    if (eng::Node* r = st.root.get()) return r;
    eng::Canvas* canvas = ScreenCanvas(w);
    if (!canvas) eng::Log::Error("UIEffectRoot: no screen canvas");
    eng::Node* r = w.CreateNode("UIEffectRoot", canvas ? &canvas->node() : nullptr);
    eng::EnsureRect(r)->StretchToParent();
    r->localScale = eng::Vec3::One();
    st.root = r;
    return r;
}

float TweenUtility::CanvasScale(eng::World& w) {
    eng::Canvas* c = ScreenCanvas(w);
    return c ? c->ScaleFactor() : 1.f;
}

// A null text completes at once and returns an empty tween, so a caller waiting on complete is not
// left hanging. The starting value is written before the count begins.
eng::Tween TweenUtility::PlayScrollNum(eng::Text* text, std::string pattern, int from, int to,
                                       float dur, std::function<void()> complete) {
    if (!text) {
        if (complete) complete();
        return {};
    }
    eng::Ref<eng::Text> t = text;
    text->SetText(Format(pattern, from));
    return text->world()
        .System<eng::Tweens>()
        .CountUp(text, from, to, dur,
                 [t, pattern](int v) {
                     if (t) t->SetText(Format(pattern, v));
                 })
        .OnComplete([complete] {
            if (complete) complete();
        });
}

eng::Tween TweenUtility::PlayImageFlyScale(const std::string& sprite,
                                           std::function<void()> complete, eng::Vec3 startPos,
                                           eng::Vec3 targetPos, float startScale, float targetScale,
                                           float dur) {
    eng::World& w = *eng::World::Current();
    eng::Node* img = NewImage(w, sprite, startPos, startScale);
    auto& tweens = w.System<eng::Tweens>();
    eng::Ref<eng::Node> ref = img;
    eng::Sequence seq = tweens.NewSequence();
    // Join runs the move alongside the scaling, so both end together after dur.
    seq.Append(tweens.Scale(*img, targetScale, dur)).Join(tweens.Move(*img, targetPos, dur));
    seq.OnComplete([ref, complete, &w] {
        if (eng::Node* n = ref.get()) w.Destroy(n);
        if (complete) complete();
    });
    return seq;
}

// Sends one coin per step value, each 0.1 s slower than the one before, plus a last coin that
// carries complete. For count 3 that is four coins, taking dur, dur + 0.1, dur + 0.2 and dur. The
// returned tween and complete belong to the last one, so slower coins may still be flying when
// complete runs.
eng::Tween TweenUtility::PlayCoinFlyScale(int count, std::function<void()> complete,
                                          eng::Vec3 startPos, eng::Vec3 targetPos, float startScale,
                                          float targetScale, float dur) {
    const std::vector<int> steps = FlyStepValues(count);
    for (size_t k = 0; k < steps.size(); ++k)
        PlayImageFlyScale(kCoinSprite, {}, startPos, targetPos, startScale, targetScale,
                          dur + 0.1f * static_cast<float>(k));
    return PlayImageFlyScale(kCoinSprite, std::move(complete), startPos, targetPos, startScale,
                             targetScale, dur);
}

eng::Tween TweenUtility::PlayDiamFlyScale(std::function<void()> complete, eng::Vec3 startPos,
                                          eng::Vec3 targetPos, float startScale, float targetScale,
                                          float dur) {
    return PlayImageFlyScale(kDiamondSprite, std::move(complete), startPos, targetPos, startScale,
                             targetScale, dur);
}

void TweenUtility::PlayBoomCoinFly(eng::Vec3 startPos, eng::Vec3 targetPos, int count, float dur,
                                   std::function<void(int)> perComplete,
                                   std::function<void()> complete) {
    PlayBoomFly(kCoinSprite, kCoinSound, startPos, targetPos, count, dur, std::move(perComplete),
                std::move(complete));
}

void TweenUtility::PlayBoomDiamFly(eng::Vec3 startPos, eng::Vec3 targetPos, int count, float dur,
                                   std::function<void(int)> perComplete,
                                   std::function<void()> complete) {
    PlayBoomFly(kDiamondSprite, kDiamondSound, startPos, targetPos, count, dur,
                std::move(perComplete), std::move(complete));
}

// The values passed to perComplete add up to count. complete runs once, after the last picture has
// landed and reported its own value.
void TweenUtility::PlayBoomFly(const std::string& sprite, const std::string& sound,
                               eng::Vec3 startPos, eng::Vec3 targetPos, int count, float dur,
                               std::function<void(int)> perComplete,
                               std::function<void()> complete) {
    if (count <= 0) {
        // Nothing flies, so nothing would ever land: the caller's wait ends now.
        if (complete) complete();
        return;
    }
    eng::World* current = eng::World::Current();
    if (!current) {
        eng::Log::Error("PlayBoomFly: no World");
        if (complete) complete();
        return;
    }
    eng::World& w = *current;
    auto& tweens = w.System<eng::Tweens>();
    auto& rnd = w.random();
    // Degrees between neighbouring pictures, by integer division: count 3 gives 120, and from
    // count 5 on the minimum of 75 holds.
    const float spread = static_cast<float>(std::max(75, 360 / count));
    // Scaled with the canvas so that the burst keeps its proportion to the interface.
    const float unit = kBurstUnit * CanvasScale(w);
    // Shared by the landing callbacks: counted up as pictures are made, down as they land, and
    // zero marks the last one.
    auto inFlight = std::make_shared<int>(0);
    for (int value : FlyStepValues(count)) {
        eng::Node* img = NewImage(w, sprite, startPos, 1);
        // Numbered from 1; the number sets both the direction and the extra wait, so picture 3
        // pauses 0.03 s after its burst.
        const int a = ++*inFlight;
        const float delay = 0.01f * static_cast<float>(a);
        const float deg = rnd.Range(spread * a - 5, spread * a + 5) * eng::kDeg2Rad;
        const float reach = rnd.Range(0.8f, 1.6f) * unit;
        const eng::Vec3 burst = startPos + eng::Vec3(-std::cos(deg), -std::sin(deg), 0) * reach;

        eng::Ref<eng::Node> ref = img;
        // The trail is fetched only after the burst, so the callbacks share this holder, which
        // stays empty until then or when no trail can be made.
        auto trail = std::make_shared<eng::Ref<eng::Node>>();
        eng::Sequence seq = tweens.NewSequence();
        seq.Append(tweens.Move(*img, burst, 0.3f).SetEase(eng::Ease::OutCubic));
        seq.AppendCallback([ref, trail, &w] {
            eng::Node* t = EffectPool::Of(w).Require(w, TweenUtility::EffectRoot(w));
            if (!t) return;
            *trail = t;
            // Placed on the picture before playing, so that the particles start there.
            if (eng::Node* n = ref.get()) t->SetPosition(n->position());
            if (auto* ps = t->GetComponent<eng::ParticleSystem>()) ps->Play();
        });
        seq.AppendInterval(delay);
        seq.Append(tweens.Move(*img, targetPos, dur).SetEase(eng::Ease::InCubic));
        seq.OnUpdate([ref, trail] {
            eng::Node* t = trail->get();
            eng::Node* n = ref.get();
            if (t && n) t->SetPosition(n->position());
        });
        seq.OnComplete([ref, trail, value, perComplete, complete, inFlight, sound, &w] {
            if (eng::Node* n = ref.get()) w.Destroy(n);
            // The trail goes back to the pool rather than being destroyed with its picture.
            if (eng::Node* t = trail->get()) EffectPool::Of(w).Release(t);
            PlaySound(sound);
            if (perComplete) perComplete(value);
            if (--*inFlight == 0 && complete) complete();
        });
    }
}

}  // namespace ct
