#include "game/tutorial/DressUpGuide.h"

#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/level/CameraController.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/presentation/AudioManager.h"
#include "game/screens/MainScreenLookup.h"
#include "game/screens/NoviceGuideUI.h"
#include "game/screens/UIController.h"
#include "game/screens/UIDecorate.h"
#include "game/screens/UIDecorateCards.h"
#include "game/screens/UIMain.h"
#include "game/tutorial/BeverageGuide.h"
#include "game/tutorial/NoviceGuideController.h"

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

DecorateController* DressUpGuide::Decoration() {
    Restaurant* r = Hall();
    return r ? dynamic_cast<DecorateController*>(r->decorateCtrl()) : nullptr;
}

UIDecorate* DressUpGuide::Styles() {
    eng::World* w = eng::World::Current();
    auto* c = w ? UIController::Existing(*w) : nullptr;
    return c ? c->_uiDecorate.get() : nullptr;
}

std::vector<GuideStep> DressUpGuide::Script() {
    eng::Ref<DressUpGuide> self(this);
    // The coin the last level earned, in the main screen's top bar.
    GuideStep coin = TapInterface(
        [] {
            UIMain* m = Main();
            return m && m->_decorateText ? &m->_decorateText->node() : nullptr;
        },
        88, [](GuideStep::Next next) { next(); }, GuidePos::RightTop);
    coin.big = true;
    coin.islong = true;
    coin.onShow = [] {
        if (eng::World* w = eng::World::Current()) PlayBgmByName(*w, 1, "bgm_shop1");
    };
    // The brush: the main screen makes way for the hall.
    GuideStep brush = TapInterface(
        [] {
            UIMain* m = Main();
            return m && m->_decorateBtn ? &m->_decorateBtn->node() : nullptr;
        },
        91,
        [](GuideStep::Next next) {
            Sound("ui_click1");
            if (UIMain* m = Main()) m->Hide();
            next();
        },
        GuidePos::RightTop);
    // The first point: the camera goes to the hall's door.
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
        if (DecorateScenePoint* p = Point()) p->SetDecoratePointType(1);
        if (DecorateController* d = Decoration()) d->SetMatHightLight(kPoint);
    };
    // The camera frames the point as the decoration screen does for its missions.
    point.act = [](GuideStep::Next next) {
        Sound("ui_click1");
        // The point's style view opens while the camera goes (its cards are laid out by the
        // time the hand points at one).
        if (UIDecorate* s = Styles()) s->OpenGuideStyles(kPoint);
        DecorateScenePoint* p = Point();
        eng::World* w = eng::World::Current();
        auto* cam = w ? CameraController::Existing(*w) : nullptr;
        if (!cam || !p) {
            next();
            return;
        }
        cam->MoveCamera(p->CameraPos(), p->_cameraSize, kCameraTime, next);
    };
    point.closeOnTap = true;
    // The style view of the point, style 1 selected; the hand on a style card.
    GuideStep style = TapInterface(
        []() -> eng::Node* {
            UIDecorate* s = Styles();
            DecorateItem* card = s ? s->StyleCard(kStyle) : nullptr;
            if (!card && s) card = s->StyleCard(1);
            return card ? &card->node() : nullptr;
        },
        90,
        [](GuideStep::Next next) {
            UIDecorate* s = Styles();
            DecorateItem* card = s ? s->StyleCard(kStyle) : nullptr;
            if (!card && s) card = s->StyleCard(1);
            if (card) s->InternalOnSelectDetail(*card);
            next();
        },
        GuidePos::LeftMiddle);
    style.big = true;
    style.islong = false;
    style.onShow = [self] {
        // The overlay stays above the screen it teaches.
        if (DressUpGuide* g = self.get())
            for (eng::Node* n = g->node().parent(); n; n = n->parent())
                if (n->GetComponent<NoviceGuideUI>()) {
                    n->SetAsLastSibling();
                    break;
                }
    };
    // Confirm: the style is the point's for one coin, and the guide is done.
    GuideStep confirm = HandOnly(TapInterface(
        [] {
            UIDecorate* s = Styles();
            return s ? s->_confirmBtn.get() : nullptr;
        },
        90,
        [](GuideStep::Next next) {
            Sound("ui_click1");
            if (UIDecorate* s = Styles()) s->GuideConfirm(kCost);
            NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::DressUpGuide));
            Sound("ui_click2");
            next();
        },
        GuidePos::LeftMiddle));
    GuideStep done = Box(93, GuidePos::RightTop, true, true);
    return {coin, brush, point, style, confirm, done};
}

void DressUpGuide::Finish() {
    if (NoviceGuideController* c = controller.get()) c->CloseNovice();
    if (eng::World* w = eng::World::Current())
        if (auto* ui = UIController::Existing(*w)) ui->ShowScreen("UIMain", {2});
}

void DressUpGuide::Hide() {
    const bool was = node().activeSelf();
    StepGuide::Hide();
    // Left before its confirm: the point's preview goes back to what is stored.
    DecorateController* d = Decoration();
    if (was && d && !d->IsUnlock(kPoint))
        if (DecorateScenePoint* p = Point()) {
            p->SetCurMatProp("_SineGlowFade", 0);
            p->SetDecoratePointType(0);
        }
    if (was) NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::DressUpGuide));
}

}  // namespace ct
