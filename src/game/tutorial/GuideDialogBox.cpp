/*
 * Lays out and runs one guide step on screen: a character, a speech box sized to its text, and
 * optionally a pointing hand. SetBox resets whatever the previous step left, sizes and places the
 * box, then hands over to SetBoxRota for the pop-in. SetBoxHand builds on SetBox, tries other
 * places while the box or character covers the target, and shows the hand after a short delay.
 * Update then keeps the hand on a moving target. Since SetBox clears both followed targets,
 * FollowInterface has an effect only when called after SetBoxHand.
 */
#include "game/tutorial/GuideDialogBox.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelHooks.h"
#include "game/tutorial/NoviceGuideBase.h"

namespace ct {

namespace {

// Text widths and inner margins of the two box sizes; top and bottom margins are shared.
constexpr float kLongWidth = 1035, kLongLeft = 100, kLongRight = 200;
constexpr float kShortWidth = 500, kShortLeft = 50, kShortRight = 100;
constexpr float kTopBottom = 80;
constexpr float kGoTextHeight = 50;
constexpr float kTail = 40;  // the speech box's tail, in canvas units
// The hand bobs toward what it points at.
constexpr float kHandRest = -70, kHandPress = -20, kHandBob = 0.45f;

// Null nodes are accepted, and SetActive is called only on a real change, so repeating a state
// costs nothing.
void Shown(eng::Node* n, bool on) {
    if (n && n->activeSelf() != on) n->SetActive(on);
}

// Where a finger taps a scene object: its collider's centre, else its position.
eng::Vec3 TapPoint(eng::Node& n) {
    // The collider bounds are flat, so the depth comes from the node itself.
    if (auto* c = n.GetComponent<eng::Collider2D>()) {
        eng::Vec2 at = c->bounds().center();
        return {at.x, at.y, n.position().z};
    }
    return n.position();
}

// The sound hook may be unset, in which case the tap is silent.
void ClickSound() {
    if (auto& f = LevelHooks::inst().PlaySound) f("ui_click1");
}

}  // namespace

void GuideDialogBox::Awake() {
    Resolve();
}

// Fills only the references that are still empty, so it can run before each box and leaves those
// already set alone. The box and hand nodes must be found before their buttons, which are read
// from them.
void GuideDialogBox::Resolve() {
    eng::Node& r = node();
    if (!bigMan) bigMan = r.Find("BigMan");
    if (!smallMan) smallMan = r.Find("SmallMan");
    if (!boxTran) boxTran = r.Find("Box");
    if (!boxImage) boxImage = r.Find("Box/Bg");
    if (!boxText)
        if (eng::Node* t = r.Find("Box/Text")) boxText = t->GetComponent<eng::Text>();
    if (!goText)
        if (eng::Node* t = r.Find("Box/GoText")) goText = t->GetComponent<eng::Text>();
    if (!btn && boxTran) btn = boxTran->GetComponent<eng::Button>();
    if (!handTran) handTran = r.Find("Hand");
    if (!handBtn && handTran) handBtn = handTran->GetComponent<eng::Button>();
    if (!handPic) handPic = r.Find("Hand/Pic");
    if (!quan) quan = r.Find("Hand/quan");
    if (!manPosParent) manPosParent = r.Find("ManPos");
    if (!boxPosParent) boxPosParent = r.Find("BoxPos");
}

eng::Node* GuideDialogBox::Anchor(eng::Node* parent, GuidePos p) const {
    return parent ? parent->Find(GuidePosName(p)) : nullptr;
}

void GuideDialogBox::SetBox(GuidePos boxPos, GuidePos manPos, bool isBig, bool islong,
                            const std::string& boxStr, Action action, bool goTextShow) {
    Resolve();
    Shown(&node(), true);
    // A pop-in or a delayed "ShowHand" from the previous step must not act on the new box, so both
    // are dropped before anything is laid out.
    eng::KillTweens(*this);
    eng::CancelInvoke(*this);
    follow_ = nullptr;
    followUi_ = nullptr;
    handPending_ = false;
    eng::Node* box = boxTran.get();
    // The box starts at zero size because SetBoxRota grows it to full scale.
    if (box) box->localScale = {0, 0, 1};
    Shown(box, true);
    Shown(bigMan.get(), isBig);
    Shown(smallMan.get(), !isBig);
    // SetBoxRota, Covers and ShowBoxMan work on manTran, so it has to be chosen before any of them
    // runs.
    manTran = isBig ? bigMan : smallMan;

    // Listeners would otherwise pile up, and one tap would run the actions of earlier steps too.
    if (eng::Button* b = btn.get()) b->onClick.RemoveAllListeners();
    if (eng::Button* b = handBtn.get()) b->onClick.RemoveAllListeners();
    auto* rect = box ? eng::RectOf(box) : nullptr;
    // The pivot is the corner that sits on the anchor. A left box grows to the right and a right
    // box to the left; a bottom box grows upward, while middle and top ones hang down.
    if (rect) rect->pivot = {IsLeft(boxPos) ? 0.0f : 1.0f, IsBottom(boxPos) ? 0.0f : 1.0f};
    if (eng::Node* bg = boxImage.get())
        if (auto* img = bg->GetComponent<eng::Image>())
            img->sprite = (IsTop(boxPos) ? kuangD : kuangT) + (IsLeft(boxPos) ? "_l" : "");

    // The box fits its text: a fixed text width, the height the lines need.
    const float width = islong ? kLongWidth : kShortWidth;
    const float left = islong ? kLongLeft : kShortLeft;
    const float right = islong ? kLongRight : kShortRight;
    if (eng::Text* go = goText.get()) {
        Shown(&go->node(), goTextShow);
        go->SetText(NoviceGuideBase::GetString("guide_go"));
    }
    // Least height of the text area, also used when there is no text element.
    float textHeight = 60;
    if (eng::Text* t = boxText.get()) {
        t->SetText(boxStr);
        if (auto* tr = eng::RectOf(&t->node())) {
            // The height of 400 is provisional; it is replaced below once the text has been
            // measured.
            tr->SetSize({width, 400});
            // Measured a little narrower than drawn: the lines drawn at the screen's own
            // font size may break a word earlier.
            textHeight = std::max(60.0f, t->LayoutFor(width * 0.88f, t->fontSize).size.y);
            tr->SetSize({width, textHeight});
        }
    }
    const float goHeight = goTextShow ? kGoTextHeight : 0;
    // The tail takes a strip of the picture (at the bottom of kuangT, the top of kuangD): the
    // box grows by it and the text keeps to the body.
    const float tail = IsTop(boxPos) ? -kTail : kTail;
    // For one 60-unit line with the go text shown this gives 60 + 50 + 160 + 40 = 310. Without the
    // go text it is 260.
    const float height = textHeight + goHeight + 2 * kTopBottom + kTail;
    // The text sits away from the box's tail side, the tail being on the character's side.
    const float tailSide = IsLeft(boxPos) ? right : left;
    const float farSide = IsLeft(boxPos) ? left : right;
    if (rect) rect->SetSize({width + left + right, height});
    if (eng::Text* t = boxText.get())
        if (auto* tr = eng::RectOf(&t->node()))
            tr->SetAnchoredPosition({(tailSide - farSide) / 2, goHeight / 2 + tail / 2});
    if (eng::Text* go = goText.get())
        if (auto* gr = eng::RectOf(&go->node())) {
            gr->SetSize({width, kGoTextHeight});
            // Half the go text's height is 25, the same as the text's upward shift, so the -5
            // leaves a gap of 5 units between the two at any text height.
            gr->SetAnchoredPosition({(tailSide - farSide) / 2, -textHeight / 2 - 5 + tail / 2});
        }
    HideHand();
    // TapTarget reads this to tell a box that waits for a tap from one that only accompanies the
    // hand.
    boxHasAction_ = static_cast<bool>(action);
    if (eng::Button* b = btn.get()) {
        eng::Ref<GuideDialogBox> self(this);
        // Taps during the pop-in are ignored, so a quick double tap cannot skip a box that has
        // just appeared. The reference is checked because the listener may outlive the dialog.
        b->onClick.AddListener([self, action] {
            if (!self || self->isAnim || !action) return;
            ClickSound();
            action();
        });
    }

    if (eng::Node* man = manTran.get()) {
        if (eng::Node* at = Anchor(manPosParent.get(), manPos)) {
            // The character becomes a child of its anchor, which Covers relies on when it reads
            // the parent's position as the feet.
            man->SetParent(at, false);
            man->localPosition = {0, 0, 0};
        }
    }
    if (eng::Node* at = Anchor(boxPosParent.get(), boxPos); at && box)
        box->SetPosition(at->position());
    SetBoxRota(boxPos);
}

// Turns the character to its side and starts the pop-in. isAnim stays true until the tween
// completes, which blocks box taps and TapTarget; with no box it is cleared at once, since no
// tween would do it.
void GuideDialogBox::SetBoxRota(GuidePos boxPos) {
    isAnim = true;
    const bool left = IsLeft(boxPos);
    if (eng::Node* man = manTran.get()) man->localScale = left ? boxLeft : boxRight;
    // The picture's tail points at the character (the left places have their own pictures).
    if (eng::Node* bg = boxImage.get()) bg->localScale = boxLeft;
    eng::Node* box = boxTran.get();
    if (!box) {
        isAnim = false;
        return;
    }
    eng::Ref<GuideDialogBox> self(this);
    eng::TweenScale(*box, eng::Vec3{1, 1, 1}, kPopTime).SetOwner(this).OnComplete([self] {
        if (self) self->isAnim = false;
    });
}

// Lays the box out with no action of its own, so only the hand can advance the step. `follow`
// takes priority over handWordPos, and handIsWord then has no effect.
void GuideDialogBox::SetBoxHand(GuidePos boxPos, GuidePos manPos, bool isBig, bool islong,
                                const std::string& boxStr, Action action, bool handIsWord,
                                eng::Vec3 handWordPos, float handSize, bool goTextShow,
                                eng::Node* follow) {
    Resolve();
    const eng::Vec3 at = follow       ? GetScreenPosition(TapPoint(*follow))
                         : handIsWord ? GetScreenPosition(handWordPos)
                                      : handWordPos;
    // The box and the character stand clear of what the hand points at: the step's own place
    // if it is clear, else the first clear one.
    static constexpr GuidePos kOrder[] = {GuidePos::RightMiddle, GuidePos::LeftMiddle,
                                          GuidePos::RightBottom, GuidePos::LeftBottom,
                                          GuidePos::RightTop,    GuidePos::LeftTop};
    SetBox(boxPos, manPos, isBig, islong, boxStr, nullptr, goTextShow);
    // Each try is a full SetBox, because Covers measures the box as it is really placed. If no
    // place is clear, the last one tried, LeftTop, stays.
    for (size_t i = 0; i < std::size(kOrder) && Covers(at); ++i)
        SetBox(kOrder[i], kOrder[i], isBig, islong, boxStr, nullptr, goTextShow);
    // Set only now because every SetBox call above clears it.
    follow_ = follow;
    eng::Node* hand = handTran.get();
    if (!hand) return;
    hand->localScale = {handSize, handSize, 1};
    PlaceHand(at);
    if (eng::Button* b = handBtn.get()) {
        eng::Ref<GuideDialogBox> self(this);
        // The hand answers only while it is visible, so a tap during the delay does nothing.
        b->onClick.AddListener([self, action] {
            if (!self || !self->HandShown() || !action) return;
            action();
        });
    }
    // While this is set, Update already moves the hidden hand, so it appears where the target is
    // after the delay and not where it was before. HideHand clears it to call the hand off.
    handPending_ = true;
    eng::Ref<GuideDialogBox> self(this);
    eng::Invoke(*this, "ShowHand", kHandDelay, [self] {
        if (!self || !self->handPending_) return;
        self->handPending_ = false;
        eng::Node* h = self->handTran.get();
        if (!h) return;
        Shown(h, true);
        // Last among its siblings, the hand is drawn over them.
        h->SetAsLastSibling();
        // The hand taps toward the target, over and over.
        if (eng::Node* pic = self->handPic.get()) {
            pic->localPosition = {0, kHandRest, 0};
            // The yoyo runs from -70 to -20 in 0.45 seconds and back in another 0.45, until SetBox
            // kills this owner's tweens.
            eng::TweenMoveLocal(*pic, eng::Vec3{0, kHandPress, 0}, kHandBob)
                .SetOwner(self.get())
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Yoyo);
        }
        // The ring swells with the same duration and easing, so it is largest when the hand
        // presses.
        if (eng::Node* q = self->quan.get()) {
            q->localScale = {1, 1, 1};
            eng::TweenScale(*q, eng::Vec3{1.15f, 1.15f, 1}, kHandBob)
                .SetOwner(self.get())
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Yoyo);
        }
    });
}

// Tests the point against the box and the character, each widened by 140 on every side. A 650 by
// 310 box with its lower left corner at x = 100 thus covers x from -40 to 890. Positions are
// compared as local ones, so the parents of the box and of the anchors must share the dialog's
// origin and scale.
bool GuideDialogBox::Covers(eng::Vec3 p) {
    auto inflated = [&p](eng::Vec3 pivotAt, eng::Vec2 size, eng::Vec2 pivot) {
        constexpr float kClear = 140;  // the hand and its ring
        const float x0 = pivotAt.x - pivot.x * size.x - kClear;
        const float y0 = pivotAt.y - pivot.y * size.y - kClear;
        return p.x >= x0 && p.x <= x0 + size.x + 2 * kClear && p.y >= y0 &&
               p.y <= y0 + size.y + 2 * kClear;
    };
    eng::Node* box = boxTran.get();
    // The rectangle's size does not include localScale, so the test works while the box is still
    // scaled to zero.
    if (auto* r = box ? eng::RectOf(box) : nullptr)
        if (inflated(box->localPosition, r->size(), r->pivot)) return true;
    eng::Node* man = manTran.get();
    if (man && man->parent()) {
        // The character's feet are at its anchor; its height by its size.
        const eng::Vec3 feet = man->parent()->localPosition;
        const eng::Vec2 size = man == bigMan.get() ? eng::Vec2{340, 540} : eng::Vec2{260, 400};
        if (inflated(feet, size, {0.5f, 0})) return true;
    }
    return false;
}

void GuideDialogBox::PlaceHand(eng::Vec3 canvasPos) {
    if (eng::Node* hand = handTran.get()) hand->localPosition = {canvasPos.x, canvasPos.y, 0};
}

// When both a scene object and an interface element are followed, the interface element is applied
// last and wins.
void GuideDialogBox::Update() {
    // The hand stays on a scene object that moves (a guest, the camera).
    eng::Node* f = follow_.get();
    if (f && (HandShown() || handPending_)) PlaceHand(GetScreenPosition(TapPoint(*f)));
    eng::Node* ui = followUi_.get();
    if (ui && (HandShown() || handPending_)) PlaceHand(CanvasPointOf(*ui));
}

void GuideDialogBox::ShowBoxMan(bool shown) {
    Shown(boxTran.get(), shown);
    Shown(bigMan.get(), shown && manTran == bigMan);
    Shown(smallMan.get(), shown && manTran == smallMan);
}

void GuideDialogBox::HideHand() {
    handPending_ = false;
    eng::CancelInvoke(*this, "ShowHand");
    Shown(handTran.get(), false);
}

// Shrinks the box and then runs `action`. The dialog stays active afterwards, so hiding it is up
// to the action; with no box the action runs immediately.
void GuideDialogBox::CloseBoxAnim(Action action) {
    eng::Node* box = boxTran.get();
    if (!box) {
        if (action) action();
        return;
    }
    eng::TweenScale(*box, eng::Vec3{0, 0, 1}, kPopTime).SetOwner(this).OnComplete(action);
}

void GuideDialogBox::Close() {
    HideHand();
    follow_ = nullptr;
    followUi_ = nullptr;
    boxHasAction_ = false;
    Shown(&node(), false);
}

// Gives the origin of the canvas when the dialog has no rectangle or the point cannot be
// converted.
eng::Vec3 GuideDialogBox::GetScreenPosition(eng::Vec3 worldPos) {
    eng::Vec2 local;
    auto* rect = eng::RectOf(&node());
    if (!rect || !rect->WorldToLocalPoint(worldPos, local)) return {};
    return {local.x, local.y, 0};
}

// Goes through screen coordinates, so the element may sit under a different parent than the
// dialog. A failed conversion gives the origin.
eng::Vec3 GuideDialogBox::CanvasPointOf(eng::Node& element) {
    eng::Vec2 local;
    auto* rect = eng::RectOf(&node());
    auto* target = eng::RectOf(&element);
    if (!rect || !target || !rect->ScreenToLocalPoint(target->ScreenCenter(), local)) return {};
    return {local.x, local.y, 0};
}

eng::Node* GuideDialogBox::TapTarget() const {
    if (!node().activeInHierarchy()) return nullptr;
    if (HandShown()) return handTran.get();
    eng::Node* box = boxTran.get();
    if (box && box->activeInHierarchy() && boxHasAction_ && !isAnim) return box;
    return nullptr;
}

bool GuideDialogBox::HandShown() const {
    eng::Node* h = handTran.get();
    return h && h->activeInHierarchy();
}

}  // namespace ct
