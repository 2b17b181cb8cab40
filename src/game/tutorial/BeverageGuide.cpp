/*
 * Builds the four taps that lead from the main screen through the first upgrade to the next level.
 * Each step finds its button through a target function and, when tapped, calls the screen's own
 * handler before going on. The steps that open and close the upgrade screen wait for the slide;
 * the other two go on at once. Finish closes the guide through the controller, and Hide records it
 * as done.
 */
#include "game/tutorial/BeverageGuide.h"

#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/upgrade/LeveUpItem.h"
#include "game/screens/upgrade/UILevelUp.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

namespace {

UIMain* Main() {
    eng::World* w = eng::World::Current();
    return w ? FindScreen<UIMain>(*w) : nullptr;
}

UILevelUp* Upgrades() {
    eng::World* w = eng::World::Current();
    return w ? FindScreen<UILevelUp>(*w) : nullptr;
}

eng::Node* ButtonNode(eng::Button* b) {
    return b ? &b->node() : nullptr;
}

// Goes on once the screens have slid.
void AfterSlide(BeverageGuide& g, GuideStep::Next next) {
    eng::Invoke(g, "Slide", BeverageGuide::kSlideTime, std::move(next));
}

}  // namespace

// Starts from a text box step and turns it into a hand step. The target is a function, so the
// element can be looked up when the step needs it, after an earlier step has opened its screen.
GuideStep TapInterface(std::function<eng::Node*()> target, int key,
                       std::function<void(GuideStep::Next)> act, GuidePos at) {
    GuideStep s = Box(key, at, false, true);
    s.kind = GuideStep::Kind::Hand;
    s.onInterface = true;
    s.target = std::move(target);
    s.act = std::move(act);
    return s;
}

// Null while the upgrade screen can't be found; the pay step then has no target.
LeveUpItem* BeverageGuide::ColaCard() {
    UILevelUp* up = Upgrades();
    return up ? up->GetBeverage() : nullptr;
}

std::vector<GuideStep> BeverageGuide::Script() {
    eng::Ref<BeverageGuide> self(this);
    GuideStep open = TapInterface(
        [] {
            UIMain* m = Main();
            eng::Node* b = m ? ButtonNode(m->_levelUpBtn) : nullptr;
            // A hidden upgrade button is switched on first, since the hand needs something visible
            // to point at.
            if (b && !b->activeSelf()) b->SetActive(true);
            return b;
        },
        83,
        [self](GuideStep::Next next) {
            if (UIMain* m = Main()) m->ClickLevelUpBtn();
            // next runs only through the guide's delayed call, so a guide that is gone by now
            // doesn't advance.
            if (self) AfterSlide(*self, next);
        });
    open.closeOnTap = true;
    GuideStep pay = TapInterface(
        [] {
            LeveUpItem* card = ColaCard();
            return card ? card->node().Find("UnLockPanel/Btn") : nullptr;
        },
        84,
        [](GuideStep::Next next) {
            if (LeveUpItem* card = ColaCard()) card->BtnEvent();
            // Paid: the guide is done even if the game ends before its last step.
            NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::BeverageGuide));
            // No slide to wait for: the next step follows at once.
            next();
        },
        GuidePos::LeftTop);
    GuideStep close = TapInterface(
        [] {
            UILevelUp* up = Upgrades();
            return up ? up->node().Find("Panel/CloseBtn") : nullptr;
        },
        86,
        [self](GuideStep::Next next) {
            if (UILevelUp* up = Upgrades()) up->CloseBtnEvent();
            // Waits kSlideTime again, so the hand doesn't look for the start button while the
            // screens are moving.
            if (self) AfterSlide(*self, next);
        });
    close = HandOnly(close);
    close.closeOnTap = true;
    GuideStep start = TapInterface(
        [] {
            UIMain* m = Main();
            return m ? ButtonNode(m->_baseStartBtn) : nullptr;
        },
        87,
        [](GuideStep::Next next) {
            if (UIMain* m = Main()) m->ClickBaseStartBtn();
            next();
        });
    return {open, pay, close, start};
}

void BeverageGuide::Finish() {
    if (NoviceGuideController* c = controller.get()) c->CloseNovice();
}

void BeverageGuide::Hide() {
    // Taken before the base call, so only a guide that was open is marked. After a payment this
    // marks it a second time.
    const bool was = node().activeSelf();
    StepGuide::Hide();
    if (was) NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::BeverageGuide));
}

}  // namespace ct
