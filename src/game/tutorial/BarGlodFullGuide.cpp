/*
 * Holds the level still while a hand sweeps over the uncollected coin piles, until the player's
 * swipe calls GoOnGuid. Show pauses the level and stations, lets touches through the overlay and
 * starts the looping sweep. Update keeps the ring on the first remaining pile. SwipePath supplies
 * the positions for both, and GoOnGuid resumes play and closes the guide.
 */
#include "game/tutorial/BarGlodFullGuide.h"

#include "engine/scene/Node.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/BarController.h"
#include "game/foods/Money.h"
#include "game/level/SceneController.h"
#include "game/tutorial/GuideDialogBox.h"
#include "game/tutorial/GuideLevel.h"
#include "game/tutorial/NoviceGuideController.h"
#include "game/tutorial/NoviceGuideUI.h"

namespace ct {

namespace {

using CN = CraftingName;
// Show pauses this list and GoOnGuid releases the same one, so a station added here gets both.
constexpr CN kPaused[] = {CN::LuZao1,     CN::luZao2,       CN::YinLiao_KeLe, CN::YinLiao_ChengZhi,
                          CN::Qie_PeiGen, CN::Qie_ShengCai, CN::Qie_ZhiShi};

NoviceGuideUI* Overlay(eng::Node& n) {
    return n.GetComponentInParent<NoviceGuideUI>();
}

}  // namespace

void BarGlodFullGuide::init() {
    NoviceGuideBase::init();
    if (!quan) quan = node().Find("quan");
    if (!hand) hand = node().Find("hand");
}

// World positions in list order, so the front is the first pile not yet collected and the back is
// the last. The path is empty without a bar or once every pile has been collected.
std::vector<eng::Vec3> BarGlodFullGuide::SwipePath() const {
    std::vector<eng::Vec3> out;
    eng::World* w = eng::World::Current();
    BarController* bar = w ? BarController::Existing(*w) : nullptr;
    if (!bar) return out;
    for (auto& m : bar->_sceneMoneyList)
        if (Money* money = m.get(); money && !money->_isAdd)
            out.push_back(money->node().position());
    return out;
}

void BarGlodFullGuide::Show(const std::vector<int>& values) {
    NoviceGuideBase::Show(values);
    // Lets a guide that is shown again be ended again by GoOnGuid.
    done_ = false;
    guide::PauseLevel();
    for (CN n : kPaused) guide::PauseStation(n, true);
    // The swipe is on the scene: the overlay lets its touches through meanwhile.
    if (NoviceGuideUI* o = Overlay(node())) o->LetTouchesThrough(true);
    if (GuideDialogBox* d = guideDialogBox.get())
        d->SetBox(GuidePos::RightMiddle, GuidePos::RightMiddle, true, true, GetString(82), nullptr,
                  false);
    Sweep();
}

void BarGlodFullGuide::Sweep() {
    std::vector<eng::Vec3> path = SwipePath();
    auto* rect = eng::RectOf(&node());
    if (path.empty() || !rect) return;
    // The piles give world positions, while the ring and hand are placed in this node's local
    // space.
    auto local = [rect](eng::Vec3 p) {
        eng::Vec2 l;
        rect->WorldToLocalPoint(p, l);
        return eng::Vec3{l.x, l.y, 0};
    };
    eng::Vec3 from = local(path.front()), to = local(path.back());
    if (eng::Node* q = quan.get()) q->localPosition = from;
    if (eng::Node* h = hand.get()) {
        // An earlier endless sweep would otherwise pull the same hand along with the new one.
        eng::KillTweens(*this);
        // The hand starts 70 left of the first pile and ends 70 right of the last: piles at x -200
        // and 150 give a sweep from -270 to 220.
        h->localPosition = from - eng::Vec3{70, 0, 0};
        eng::TweenMoveLocal(*h, to + eng::Vec3{70, 0, 0}, kSweepTime)
            .SetOwner(this)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Restart);
    }
}

void BarGlodFullGuide::Update() {
    // The ring stays on the first pile still there.
    std::vector<eng::Vec3> path = SwipePath();
    // With no pile left the ring keeps its last place.
    if (path.empty() || !quan) return;
    eng::Vec2 l;
    if (auto* rect = eng::RectOf(&node()); rect && rect->WorldToLocalPoint(path.front(), l))
        quan->localPosition = {l.x, l.y, 0};
}

void BarGlodFullGuide::GoOnGuid() {
    // Only the first call after a Show resumes the level; further swipe reports do nothing.
    if (done_) return;
    done_ = true;
    if (SceneController* sc = guide::Level()) sc->SetGameTimeState(true);
    for (CN n : kPaused) guide::PauseStation(n, false);
    if (NoviceGuideController* c = controller.get()) c->CloseNovice();
}

void BarGlodFullGuide::Hide() {
    // Read before the base call, so that hiding a guide that wasn't open doesn't mark it as
    // finished.
    const bool was = node().activeSelf();
    // The sweep loops without end and has to be stopped here.
    eng::KillTweens(*this);
    NoviceGuideBase::Hide();
    if (was) NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::BarGlodFullGuide));
}

}  // namespace ct
