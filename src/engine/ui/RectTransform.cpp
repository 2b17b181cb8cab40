/*
 * Turns anchors, pivot and sizeDelta into an element's size and position, and converts points
 * between its local space, the screen, the canvas and the scene world. Sizes are not stored: each
 * request walks up through the parent rects to a root canvas or a node without a rect. The
 * position lives in the node's localPosition, and the anchored position is that minus a cached
 * anchor reference point. Sync() refreshes this reference, so anchoredPosition(),
 * SetAnchoredPosition() and the screen matrix call it before they use the position. UI components
 * register here so that lookups such as canvas() need no component search.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiJson.h"

namespace eng {

RectTransform* RectOf(const Node* node) {
    if (!node) return nullptr;
    // Interface components add the rect first, so this usually stops at the first component.
    // The remembered cast also answers a node without a rect (every world node an interface
    // element's walk up passes) without comparing class names.
    for (auto& c : node->components())
        if (auto* rt = ComponentCast<RectTransform>(c.get()); rt && !c->IsDestroyed()) return rt;
    return nullptr;
}

RectTransform* EnsureRect(Node* node) {
    if (!node) return nullptr;
    if (auto* rt = RectOf(node)) return rt;
    return node->AddComponent<RectTransform>();
}

void RectTransform::Load(const nlohmann::json& f) {
    uijson::Read(f, "anchorMin", anchorMin);
    uijson::Read(f, "anchorMax", anchorMax);
    uijson::Read(f, "pivot", pivot);
    uijson::Read(f, "sizeDelta", sizeDelta);
    Vec2 size{-1, -1};
    uijson::Read(f, "size", size);  // a plain size for fixed anchors
    // Both parts must be 0 or more for a plain size to count, and it then replaces sizeDelta.
    if (size.x >= 0 && size.y >= 0) sizeDelta = size;
    Vec2 p = pendingAnchored_;
    uijson::Read(f, "anchoredPosition", p);
    // Before the first sync there is no anchor reference to add, so the position waits in
    // pendingAnchored_.
    if (synced_)
        SetAnchoredPosition(p);
    else
        pendingAnchored_ = p;
}

// Keeps one live rect per node: a second one hands its values to the first and destroys itself.
// The anchors and pivot must be copied before SetAnchoredPosition(), whose sync computes the
// reference point from them.
void RectTransform::Awake() {
    RectTransform* first = RectOf(&node());
    if (first == this || !first) return;
    first->anchorMin = anchorMin;
    first->anchorMax = anchorMax;
    first->pivot = pivot;
    first->sizeDelta = sizeDelta;
    first->SetAnchoredPosition(pendingAnchored_);
    node().world().Destroy(this);
}

bool RectTransform::IsRootCanvas() const {
    return canvas_ && canvas_->isRootCanvas();
}

void RectTransform::ParentInfo(Vec2& size, Vec2& piv) {
    Node* p = node().parent();
    RectTransform* prt = p ? RectOf(p) : nullptr;
    // With a zero parent size the anchor terms vanish, so an element under a node without a rect
    // is simply sizeDelta large.
    if (!prt || IsRootCanvas()) {
        size = {};
        piv = {};
        return;
    }
    size = prt->size();
    piv = prt->IsRootCanvas() ? Vec2{0.5f, 0.5f} : prt->pivot;
}

// The anchors claim a share of the parent and sizeDelta adds to it: in an 800 wide parent, anchors
// 0.25 to 0.75 with sizeDelta 20 give 400 + 20 = 420.
Vec2 RectTransform::SizeFor(Vec2 parentSize) {
    if (IsRootCanvas()) return canvas_->CanvasSize();
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 RectTransform::size() {
    Vec2 ps, pp;
    ParentInfo(ps, pp);
    return SizeFor(ps);
}

Rect RectTransform::rect() {
    Vec2 s = size();
    Vec2 pv = IsRootCanvas() ? Vec2{0.5f, 0.5f} : pivot;
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

// The point, in the parent's local space, that anchored positions are measured from: the pivot's
// fraction of the way between the anchors. For an 800 wide parent with pivot 0.5, anchors 0 to 1
// and own pivot 0.25 give -400 + 800 * 0.25 = -200.
Vec2 RectTransform::AnchorReference(Vec2 ps, Vec2 pp) const {
    Vec2 minPt{-pp.x * ps.x, -pp.y * ps.y};
    return {minPt.x + ps.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            minPt.y + ps.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

void RectTransform::SyncWithParent(Vec2 ps, Vec2 pp) {
    Node& n = node();
    if (IsRootCanvas()) {
        const World& w = n.world();
        // A root canvas is driven by the screen, so other values written to its pivot, x, y, scale
        // or rotation last only until the next sync. Centring it with pivot 0.5 makes the scaled
        // rect cover the screen exactly.
        float s = canvas_->ScaleFactor();
        pivot = {0.5f, 0.5f};
        n.localPosition = {w.screenWidth() * 0.5f, w.screenHeight() * 0.5f, n.localPosition.z};
        n.localScale = {s, s, 1};
        n.localRotation = 0;
        return;
    }
    Vec2 ref = AnchorReference(ps, pp);
    if (!synced_) {
        n.localPosition.x = ref.x + pendingAnchored_.x;
        n.localPosition.y = ref.y + pendingAnchored_.y;
        synced_ = true;
    } else if (refParent_ == n.parent()) {
        // Shifting by the change in reference, not recomputing the position, preserves what other
        // code wrote to localPosition. If a centred parent grows from 800 to 1000 wide, a
        // left-anchored child's reference goes from -400 to -500 and the child moves by -100.
        n.localPosition.x += ref.x - cachedRef_.x;
        n.localPosition.y += ref.y - cachedRef_.y;
    }
    // A new parent keeps the node where the reparenting put it.
    cachedRef_ = ref;
    refParent_ = n.parent();
}

void RectTransform::Sync() {
    Vec2 ps, pp;
    ParentInfo(ps, pp);
    SyncWithParent(ps, pp);
}

Vec2 RectTransform::anchoredPosition() {
    Sync();
    return {node().localPosition.x - cachedRef_.x, node().localPosition.y - cachedRef_.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Sync();
    node().localPosition.x = cachedRef_.x + p.x;
    node().localPosition.y = cachedRef_.y + p.y;
}

Vec2 RectTransform::offsetMin() {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta.x * (1 - pivot.x), a.y + sizeDelta.y * (1 - pivot.y)};
}

// Inverse of offsetMin() and offsetMax(). Insets of 10 on both sides, omin 10 and omax -10, give
// sizeDelta -20 and, with pivot 0.5, anchored position 10 - 10 = 0.
void RectTransform::SetOffsets(Vec2 omin, Vec2 omax) {
    sizeDelta = omax - omin;
    SetAnchoredPosition({omin.x + sizeDelta.x * pivot.x, omin.y + sizeDelta.y * pivot.y});
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({0, 0}, {0, 0});
}

void RectTransform::SetSize(Vec2 s) {
    SetSizeWithCurrentAnchors(RectAxis::Horizontal, s.x);
    SetSizeWithCurrentAnchors(RectAxis::Vertical, s.y);
}

// Solves SizeFor() for sizeDelta: 500 wide in an 800 wide parent with anchors 0 to 1 stores -300.
// The pivot point stays put, so the rect grows or shrinks around it.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float s) {
    Vec2 ps, pp;
    ParentInfo(ps, pp);
    if (axis == RectAxis::Horizontal)
        sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::PlaceInParent(Vec2 topLeft, Vec2 s) {
    Vec2 ps, pp;
    ParentInfo(ps, pp);
    PlaceInParent(topLeft, s, ps, pp);
}

// Takes the parent's size and pivot from the caller, and replaces the anchors with the upper-left
// corner. topLeft.y counts downwards while local y points up, hence the subtraction. In an 800 x
// 600 centred parent, topLeft (10, 20) and size (100, 40) with pivot 0.5 put the node at (-340,
// 260).
void RectTransform::PlaceInParent(Vec2 topLeft, Vec2 s, Vec2 ps, Vec2 pp) {
    anchorMin = anchorMax = {0, 1};
    sizeDelta = s;
    Vec2 ref = AnchorReference(ps, pp);
    // Parent's upper-left corner, in its local space.
    Vec2 corner{-pp.x * ps.x, (1 - pp.y) * ps.y};
    Node& n = node();
    n.localPosition.x = corner.x + topLeft.x + pivot.x * s.x;
    n.localPosition.y = corner.y - topLeft.y - (1 - pivot.y) * s.y;
    // Recording the reference as already synced stops the next Sync() from shifting the node again
    // or applying pendingAnchored_ over this placement.
    cachedRef_ = ref;
    refParent_ = n.parent();
    synced_ = true;
}

// feedbackScale is multiplied in here only, so it affects screen positions and hit tests without
// altering localScale or the layout size.
Affine2 RectTransform::UiLocalMatrix() const {
    const Node& n = node();
    Vec3 s = n.localScale;
    if (n.localRotation == 0)  // the usual case, without the trigonometry
        return {
            s.x * feedbackScale, 0, 0, s.y * feedbackScale, n.localPosition.x, n.localPosition.y,
            n.localPosition.z};
    return Affine2::FromTRS(n.localPosition, n.localRotation,
                            {s.x * feedbackScale, s.y * feedbackScale, s.z});
}

// Walks to the very top so the outermost canvas wins, whereas canvas() stops at the nearest one.
Canvas* RectTransform::rootCanvas() {
    Canvas* found = nullptr;
    for (const Node* n = &node(); n; n = n->parent())
        if (RectTransform* rt = RectOf(n); rt && rt->canvas_) found = rt->canvas_;
    return found;
}

Canvas* RectTransform::canvas() {
    for (const Node* n = &node(); n; n = n->parent())
        if (RectTransform* rt = RectOf(n); rt && rt->canvas_) return rt->canvas_;
    return nullptr;
}

Affine2 RectTransform::LocalToScreenMatrix() {
    Sync();
    Affine2 m = UiLocalMatrix();
    if (IsRootCanvas()) return m;
    // Stops after a root canvas, whose local position is already in screen pixels. Without one,
    // the topmost node's own transform is left out. Each parent rect is synced before its matrix
    // is read, since its position may be out of date.
    for (Node* p = node().parent(); p && p->parent(); p = p->parent()) {
        if (RectTransform* prt = RectOf(p)) {
            prt->Sync();
            m = prt->UiLocalMatrix() * m;
            if (prt->IsRootCanvas()) return m;
        } else {
            m = p->LocalMatrix() * m;
        }
    }
    return m;
}

// Corner order is lower left, upper left, upper right, lower right, before any rotation.
void RectTransform::GetScreenCorners(Vec2 out[4]) {
    Affine2 m = LocalToScreenMatrix();
    Rect r = rect();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.y});
}

namespace {
Rect Bounds(const Vec2 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect RectTransform::ScreenRect() {
    Vec2 c[4];
    GetScreenCorners(c);
    return Bounds(c);
}

Vec2 RectTransform::ScreenCenter() {
    Rect r = rect();
    return LocalToScreenMatrix().Apply(r.center());
}

Rect RectTransform::CanvasRect() {
    Vec2 c[4];
    GetScreenCorners(c);
    Canvas* root = rootCanvas();
    // Without a canvas the corners stay in screen pixels.
    if (root)
        for (auto& p : c) p = root->ScreenToCanvasPoint(p);
    return Bounds(c);
}

bool RectTransform::ScreenToLocalPoint(Vec2 screen, Vec2& local) {
    if (!rootCanvas()) return false;
    Affine2 m = LocalToScreenMatrix();
    // An element scaled to nothing on either axis has no inverse matrix, so it reports failure and
    // leaves local untouched.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) {
    return LocalToScreenMatrix().Apply(local);
}

bool RectTransform::WorldToLocalPoint(Vec3 world, Vec2& local) {
    Camera* cam = Camera::Main(node().world());
    if (!cam) return false;
    return ScreenToLocalPoint(cam->WorldToScreenPoint(world), local);
}

bool RectTransform::LocalToWorldPoint(Vec2 local, Vec3& world) {
    Camera* cam = Camera::Main(node().world());
    if (!cam || !rootCanvas()) return false;
    world = cam->ScreenToWorldPoint(LocalToScreenPoint(local));
    return true;
}

// Tests in local space, so a rotated element is hit by its true shape and not by its ScreenRect()
// bounding box.
bool RectTransform::ContainsScreenPoint(Vec2 screen) {
    Vec2 l;
    return ScreenToLocalPoint(screen, l) && rect().Contains(l);
}

// The first component of each kind keeps the slot; later ones are ignored while it is taken.
void RectTransform::Register(UiBehaviour* b) {
    if (auto* g = dynamic_cast<Graphic*>(b); g && !graphic_) graphic_ = g;
    if (auto* g = dynamic_cast<CanvasGroup*>(b); g && !group_) group_ = g;
    if (auto* m = dynamic_cast<Mask*>(b); m && !mask_) mask_ = m;
    if (auto* c = dynamic_cast<Canvas*>(b); c && !canvas_) canvas_ = c;
    if (auto* e = dynamic_cast<LayoutElement*>(b); e && !layoutElement_) layoutElement_ = e;
    if (auto* g = dynamic_cast<LayoutGroup*>(b); g && !layoutGroup_) layoutGroup_ = g;
}

void RectTransform::Unregister(UiBehaviour* b) {
    // A failed cast gives null, which can match only an empty slot, so removing an unrelated
    // component leaves filled slots alone.
    if (static_cast<void*>(graphic_) == dynamic_cast<Graphic*>(b)) graphic_ = nullptr;
    if (static_cast<void*>(group_) == dynamic_cast<CanvasGroup*>(b)) group_ = nullptr;
    if (static_cast<void*>(mask_) == dynamic_cast<Mask*>(b)) mask_ = nullptr;
    if (static_cast<void*>(canvas_) == dynamic_cast<Canvas*>(b)) canvas_ = nullptr;
    if (static_cast<void*>(layoutElement_) == dynamic_cast<LayoutElement*>(b))
        layoutElement_ = nullptr;
    if (static_cast<void*>(layoutGroup_) == dynamic_cast<LayoutGroup*>(b)) layoutGroup_ = nullptr;
}

}  // namespace eng
