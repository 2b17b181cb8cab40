/*
 * Shows a rule notice chosen by noviceNum and holds an action back until the notice has closed.
 * The button calls the controller's CloseNovice, which hides the overlay and through it this
 * object. Hide then marks the guide finished and moves closeAction into the controller's
 * afterClose, which CloseNovice runs as its last step. noviceNum must be set before Show.
 */
#include "game/tutorial/SpecialLevelGuide.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/time/Tweens.h"
#include "game/level/LevelHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

const char* SpecialLevelGuide::IconOf(NoviceNum n) {
    switch (n) {
        case NoviceNum::NoThrowingGuide:
            return "level_icon_notRubbish";
        case NoviceNum::NoDoBurnGuide:
            return "level_icon_notBurn";
        case NoviceNum::NoLeaveGuide:
            return "level_icon_notLeave";
        case NoviceNum::NoAngryGuide:
            return "level_icon_notAngry";
        default:
            return "";
    }
}

int SpecialLevelGuide::TextKeyOf(NoviceNum n) {
    switch (n) {
        case NoviceNum::NoThrowingGuide:
            return 28;
        case NoviceNum::NoDoBurnGuide:
            return 25;
        case NoviceNum::NoLeaveGuide:
            return 26;
        case NoviceNum::NoAngryGuide:
            return 27;
        default:
            return 0;
    }
}

void SpecialLevelGuide::init() {
    NoviceGuideBase::init();
    eng::Node* r = &node();
    icon = upui::Child(r, "Panel/Icon");
    text = upui::Child(r, "Panel/Text");
    btn = upui::Child(r, "Panel/Btn");
    // The button's callback tests this reference at tap time, so a tap after the guide is gone
    // does nothing.
    eng::Ref<SpecialLevelGuide> self(this);
    upui::Wire(btn.get(), [self] {
        if (!self) return;
        if (auto& f = LevelHooks::inst().PlaySound) f("ui_click1");
        if (NoviceGuideController* c = self->controller.get()) c->CloseNovice();
    });
}

void SpecialLevelGuide::Show(const std::vector<int>& values) {
    NoviceGuideBase::Show(values);
    upui::SetSprite(icon.get(), IconOf(noviceNum));
    upui::SetText(text.get(), GetString(TextKeyOf(noviceNum)));
    upui::SetText(node().Find("Panel/Btn/Label"), upui::Loc("guide_ok"));
    if (eng::Node* p = node().Find("Panel")) {
        // The panel starts at 60% and grows to full size, with OutBack carrying it slightly past
        // before it settles.
        p->localScale = {0.6f, 0.6f, 1};
        eng::TweenScale(*p, eng::Vec3{1, 1, 1}, 0.3f).SetOwner(this).SetEase(eng::Ease::OutBack);
    }
}

void SpecialLevelGuide::Hide() {
    // Read before the base class hides the node. A Hide on a notice that is not up stops below, so
    // it neither marks the guide nor uses up closeAction.
    const bool was = node().activeSelf();
    NoviceGuideBase::Hide();
    if (!was) return;
    NoviceGuideController::MarkFinished(static_cast<int>(noviceNum));
    // Emptied as it is taken, so a later showing of the same notice cannot run an old action.
    auto act = std::exchange(closeAction, nullptr);
    if (!act) return;
    // The level starts once the notice is fully closed (its start may open the next guide).
    if (NoviceGuideController* c = controller.get())
        c->afterClose = std::move(act);
    else
        act();
}

eng::Node* SpecialLevelGuide::TapTarget() const {
    eng::Node* b = btn.get();
    // No target while the button is missing or hidden.
    return b && b->activeInHierarchy() ? b : nullptr;
}

}  // namespace ct
