/*
 * Builds the step lists that StepGuide plays: each Script() returns its steps in order, and
 * StepGuide::RunStep shows them one by one until the index passes the end and Finish() is called.
 * Box steps wait on the dialog box, while tap steps put a hand on a station, a cup or an order and
 * pass the tap on to it. PlaceGuide and NewShopGuid replace the base Finish(), so
 * guide::ResumeLevel() is not called for them. NewShopGuid also swaps the main screen's hand out
 * while it is shown.
 */
#include "game/tutorial/LevelGuides.h"

#include "engine/scene/Node.h"
#include "game/level/SceneController.h"
#include "game/screens/MainScreenLookup.h"
#include "game/screens/UIMain.h"
#include "game/tutorial/GuideLevel.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

namespace {
constexpr GuidePos kAt = GuidePos::RightTop;      // hand steps (moved clear of the target)
constexpr GuidePos kBox = GuidePos::RightMiddle;  // box steps
using CN = CraftingName;

// Shared by the Finish() overrides, which skip StepGuide::Finish() and so must close the guide
// themselves.
void Close(NoviceGuideBase& g) {
    if (NoviceGuideController* c = g.controller.get()) c->CloseNovice();
}
}  // namespace

std::vector<GuideStep> PlaceGuide::Script() {
    return {Box(57, kBox, true, true), TapStation(CN::XiaoChi_ShuPian, 58, kAt),
            TapStation(CN::TuoPan1, 59, kAt), Box(60, kBox, true, true)};
}

// The guide is closed before game time is switched on, so whatever the close runs comes ahead of
// the running clock.
void PlaceGuide::Finish() {
    Close(*this);
    if (SceneController* sc = guide::Level()) sc->SetGameTimeState(true);
}

// A station listed twice in a row takes two separate taps, as with LuZao1 under keys 65 and 66:
// the second step opens only after the first tap's Click calls next.
std::vector<GuideStep> HamburgerGuide::Script() {
    return {Box(61, kBox, true, true),
            Box(62, kBox, true, true),
            Box(63, kBox, true, true),
            TapStation(CN::RouBing, 64, kAt),
            TapStation(CN::LuZao1, 65, kAt),
            TapStation(CN::LuZao1, 66, kAt),
            TapStation(CN::MianBao, 67, kAt),
            TapStation(CN::Qie_PeiGen, 68, kAt),
            TapStation(CN::Qie_PeiGen, 69, kAt),
            TapOrder(70, kAt),
            Box(71, kBox, true, true)};
}

std::vector<GuideStep> HotDogGuide::Script() {
    return {Box(72, kBox, true, true),        TapStation(CN::XiangChang, 73, kAt),
            TapStation(CN::LuZao1, 74, kAt),  TapStation(CN::LuZao1, 75, kAt),
            TapStation(CN::MianBao, 76, kAt), Box(77, kBox, true, true)};
}

// HandOnly steps carry key 1 only as a filler: RunStep still looks the text up, then hides the
// box.
std::vector<GuideStep> SecondShopGuid::Script() {
    return {Box(97, kBox, true, true),
            HandOnly(TapStation(CN::YuanDanGao, 1, kAt)),
            HandOnly(TapStation(CN::KaoXiang1, 1, kAt)),
            HandOnly(TapStation(CN::KaoXiang1, 1, kAt)),
            HandOnly(TapStation(CN::BaiNaiYou, 1, kAt)),
            HandOnly(TapOrder(1, kAt)),
            Box(98, kBox, true, true)};
}

std::vector<GuideStep> MilkyTeaGuid::Script() {
    return {Box(99, kBox, true, true), HandOnly(TapStation(CN::NaiCha, 1, kAt)),
            HandOnly(TapCup(1, kAt)), HandOnly(TapOrder(1, kAt)), Box(98, kBox, true, true)};
}

std::vector<GuideStep> BubbleTeaGuid::Script() {
    return {Box(100, kBox, true, true), HandOnly(TapStation(CN::NaiCha, 1, kAt)),
            HandOnly(TapCup(1, kAt)),   HandOnly(TapStation(CN::ZhenZhu, 1, kAt)),
            HandOnly(TapOrder(1, kAt)), Box(98, kBox, true, true)};
}

std::vector<GuideStep> NewShopGuid::Script() {
    return {Box(94, GuidePos::RightBottom, true, true), Box(95, GuidePos::RightBottom, true, true),
            Box(96, GuidePos::RightBottom, true, true)};
}

namespace {
// The main screen's start-button hand gives way to the welcome while it talks.
void ShowStartHand(eng::World& w, bool shown) {
    UIMain* m = FindScreen<UIMain>(w);
    if (m && m->startBtnHand && m->startBtnHand->activeSelf() != shown)
        m->startBtnHand->SetActive(shown);
}
}  // namespace

void NewShopGuid::Show(const std::vector<int>& values) {
    ShowStartHand(world(), false);
    StepGuide::Show(values);
}

void NewShopGuid::Finish() {
    Close(*this);
}

// The active flag is read before the base Hide() can change it, so hiding a guide that is not
// shown neither records it nor brings the start hand back.
void NewShopGuid::Hide() {
    const bool was = node().activeSelf();
    StepGuide::Hide();
    if (!was) return;
    NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::NewShopGuid));
    ShowStartHand(world(), true);
}

}  // namespace ct
