/*
 * Teaches the player to decorate one point of the hall, in five steps: the earned coin, the brush
 * button, the point, the choice of style and a closing box. Script wires the steps to helpers that
 * animate the star, darken the screen and move the camera. Styles are previewed on the real point
 * through ChooseStyle, but only Confirm stores the choice and pays for it. chosen links the two,
 * with 0 meaning no choice yet. Hide clears the guide's pictures and undoes a preview that was
 * never stored.
 */
#include "game/tutorial/DressUpGuide.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/CameraController.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/presentation/AudioManager.h"

#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/decoration/UIDecorate.h"
#include "game/screens/decoration/UIDecorateCards.h"
#include "game/screens/main/UIMain.h"
#include "game/tutorial/BeverageGuide.h"
#include "game/tutorial/NoviceGuideController.h"
#include "game/tutorial/NoviceGuideUI.h"
#include "game/tutorial/NoviceNum.h"

namespace ct {

namespace {

UIMain* Main() {
    eng::World* w = eng::World::Current();
    return w ? FindScreen<UIMain>(*w) : nullptr;
}

Restaurant* Hall() {
    eng::World* w = eng::World::Current();
    auto* rc = w ? RestaurantCtrl::Existing(*w) : nullptr;
    return rc ? rc->currentRt.get() : nullptr;
}

DecorateScenePoint* Point() {
    DecorateController* d = DressUpGuide::Decoration();
    return d ? d->GetPoint(DressUpGuide::kPoint) : nullptr;
}

void Sound(const std::string& name) {
    if (eng::World* w = eng::World::Current()) PlaySoundByName(*w, name);
}

}  // namespace

// Null when there is no hall or its decoration controller is of another type, so callers check the
// result.
DecorateController* DressUpGuide::Decoration() {
    Restaurant* r = Hall();
    return r ? dynamic_cast<DecorateController*>(r->decorateCtrl()) : nullptr;
}

namespace {

// Paths are relative to the DressUpGuide node under the guide overlay. Any missing link gives
// null, which makes Shown do nothing.
eng::Node* Part(const char* path) {
    eng::World* w = eng::World::Current();
    auto* ui = w ? UIController::Existing(*w) : nullptr;
    eng::Node* guide =
        ui && ui->_noviceGuideUI ? ui->_noviceGuideUI->node().Find("DressUpGuide") : nullptr;
    return guide ? guide->Find(path) : nullptr;
}

void Shown(const char* path, bool on) {
    if (eng::Node* n = Part(path)) n->SetActive(on);
}

eng::Tweens* Tw() {
    eng::World* w = eng::World::Current();
    return w ? &w->System<eng::Tweens>() : nullptr;
}

// Darkens the screen around a hole over `around` (grown by `pad` on every side; a round hole
// also gets its ring). The four dark sides are the mask our renderer draws.
void DarkenAround(const char* mask, eng::Node* around, float pad, bool round) {
    eng::Node* m = Part(mask);
    auto* mrt = m ? eng::RectOf(m) : nullptr;
    auto* art = around ? eng::RectOf(around) : nullptr;
    if (!mrt || !art) return;
    m->SetActive(true);
    const eng::Rect r = art->ScreenRect();
    eng::Vec2 lo, hi;
    // The target's screen corners are brought into the mask's own space, where the hole and the
    // dark sides are laid out.
    if (!mrt->ScreenToLocalPoint({r.x, r.y}, lo) ||
        !mrt->ScreenToLocalPoint({r.xMax(), r.yMax()}, hi))
        return;
    // A round hole uses only the centre of the element, with pad as its radius: corners (100, 40)
    // and (180, 80) with pad 60 give a hole from (80, 0) to (200, 120). A rectangular hole keeps
    // the element's size and adds pad on each side.
    if (round) {
        const eng::Vec2 c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        lo = {c.x - pad, c.y - pad};
        hi = {c.x + pad, c.y + pad};
    } else {
        lo = {lo.x - pad, lo.y - pad};
        hi = {hi.x + pad, hi.y + pad};
    }
    const eng::Vec2 size = mrt->size();
    // Edges measured from the middle of the mask, so a width of 1000 runs from -500 to 500.
    const float L = -size.x / 2, R = size.x / 2, B = -size.y / 2, T = size.y / 2;
    auto place = [m](const char* side, float x0, float y0, float x1, float y1) {
        eng::Node* n = m->Find(side);
        auto* rt = n ? eng::RectOf(n) : nullptr;
        if (!rt) return;
        // A hole that reaches past the screen edge would give a negative size; that side shrinks
        // to nothing instead.
        rt->sizeDelta = {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        rt->SetAnchoredPosition({(x0 + x1) / 2, (y0 + y1) / 2});
    };
    // Top and Bottom take the full width, Left and Right only the height of the hole, so the dark
    // pieces don't overlap. For a 1000 x 600 mask and a hole from (80, 0) to (200, 120), Top is
    // 1000 x 180 centred at y 210, and Left is 580 x 120 centred at (-210, 60).
    place("Top", L, hi.y, R, T);
    place("Bottom", L, B, R, lo.y);
    place("Left", L, lo.y, lo.x, hi.y);
    place("Right", hi.x, lo.y, R, hi.y);
    if (eng::Node* ring = m->Find("Ring")) {
        // The ring is switched off for a rectangular hole, because the same mask node may have
        // shown it before.
        ring->SetActive(round);
        if (auto* rt = eng::RectOf(ring)) {
            rt->sizeDelta = {hi.x - lo.x, hi.y - lo.y};
            rt->SetAnchoredPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
        }
    }
}

// How many styles the guided point offers (its toggles; at most three).
int StyleCount() {
    DecorateScenePoint* p = Point();
    // Capped at three to match the panel's toggles; 0 when the point can't be found.
    return p ? std::min(3, static_cast<int>(p->_typeSpriteList.size())) : 0;
}

}  // namespace

// Remembers style k (counted from 1) for Confirm, previews it on the point and lights only its
// cursor. Nothing is saved here.
void DressUpGuide::ChooseStyle(int k) {
    chosen = k;
    Sound("ui_click1");
    if (DecorateScenePoint* p = Point()) p->SetDecoratePointType(k);
    for (int i = 1; i <= 3; ++i) {
        const std::string path = "click3Panel/point" + std::to_string(i) + "/guangBiao";
        Shown(path.c_str(), i == k);
    }
}

void DressUpGuide::Opening() {
    eng::Tweens* tw = Tw();
    eng::Node* star = Part("starImage");
    eng::Node* light = Part("lightImage");
    if (!tw || !star || !light) return;
    star->SetActive(true);
    light->SetActive(true);
    star->localScale = {0, 0, 1};
    light->localScale = {0, 0, 1};
    // Tweens left from an earlier showing would fight with the new ones over the same scale.
    tw->KillAll(star);
    tw->KillAll(light);
    // The star overshoots to 1.5, dips to 0.8 and settles at 1, in 0.5 + 0.2 + 0.3 = 1 second. The
    // light grows beside it, outside the sequence.
    tw->NewSequence(this)
        .Append(tw->Scale(*star, 1.5f, 0.5f))
        .Append(tw->Scale(*star, 0.8f, 0.2f))
        .Append(tw->Scale(*star, 1.0f, 0.3f));
    tw->Scale(*light, 1.0f, 0.3f);
    light->localRotation = 0;
    // Turns without end until StarToCoins kills the light's tweens.
    tw->Rotate(*light, -360, kLightTurn).SetLoops(-1);
}

void DressUpGuide::StarToCoins() {
    eng::Tweens* tw = Tw();
    eng::Node* star = Part("starImage");
    eng::Node* light = Part("lightImage");
    if (!tw || !star || !light) return;
    // Stops the endless turn before the light shrinks away.
    tw->KillAll(light);
    tw->Scale(*light, 0.0f, 0.3f);
    tw->KillAll(star);
    // Without a main screen the star has nowhere to fly and shrinks where it stands.
    const eng::Vec3 to = Main() ? Main()->GetDecorateTextPos() : star->position();
    // Shrinking takes 2 seconds and the flight 1.3, so the star arrives while still visible. The
    // sequence below switches it off when the shrinking ends.
    tw->Scale(*star, 0.0f, 2.0f);
    // The node may be destroyed during those 2 seconds, so the callback holds a reference and
    // checks it.
    eng::Ref<eng::Node> ref(star);
    tw->Move(*star, to, 1.3f);
    tw->NewSequence(this).AppendInterval(2.0f).AppendCallback([ref] {
        if (eng::Node* n = ref.get()) n->SetActive(false);
    });
}

std::vector<GuideStep> DressUpGuide::Script() {
    eng::Ref<DressUpGuide> self(this);
    // Clears a choice from an earlier run; Confirm saves and charges nothing while this is 0.
    chosen = 0;
    // The opening: a star grows in its light, and the box tells of the coin just earned.
    GuideStep coin = Box(88, GuidePos::RightTop, true, true);
    coin.onShow = [self] {
        if (eng::World* w = eng::World::Current()) PlayBgmByName(*w, 1, "bgm_shop1");
        if (DressUpGuide* g = self.get()) g->Opening();
    };
    // The star flies into the coins; the screen darkens but for the brush button.
    GuideStep brush = Box(91, GuidePos::RightTop, true, true);
    brush.onShow = [self] {
        DressUpGuide* g = self.get();
        if (!g) return;
        g->StarToCoins();
        Sound("ui_click1");
        UIMain* m = Main();
        // Without the button, DarkenAround returns early and the arrow isn't placed.
        eng::Node* btn = m && m->_decorateBtn ? &m->_decorateBtn->node() : nullptr;
        DarkenAround("bg", btn, kHoleRadius, true);
        if (eng::Node* arrow = Part("jianTou2"); arrow && btn) {
            arrow->SetActive(true);
            // The arrow first takes the button's position and is then raised by the hole's radius
            // plus 90, which puts it above the ring.
            arrow->SetPosition(btn->position());
            if (auto* rt = eng::RectOf(arrow))
                rt->SetAnchoredPosition(rt->anchoredPosition() + eng::Vec2{0, kHoleRadius + 90});
        }
    };
    // The first point in the hall: the main screen makes way, the camera goes there.
    GuideStep point = Box(89, GuidePos::LeftTop, true, true);
    point.kind = GuideStep::Kind::Hand;
    point.target = []() -> eng::Node* {
        DecorateScenePoint* p = Point();
        if (!p) return nullptr;
        // The hand on the point's picture (the point's own node may stand elsewhere).
        for (auto& r : p->_currentSpriteList)
            if (r) return &r->node();
        return &p->node();
    };
    // The empty point shows its first style, glowing, so there is something to tap.
    point.onShow = [] {
        Shown("jianTou2", false);
        Shown("bg", false);
        if (UIMain* m = Main()) m->Hide();
        // Only a preview: Hide sets the point back to 0 if the guide is left before anything is
        // stored.
        if (DecorateScenePoint* p = Point()) p->SetDecoratePointType(1);
        if (DecorateController* d = Decoration()) d->SetMatHightLight(kPoint);
    };
    point.act = [](GuideStep::Next next) {
        Sound("ui_click1");
        DecorateScenePoint* p = Point();
        eng::World* w = eng::World::Current();
        auto* cam = w ? CameraController::Existing(*w) : nullptr;
        // With no camera or no point there is no move to wait for, so the step goes on at once
        // instead of leaving the guide stuck.
        if (!cam || !p) {
            next();
            return;
        }
        // next is handed to the camera move rather than called here, which leaves the timing of
        // the style panel to the camera.
        cam->MoveCamera(p->CameraPos(), p->_cameraSize, kCameraTime, next);
    };
    point.closeOnTap = true;
    // The player's choice: one toggle per style of the point, the first on; the hand on the
    // panel's confirm.
    GuideStep style = TapInterface([] { return Part("click3Panel/confirmBtn"); }, 90,
                                   [self](GuideStep::Next next) {
                                       // The choice is stored and paid before the script moves on
                                       // to the closing box.
                                       if (DressUpGuide* g = self.get()) g->Confirm();
                                       next();
                                   },
                                   GuidePos::LeftMiddle);
    style.big = true;
    style.islong = false;
    style.onShow = [self] {
        DressUpGuide* g = self.get();
        if (!g) return;
        // The overlay stays above the hall it teaches.
        for (eng::Node* n = g->node().parent(); n; n = n->parent())
            if (n->GetComponent<NoviceGuideUI>()) {
                n->SetAsLastSibling();
                break;
            }
        Shown("click3Panel", true);
        const int count = StyleCount();
        DecorateScenePoint* p = Point();
        for (int k = 1; k <= 3; ++k) {
            const std::string name = "click3Panel/point" + std::to_string(k);
            eng::Node* t = Part(name.c_str());
            if (!t) continue;
            // Toggles beyond the point's styles are hidden: with two styles, point3 goes.
            t->SetActive(k <= count);
            if (auto* icon = t->Find("Icon"); icon && p)
                if (auto* img = icon->GetComponent<eng::Image>())
                    img->sprite = p->_uiName + "_" + std::to_string(k);
            if (auto* toggle = t->GetComponent<eng::Toggle>()) {
                // The step can be shown more than once; listeners left in place would run
                // ChooseStyle several times for one tap.
                toggle->onValueChanged.RemoveAllListeners();
                // Set without notifying, because the ChooseStyle(1) call after the loop makes the
                // first choice.
                toggle->SetIsOnWithoutNotify(k == 1);
                toggle->onValueChanged.AddListener([self, k](bool on) {
                    // A toggle also reports being switched off; only the one going on counts as a
                    // choice.
                    if (DressUpGuide* guide = self.get(); guide && on) guide->ChooseStyle(k);
                });
            }
        }
        // Selects the first style, so a player who confirms without touching a toggle still gets
        // one.
        g->ChooseStyle(1);
        // Comes after the panel is switched on, and leaves the panel as the only bright area.
        DarkenAround("bgRect", Part("click3Panel"), kRectPad, false);
    };
    GuideStep done = Box(93, GuidePos::RightTop, true, true);
    return {coin, brush, point, style, done};
}

// Stores the chosen style, unlocks it and settles the price, in that order. With no choice or no
// decoration controller it only closes the panel.
void DressUpGuide::Confirm() {
    Sound("ui_click1");
    DecorateController* d = Decoration();
    if (chosen > 0 && d) {
        // Ends the glow, so the finished point looks like the rest of the hall.
        if (DecorateScenePoint* p = Point()) p->SetCurMatProp("_SineGlowFade", 0);
        d->SaveSceneStateData(kPoint, chosen);
        d->SaveSceneUnlockData(kPoint, chosen, 1);
        if (d->CheckRedPointState(kPoint)) d->SaveRedState(kPoint - 1, 1);
        if (eng::World* w = eng::World::Current())
            if (auto* economy = NumericalValueManager::Existing(*w)) {
                // The price is passed as a negative change, and the purchase earns one decoration
                // key.
                economy->RefreshDecorateCoin(-kCost);
                economy->RefreshDecorateKey(1);
            }
        // Marked at the moment of paying, so the guide counts as done even if the closing box is
        // never tapped.
        NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::DressUpGuide));
    }
    Shown("click3Panel", false);
    Shown("bgRect", false);
    Sound("ui_click2");
}

void DressUpGuide::Finish() {
    if (NoviceGuideController* c = controller.get()) c->CloseNovice();
    // The main screen was hidden in the point step and has to be brought back once the guide
    // closes.
    if (eng::World* w = eng::World::Current())
        if (auto* ui = UIController::Existing(*w)) ui->ShowScreen("UIMain", {2});
}

void DressUpGuide::Hide() {
    // Read before the base call, so a Hide on a guide that isn't open neither resets the point nor
    // marks the guide.
    const bool was = node().activeSelf();
    // The steps switch these parts on themselves, and the guide can be left at any step, so all of
    // them are switched off here.
    for (const char* part : {"starImage", "lightImage", "bg", "bgRect", "jianTou2", "click3Panel"})
        Shown(part, false);
    StepGuide::Hide();
    // Left before its confirm: the point's preview goes back to what is stored.
    DecorateController* d = Decoration();
    // After a successful Confirm the point is unlocked and keeps its style; otherwise the glow and
    // the previewed style are removed.
    if (was && d && !d->IsUnlock(kPoint))
        if (DecorateScenePoint* p = Point()) {
            p->SetCurMatProp("_SineGlowFade", 0);
            p->SetDecoratePointType(0);
        }
    // Also reached when the guide is left early, so it counts as finished even without a purchase.
    if (was) NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::DressUpGuide));
}

}  // namespace ct
