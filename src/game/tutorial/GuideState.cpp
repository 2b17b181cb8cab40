/*
 * Lets the control interface read the tutorial's progress and skip tutorials. A state provider
 * gathers the "guide" section from the device record, the guide controller, the running guide and
 * its dialog box. The "guides" command rewrites that same record and then closes a running guide,
 * so what it marks is what the section lists under "finished".
 */
#include "game/tutorial/GuideState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/save/UserData.h"
#include "game/tutorial/GuideDialogBox.h"
#include "game/tutorial/NoviceGuideController.h"
#include "game/tutorial/NoviceNum.h"
#include "game/tutorial/StepGuide.h"
#include "game/tutorial/WeakHandGuide.h"

namespace ct {

namespace {

nlohmann::json GuideState(eng::World& w) {
    nlohmann::json out = nlohmann::json::object();
    NoviceGuideController* c = NoviceGuideController::Existing(w);
    UserData* device = UserData::inst();
    out["finished"] = device ? device->NoviceGuide() : std::vector<int>{};
    out["running"] = nullptr;
    // Read before the running check below, so the hint hand is reported even when no guide runs.
    if (WeakHandGuide* h = c ? c->weakHand.get() : nullptr; h && h->Showing()) {
        eng::Node* t = h->Target();
        out["weakHand"] = {{"state", static_cast<int>(h->state)},
                           {"target", t ? nlohmann::json(t->name) : nlohmann::json(nullptr)}};
    }
    // The keys below are added only for a running guide; otherwise "running" stays null and
    // "number", "tap" and the rest are absent.
    if (!c || !c->IsRunning()) return out;
    out["running"] = std::string(NoviceName(c->currentNovice));
    out["number"] = c->currentNovice;
    NoviceGuideBase* g = c->GetCurrentNovice();
    if (!g) return out;
    out["num"] = g->num;
    if (auto* s = dynamic_cast<StepGuide*>(g)) {
        out["step"] = s->step;
        // The scene object the hand of this step points at (a station, an order, coins).
        out["pointsAt"] = nullptr;
        // With three steps only 0 to 2 are looked up. A step outside the list, an empty target
        // function or one that finds nothing leaves "pointsAt" null.
        if (s->step >= 0 && s->step < static_cast<int>(s->steps.size()))
            if (const auto& target = s->steps[s->step].target)
                if (eng::Node* n = target()) out["pointsAt"] = n->name;
    }
    eng::Node* tap = c->TapTarget();
    out["tap"] = tap ? nlohmann::json(tap->Path()) : nlohmann::json(nullptr);
    if (GuideDialogBox* d = g->guideDialogBox.get(); d && d->node().activeInHierarchy()) {
        eng::Text* t = d->boxText.get();
        const bool boxShown = d->boxTran && d->boxTran->activeInHierarchy();
        // A hidden box gives an empty text, whatever its text element still holds.
        out["text"] = boxShown && t ? t->text : std::string();
        out["hand"] = d->HandShown();
    }
    return out;
}

}  // namespace

void AddGuideState(eng::ControlInterface& control, eng::World& world) {
    // Both handlers keep this pointer, so the world must outlive their use.
    eng::World* w = &world;
    control.AddStateProvider([w](nlohmann::json& s) { s["guide"] = GuideState(*w); });
    // {"cmd":"guides","done":true}: a returning player's device, every tutorial seen; a guide
    // showing now closes. Scripts that test something else start from it; "except" (a list of
    // guide numbers) leaves those unseen, for a script that watches one guide.
    control.SetCommand("guides", [w](const nlohmann::json& cmd, nlohmann::json& reply,
                                     std::string& err) {
        eng::WorldScope scope(*w);
        auto it = cmd.find("done");
        // The whole command is checked before the record is touched, so a refused one changes
        // nothing.
        if (it == cmd.end() || !it->is_boolean() || !it->get<bool>()) {
            err = "\"done\": true is the one form";
            return false;
        }
        UserData* device = UserData::inst();
        if (!device) {
            err = "the game has not started";
            return false;
        }
        std::vector<int> keep;
        if (auto ex = cmd.find("except"); ex != cmd.end()) {
            if (!ex->is_array()) {
                err = "\"except\" needs a list of guide numbers";
                return false;
            }
            // Entries that are not integers are passed over without an error.
            for (const auto& n : *ex)
                if (n.is_number_integer()) keep.push_back(n.get<int>());
        }
        auto kept = [&keep](int i) { return std::find(keep.begin(), keep.end(), i) != keep.end(); };
        std::vector<int> done;
        // Kept guides must first leave the record, since marking the others would not remove them.
        // With "except" [3], a record of 1 and 3 becomes 1; the loop below then marks the numbers
        // under kNoviceCount other than 3.
        for (int i : device->NoviceGuide())
            if (!kept(i)) done.push_back(i);
        device->set_NoviceGuide(std::move(done));
        for (int i = 0; i < kNoviceCount; ++i)
            if (!kept(i)) NoviceGuideController::MarkFinished(i);
        if (NoviceGuideController* c = NoviceGuideController::Existing(*w); c && c->IsRunning())
            c->CloseNovice();
        reply["finished"] = device->NoviceGuide();
        return true;
    });
}

}  // namespace ct
