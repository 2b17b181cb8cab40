/*
 * Plays a list of steps through the dialog box. The free functions build GuideStep values whose
 * target finds what the hand points at and whose act performs the tap; Show() takes the list from
 * Script() and RunStep() displays one entry. A click or a finished action calls Next(), and going
 * past the last entry calls Finish(), which resumes the level and closes the guide. The member
 * step says which entry is live, and -1 means closed, so late callbacks can tell that they are out
 * of date.
 */
#include "game/tutorial/StepGuide.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "game/characters/BarController.h"
#include "game/characters/Guest.h"
#include "game/stations/CraftingTableBase.h"
#include "game/stations/MilkyTeaCup.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/tutorial/GuideDialogBox.h"
#include "game/tutorial/GuideLevel.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

GuideStep Box(int key, GuidePos at, bool big, bool islong) {
    GuideStep s;
    s.kind = GuideStep::Kind::Box;
    s.key = key;
    s.boxPos = s.manPos = at;
    s.big = big;
    s.islong = islong;
    return s;
}

namespace {
GuideStep Hand(int key, GuidePos at) {
    GuideStep s = Box(key, at, false, false);
    s.kind = GuideStep::Kind::Hand;
    return s;
}
}  // namespace

// The lambdas keep the station's name, not a pointer, and look it up both when the step opens and
// when it is tapped. The step moves on when the station's Click calls next, not at the tap itself.
GuideStep TapStation(CraftingName name, int key, GuidePos at) {
    GuideStep s = Hand(key, at);
    s.target = [name]() -> eng::Node* {
        CraftingTableBase* t = guide::Station(name);
        return t ? &t->node() : nullptr;
    };
    s.act = [name](GuideStep::Next next) {
        if (CraftingTableBase* t = guide::Station(name)) t->Click(guide::Cook(), nullptr, next);
    };
    return s;
}

// The waiting guest is looked up again at the tap, so it is the guest waiting then who gets the
// click.
GuideStep TapOrder(int key, GuidePos at, int preferSeat) {
    GuideStep s = Hand(key, at);
    s.target = [preferSeat] { return guide::FirstOrder(guide::WaitingGuest(preferSeat)); };
    s.act = [preferSeat](GuideStep::Next next) {
        if (Guest* g = guide::WaitingGuest(preferSeat)) g->Click(guide::Cook(), nullptr, next);
    };
    return s;
}

GuideStep TapCoins(int key, GuidePos at) {
    GuideStep s = Hand(key, at);
    s.target = [] { return guide::FirstCoins(); };
    s.act = [](GuideStep::Next next) {
        eng::Node* coins = guide::FirstCoins();
        eng::World* w = eng::World::Current();
        if (BarController* bar = w ? BarController::Existing(*w) : nullptr; bar && coins)
            bar->TakeBackMoneyAt(coins);
        // TakeBackMoneyAt takes no callback, so the step goes on by itself, even when the coins
        // have already gone.
        next();
    };
    return s;
}

GuideStep TapCup(int key, GuidePos at) {
    GuideStep s = Hand(key, at);
    // A NaiCha station that is missing or is not a MilkyTeaTable gives no cup, and RunStep then
    // skips the step.
    auto cup = []() -> MilkyTeaCup* {
        auto* t = dynamic_cast<MilkyTeaTable*>(guide::Station(CraftingName::NaiCha));
        return t ? t->GetCup() : nullptr;
    };
    s.target = [cup]() -> eng::Node* {
        MilkyTeaCup* c = cup();
        return c ? &c->node() : nullptr;
    };
    s.act = [cup](GuideStep::Next next) {
        if (MilkyTeaCup* c = cup()) c->Click(guide::Cook(), nullptr, next);
    };
    return s;
}

GuideStep HandOnly(GuideStep s) {
    s.boxShown = false;
    return s;
}

void StepGuide::Show(const std::vector<int>& values) {
    NoviceGuideBase::Show(values);
    // The list is rebuilt on every show, so a guide opened again starts from fresh steps at index
    // 0.
    steps = Script();
    RunStep(0);
}

void StepGuide::Hide() {
    eng::CancelInvoke(*this);
    // Marks the guide closed, so that a callback still held by the box, a station or a guest fails
    // its step check.
    step = -1;
    NoviceGuideBase::Hide();
}

void StepGuide::Finish() {
    guide::ResumeLevel();
    if (NoviceGuideController* c = controller.get()) c->CloseNovice();
}

void StepGuide::Next() {
    if (step < 0) return;  // closed meanwhile
    RunStep(step + 1);
}

// An index equal to the list's size ends the guide: with four steps, Next() from index 3 arrives
// here with 4 and Finish() is called.
void StepGuide::RunStep(int index) {
    step = index;
    if (index >= static_cast<int>(steps.size())) {
        Finish();
        return;
    }
    const GuideStep& s = steps[static_cast<size_t>(index)];
    GuideDialogBox* d = guideDialogBox.get();
    if (!d) {
        eng::Log::Error("guide " + std::string(NoviceName(static_cast<int>(noviceNum))) +
                        " has no dialog box");
        return;
    }
    if (s.onShow) s.onShow();
    eng::Ref<StepGuide> self(this);
    const std::string text = GetString(s.key);
    if (s.kind == GuideStep::Kind::Box) {
        d->SetBox(s.boxPos, s.manPos, s.big, s.islong, text, [self, index] {
            // The index test lets one step advance only once: after the first click step is index
            // + 1, so a second call does nothing.
            if (self && self->step == index) self->Next();
        });
        return;
    }
    eng::Node* target = s.target ? s.target() : nullptr;
    if (!target) {
        // Nothing to point at (a station the level lacks): the step is skipped.
        eng::Log::Error("guide step " + std::to_string(index) + " has nothing to point at");
        // Moves on within the same call, so several missing targets in a row are passed at once,
        // up to Finish() if none is left.
        Next();
        return;
    }
    // Copied out of the step because the tap comes later, when the list that s refers to may have
    // been rebuilt.
    auto act = s.act;
    const bool closeOnTap = s.closeOnTap;
    // The hand's point is a canvas point for interface targets, and otherwise the target's
    // position lifted by raise. The target itself is passed as the last argument only for a scene
    // target with no raise.
    d->SetBoxHand(
        s.boxPos, s.manPos, s.big, s.islong, text,
        [self, index, act, closeOnTap] {
            if (!self || self->step != index) return;
            GuideDialogBox* box = self->guideDialogBox.get();
            if (box) {
                box->HideHand();
                if (closeOnTap) box->Close();
            }
            // May be called long after the tap, once the station's or guest's action is done, so
            // it checks the guide and its step afresh.
            GuideStep::Next next = [self, index] {
                if (self && self->step == index) self->Next();
            };
            if (act)
                act(next);
            else
                next();
        },
        !s.onInterface,
        s.onInterface ? d->CanvasPointOf(*target) : target->position() + eng::Vec3{0, s.raise, 0},
        1, false, s.raise == 0 && !s.onInterface ? target : nullptr);
    if (s.onInterface) d->FollowInterface(target);
    if (!s.boxShown) d->ShowBoxMan(false);
}

}  // namespace ct
