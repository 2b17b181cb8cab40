/*
 * Flies a coin node out to a scattered middle point and on to its target, then destroys the node.
 * InitAnimation reads the leg times and the target's position once, so Load has to run before it
 * for loaded times to count, and a target that moves later is not followed.
 */
#include "game/presentation/UICurrencyCollect.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/ScreenLink.h"
#include "game/presentation/TweenUtility.h"

namespace ct {

namespace {

// An unset hudShowing counts as not showing, which selects the wider scatter.
bool HudShowing(eng::World& w) {
    auto& showing = w.Service<ScreenLink>().hudShowing;
    return showing && showing();
}

}  // namespace

void UICurrencyCollect::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "t1", t1);
    eng::json_fields::Read(f, "t2", t2);
}

void UICurrencyCollect::Start() {
    if (!cg) cg = node().GetComponent<eng::CanvasGroup>();
}

void UICurrencyCollect::InitAnimation(eng::Node* target) {
    eng::World& w = world();
    _startPos1 = node().position();
    // Without a target the coin goes out to the middle point and comes back to where it started.
    _endPos = target ? target->position() : _startPos1;
    node().SetAsLastSibling();
    if (eng::Node* p = node().parent()) p->SetAsLastSibling();
    auto& rnd = w.random();
    eng::Vec2 off;
    // The scatter is narrower while the HUD shows. At a canvas scale of 2, an offset of (100, -50)
    // moves the middle point by (200, -100) pixels.
    if (HudShowing(w))
        off = {static_cast<float>(rnd.Range(-150, 150)), static_cast<float>(rnd.Range(-100, 120))};
    else
        off = {static_cast<float>(rnd.Range(-300, 350)), static_cast<float>(rnd.Range(-200, 200))};
    // The random offset is in canvas units; positions are in pixels.
    _v_middle = _startPos1 + eng::Vec3(off, 0) * TweenUtility::CanvasScale(w);
    _v_end = _endPos;

    auto& tweens = w.System<eng::Tweens>();
    eng::Sequence seq = tweens.NewSequence(this);
    seq.Append(tweens.MovePath(node(), {_v_middle}, t1));
    seq.AppendInterval(kPause);
    seq.Append(tweens.MovePath(node(), {_v_end}, t2));
    seq.SetUnscaled();
    seq.OnComplete([this] { world().Destroy(&node()); });
}

}  // namespace ct
