/*
 * Supplies the step lists of the simpler guides and what a few of them add when they show, finish
 * or hide. Script() returns boxes and taps in the order they are played, and a step's onShow hook
 * switches the guide's pictures. Guides that hold a level back close through the controller and
 * then let its game time run, while the welcome on the main screen trades places with the start
 * button's hand.
 */
#include "game/tutorial/LevelGuides.h"

#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/level/SceneController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"
#include "game/tutorial/GuideLevel.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

namespace {
constexpr GuidePos kAt = GuidePos::RightTop;      // hand steps (moved clear of the target)
constexpr GuidePos kBox = GuidePos::RightMiddle;  // box steps
constexpr float kBesideHand = 200;                // the hot dog's picture, right of the hand
using CN = CraftingName;

// Ends the guide through its controller, which closes whichever guide is current; without a
// controller nothing happens.
void Close(NoviceGuideBase& g) {
    if (NoviceGuideController* c = g.controller.get()) c->CloseNovice();
}
}  // namespace

std::vector<GuideStep> AssistantGuide::Script() {
    return {Box(105, kBox, true, true), Box(106, kBox, true, true)};
}

void AssistantGuide::Finish() {
    // The guide closes first, then the level's time starts; outside a level the second part is
    // skipped.
    Close(*this);
    if (SceneController* sc = guide::Level()) sc->SetGameTimeState(true);
}

std::vector<GuideStep> SnackGuide::Script() {
    return {Box(101, kBox, true, true), TapStation(CN::XiaoChi_ShuPian, 58, kAt),
            TapOrder(102, kAt), Box(103, kBox, true, true)};
}

std::vector<GuideStep> PlaceGuide::Script() {
    return {Box(57, kBox, true, true), TapStation(CN::XiaoChi_ShuPian, 58, kAt),
            TapStation(CN::TuoPan1, 59, kAt), Box(60, kBox, true, true)};
}

void PlaceGuide::Finish() {
    Close(*this);
    if (SceneController* sc = guide::Level()) sc->SetGameTimeState(true);
}

namespace {

// A guide's picture panel by path under the guide; every other picture of the guide is hidden.
GuideStep::Next ShowPicture(StepGuide& g, const char* path) {
    // The returned function is stored in a step, so it holds a Ref and does nothing once the guide
    // is gone.
    eng::Ref<StepGuide> self(&g);
    // A null path becomes an empty string, which matches none of the three paths below, so all the
    // pictures are hidden.
    std::string shown = path ? path : "";
    return [self, shown] {
        StepGuide* guide = self.get();
        if (!guide) return;
        eng::Node& root = guide->node();
        for (const char* p : {"click1Panel", "array/1", "array/2"})
            if (eng::Node* n = root.Find(p)) n->SetActive(shown == p);
    };
}

// Replaces any onShow the step already had. A step without a picture hook leaves the pictures as
// the step before left them.
GuideStep WithPicture(GuideStep s, StepGuide& g, const char* path) {
    s.onShow = ShowPicture(g, path);
    return s;
}

}  // namespace

// Tries the hand node, then the node of the hand's sprite, then the cook; null only when the world
// has no cook.
eng::Node* CookRightHand(eng::World& w) {
    auto* cook = PlayerController::Existing(w);
    PlayerHands* hands = cook ? cook->hands : nullptr;
    if (!hands) return cook ? &cook->node() : nullptr;
    if (eng::Node* n = hands->rightHand.get()) return n;
    if (eng::SpriteRenderer* r = hands->rightHandSprite.get()) return &r->node();
    return &cook->node();
}

namespace {

// The hot dog's picture beside what the cook holds: 200 to the right of his right hand.
void PlaceBesideCookHand(StepGuide& g) {
    eng::Node* picture = g.node().Find("array/1");
    eng::Node* hand = CookRightHand(g.world());
    auto* rt = picture ? eng::RectOf(picture) : nullptr;
    auto* parent = picture && picture->parent() ? eng::RectOf(picture->parent()) : nullptr;
    eng::Vec2 at;
    // The hand's scene position is turned into the picture parent's local space; if any piece is
    // missing the picture stays where it was. A hand at (50, 30) there puts the picture at (250,
    // 30).
    if (!rt || !parent || !hand || !parent->WorldToLocalPoint(hand->position(), at)) return;
    rt->SetAnchoredPosition(at + eng::Vec2{kBesideHand, 0});
}

}  // namespace

void HamburgerGuide::Hide() {
    // Builds the hook and runs it at once, so no picture is left switched on for the next time the
    // guide shows.
    ShowPicture(*this, nullptr)();
    StepGuide::Hide();
}

void HotDogGuide::Hide() {
    ShowPicture(*this, nullptr)();
    StepGuide::Hide();
}

std::vector<GuideStep> HamburgerGuide::Script() {
    return {WithPicture(Box(61, kBox, true, true), *this, "click1Panel"),
            WithPicture(Box(62, kBox, true, true), *this, "array/1"),
            WithPicture(Box(63, kBox, true, true), *this, "array/2"),
            WithPicture(TapStation(CN::RouBing, 64, kAt), *this, nullptr),
            TapStation(CN::LuZao1, 65, kAt),
            TapStation(CN::LuZao1, 66, kAt),
            TapStation(CN::MianBao, 67, kAt),
            TapStation(CN::Qie_PeiGen, 68, kAt),
            Box(104, GuidePos::RightBottom, true, true),  // the assistant, low: the board clear
            TapStation(CN::Qie_PeiGen, 69, kAt),
            TapOrder(70, kAt),
            Box(71, kBox, true, true)};
}

std::vector<GuideStep> HotDogGuide::Script() {
    eng::Ref<HotDogGuide> self(this);
    GuideStep last = Box(77, kBox, true, true);
    // Placed when the step shows and not when the script is built, because the cook's hand has
    // moved by then. The picture is switched on first, then set beside the hand.
    last.onShow = [self] {
        if (!self) return;
        ShowPicture(*self, "array/1")();
        PlaceBesideCookHand(*self);
    };
    return {WithPicture(Box(72, kBox, true, true), *this, "click1Panel"),
            WithPicture(TapStation(CN::XiangChang, 73, kAt), *this, nullptr),
            TapStation(CN::LuZao1, 74, kAt),
            TapStation(CN::LuZao1, 75, kAt),
            TapStation(CN::MianBao, 76, kAt),
            last};
}

// The boxes at both ends carry the words; the steps between are wrapped in HandOnly and share the
// number 1. The closing 98 is also used by the two tea guides, so a change to that text shows in
// all three.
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
    // Does nothing when the main screen or its hand is absent, and sets the state only when it
    // differs.
    UIMain* m = FindScreen<UIMain>(w);
    if (m && m->startBtnHand && m->startBtnHand->activeSelf() != shown)
        m->startBtnHand->SetActive(shown);
}
}  // namespace

void NewShopGuid::Show(const std::vector<int>& values) {
    // Hidden before the first box appears; Hide() brings it back.
    ShowStartHand(world(), false);
    StepGuide::Show(values);
}

void NewShopGuid::Finish() {
    // Only closes: this guide runs on the main screen, so there is no level time to start.
    Close(*this);
}

void NewShopGuid::Hide() {
    // Read before the base class hides the node. Hiding a guide that was not showing must neither
    // mark it finished nor bring up the start button's hand.
    const bool was = node().activeSelf();
    StepGuide::Hide();
    if (!was) return;
    // Marked here and not in Finish(), so the welcome counts as seen however it is closed.
    NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::NewShopGuid));
    ShowStartHand(world(), true);
}

}  // namespace ct
