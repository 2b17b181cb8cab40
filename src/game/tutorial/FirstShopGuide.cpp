#include "game/tutorial/FirstShopGuide.h"

#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "game/stations/CraftingTableBase.h"
#include "game/tutorial/GuideDialogBox.h"
#include "game/tutorial/GuideLevel.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

namespace {
constexpr GuidePos kAt = GuidePos::RightTop;      // hand steps (moved clear of the target)
constexpr GuidePos kBox = GuidePos::RightMiddle;  // box steps
}  // namespace

void FirstShopGuide::init() {
    StepGuide::init();
    if (!arrow_Click12) arrow_Click12 = node().Find("arrow_Click12");
}

void FirstShopGuide::Show(const std::vector<int>& values) {
    phase = 0;
    if (eng::Node* a = arrow_Click12.get()) a->SetActive(false);
    StepGuide::Show(values);
}

std::vector<GuideStep> FirstShopGuide::Script() {
    GuideStep serve = TapOrder(49, kAt);
    serve.closeOnTap = true;
    GuideStep take = TapStation(CraftingName::YinLiao_KeLe, 52, kAt);
    eng::Ref<FirstShopGuide> self(this);
    // The cola is taken and the next guest comes at once; the guide waits for its order.
    take.act = [self](GuideStep::Next) {
        if (CraftingTableBase* t = guide::Station(CraftingName::YinLiao_KeLe))
            t->Click(guide::Cook(), nullptr, nullptr);
        guide::ResumeLevel();
        if (!self) return;
        if (GuideDialogBox* d = self->guideDialogBox.get()) d->Close();
        self->num = 1;
    };
    return {Box(44, kBox, true, true),
            TapStation(CraftingName::RouBing, 45, kAt),
            TapStation(CraftingName::LuZao1, 46, kAt),
            TapStation(CraftingName::LuZao1, 47, kAt),
            TapStation(CraftingName::MianBao, 48, kAt),
            serve,
            TapCoins(50, kAt),
            TapStation(CraftingName::YinLiao_KeLe, 51, kAt),
            take};
}

void FirstShopGuide::GiveColaGuide() {
    guide::PauseLevel();
    phase = 1;
    GuideStep serve = TapOrder(53, kAt);
    serve.closeOnTap = true;
    steps = {serve};
    RunStep(0);
}

void FirstShopGuide::InvokeClick10() {
    guide::PauseLevel();
    phase = 2;
    // The fries guest may sit at the second seat while the first still holds the cola coins.
    GuideStep serve = TapOrder(55, kAt);
    serve.closeOnTap = true;
    GuideStep last = Box(56, kBox, true, true);
    eng::Ref<FirstShopGuide> self(this);
    last.onShow = [self] {
        if (self && self->arrow_Click12) self->arrow_Click12->SetActive(true);
    };
    steps = {TapStation(CraftingName::XiaoChi_ShuTiao, 54, kAt), serve, last};
    eng::Invoke(*this, "Fries", 0, [self] {
        if (self && self->phase == 2) self->RunStep(0);
    });
}

void FirstShopGuide::Finish() {
    GuideDialogBox* d = guideDialogBox.get();
    if (phase == 1) {
        // The cola is served: the guide waits for the fries guest.
        guide::ResumeLevel();
        num = 2;
        if (d) d->Close();
        return;
    }
    if (eng::Node* a = arrow_Click12.get()) a->SetActive(false);
    StepGuide::Finish();
}

}  // namespace ct
