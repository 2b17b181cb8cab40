/*
 * Runs a hint bubble from opening to closing. Show fills the text or the reward rows, refits the
 * frame and starts the AutoClose routine; PointAt can then place the bubble over a target. The
 * flag isClose links the routine to Update: once the routine raises it, a new touch closes the
 * bubble early. Both ways of closing end in Hide, which clears the flag and the timer.
 */
#include "game/screens/common/BoxHintCtrl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ct {

namespace {

template <class T>
void FindIn(eng::Node& under, const char* name, eng::Ref<T>& slot) {
    if (slot) return;
    if (eng::Node* n = under.FindDeep(name)) slot = n->GetComponent<T>();
}

// Unlike FindIn, this also accepts the starting node itself, so the frame may be the node that
// carries this component.
void FindNode(eng::Node& under, const char* name, eng::Ref<eng::Node>& slot) {
    if (slot) return;
    if (under.name == name)
        slot = &under;
    else if (eng::Node* n = under.FindDeep(name))
        slot = n;
}

void SetShown(const eng::Ref<eng::Node>& n, bool shown) {
    if (eng::Node* p = n.get()) p->SetActive(shown);
}

}  // namespace

void BoxHintCtrl::Awake() {
    FindParts();
}

void BoxHintCtrl::FindParts() {
    if (found_) return;
    // The search runs once, even if parts are missing. Show and PointAt call it themselves, so
    // neither depends on Awake having run.
    found_ = true;
    eng::Node& n = node();
    FindNode(n, "framePanel", framePanel);
    if (!framePanel) framePanel = &n;
    FindIn(n, "textPanel", textPanel);
    FindNode(n, "glodPanel", glodPanel);
    FindIn(n, "glodText", glodText);
    FindNode(n, "diamondPanel", diamondPanel);
    FindIn(n, "diamondText", diamondText);
    FindIn(n, "btn", btn);
    if (!layoutGroup && framePanel)
        layoutGroup = framePanel->GetComponentInChildren<eng::LayoutGroup>(true);
}

void BoxHintCtrl::Show(int type, const std::string& text, int glodNum, int diamondNum) {
    FindParts();
    eng::Node* textNode = textPanel ? &textPanel->node() : nullptr;
    if (type == kTypeRewards) {
        if (textNode) textNode->SetActive(false);
        // A row with amount 0 is hidden: 50 gold and 0 diamonds leave only the gold row.
        SetShown(glodPanel, glodNum != 0);
        SetShown(diamondPanel, diamondNum != 0);
        if (glodText) glodText->SetText(std::to_string(glodNum));
        if (diamondText) diamondText->SetText(std::to_string(diamondNum));
    } else {
        if (textNode) textNode->SetActive(true);
        if (textPanel) textPanel->SetText(text);
        SetShown(glodPanel, false);
        SetShown(diamondPanel, false);
    }
    SetShown(framePanel, true);
    Relayout();
    isClose = false;
    // The earlier timer has to stop first. A bubble shown again 3 s after opening would otherwise
    // be closed by the old timer 0.2 s later.
    eng::StopRoutine(*this, timing_);
    timing_ = eng::StartRoutine(*this, AutoClose());
}

void BoxHintCtrl::Relayout() {
    // The frame grows with its rows or its lines now, not at the next layout pass: where the
    // bubble goes depends on its height.
    if (eng::Node* f = framePanel.get())
        if (auto* fit = f->GetComponent<eng::ContentSizeFitter>()) fit->Fit();
    if (eng::LayoutGroup* g = layoutGroup.get()) g->Rebuild();
}

void BoxHintCtrl::PointAt(eng::Node* target) {
    FindParts();
    auto* frame = framePanel ? eng::RectOf(framePanel.get()) : nullptr;
    auto* at = target ? eng::RectOf(target) : nullptr;
    if (!frame || !at) return;
    Relayout();
    // Screen pixels: the frame hangs from its top edge, which goes above the target's top.
    const eng::Rect box = at->ScreenRect();
    const eng::Rect drawn = frame->ScreenRect();
    const float margin = 8;
    const float screenW = static_cast<float>(world().screenWidth());
    float x = box.x + box.w / 2;
    // Keeps half the frame plus 8 pixels free on both sides: on a screen 1000 wide, a frame 300
    // wide has its centre held within 158 to 842. The max keeps the upper bound from falling below
    // the lower one when the frame is wider than the screen, which std::clamp requires.
    x = std::clamp(x, drawn.w / 2 + margin,
                   std::max(drawn.w / 2 + margin, screenW - drawn.w / 2 - margin));
    // The frame's top is one frame height above the target's top, so its bottom edge meets the
    // target: a target top at 400 and a frame 120 high give 520.
    const eng::Vec2 top{x, box.y + box.h + drawn.h};
    // The bubble's own node is the frame's anchor: move it by the frame's top centre's offset.
    const eng::Vec2 now = frame->LocalToScreenPoint({0, 0});
    eng::Node& self = node();
    auto* mine = eng::RectOf(&self);
    if (!mine) return;
    eng::Vec2 from, to;
    // Both points are converted to the same local space, so their difference is the move in canvas
    // units rather than pixels. If either conversion fails, the bubble stays where it is.
    if (mine->ScreenToLocalPoint(now, from) && mine->ScreenToLocalPoint(top, to))
        mine->SetAnchoredPosition(mine->anchoredPosition() + (to - from));
}

eng::Routine BoxHintCtrl::AutoClose() {
    co_await eng::Wait(kCloseableAfter);
    isClose = true;
    co_await eng::Wait(kOpenTime);
    Hide();
}

void BoxHintCtrl::Hide() {
    isClose = false;
    eng::StopRoutine(*this, timing_);
    timing_ = {};
    SetShown(framePanel, false);
}

bool BoxHintCtrl::IsShowing() const {
    return framePanel && framePanel->activeInHierarchy();
}

void BoxHintCtrl::Update() {
    // Until isClose is raised touches are ignored, so the tap that opened the bubble does not
    // close it at once.
    if (!isClose || !IsShowing()) return;
    auto* input = world().FindSystem<eng::Input>();
    if (!input) return;
    for (int i = 0; i < input->touchCount(); ++i)
        if (input->GetTouch(i).phase == eng::TouchPhase::Began) {
            Hide();
            return;
        }
}

}  // namespace ct
