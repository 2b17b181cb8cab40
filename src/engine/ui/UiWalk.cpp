/*
 * Flattens the canvas trees into one list of elements in draw order, for drawing or for hit
 * testing. WalkUi starts a Walker at each active root canvas; Visit goes down depth first, handing
 * transform, size, group state and clip to the children in a Ctx. Elements collect in buckets, one
 * per root canvas and one per nested canvas that overrides sorting. The buckets are then sorted
 * and joined, so sorting moves whole canvases and keeps the tree order inside each.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// Passed down by value: what a node changes reaches its descendants but not its siblings.
struct Ctx {
    Affine2 m;
    Vec2 size, pivot;
    GroupState group;
    Rect clip;
    bool clipped = false;
};

struct Bucket {
    int sortingOrder = 0;
    std::vector<int> treeKey;
    std::vector<UiElement> items;
};

// Sibling indices from the top down, without the parentless root: child 1 of the root's child 2
// gives {2, 1}. Compared lexicographically, such keys follow tree order, with a parent before its
// descendants.
std::vector<int> TreeKey(const Node* n) {
    std::vector<int> key;
    for (; n && n->parent(); n = n->parent()) key.push_back(n->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

// Rects that do not meet give a zero size, not a negative one: x ranges 0..10 and 20..30 give x
// 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walker {
    UiWalkMode mode;
    const Vec2* point;
    std::vector<Bucket>& buckets;  // reused between walks: no allocation once warm
    // Buckets in use in this walk; those beyond it may hold elements of an earlier one.
    size_t used = 0;

    // Returns an index because a nested canvas may grow the vector in mid-walk, which would
    // invalidate a reference.
    size_t NewBucket(int sortingOrder, const Node* n) {
        if (used == buckets.size()) buckets.emplace_back();
        Bucket& b = buckets[used];
        b.sortingOrder = sortingOrder;
        b.treeKey = TreeKey(n);
        b.items.clear();
        return used++;
    }

    // Adds the node's own graphic before visiting its children, so children come out on top.
    // bucketRoot marks the canvas node its bucket was opened for.
    void Visit(Node* n, const Ctx& parent, size_t bucket, bool bucketRoot) {
        if (!n->activeSelf() || n->IsDestroyed()) return;
        Ctx c = parent;
        RectTransform* rt = RectOf(n);
        // A node without a RectTransform passes on its matrix, group and clip, but offers its
        // children an empty parent rect.
        if (!rt) {
            c.m = parent.m * n->LocalMatrix();
            c.size = {};
            c.pivot = {};
        } else {
            Canvas* cv = rt->canvasHere();
            if (cv && !cv->enabled()) return;
            // Visits the same node again with the same parent context, so it keeps its inherited
            // transform, clip and group and changes only its bucket. Passing true for bucketRoot
            // stops this from repeating endlessly.
            if (cv && !bucketRoot && cv->overrideSorting) {
                size_t nb = NewBucket(cv->sortingOrder, n);
                Visit(n, parent, nb, true);
                return;
            }
            rt->SyncWithParent(parent.size, parent.pivot);
            bool root = rt->IsRootCanvas();
            c.m = parent.m * rt->UiLocalMatrix();
            c.size = rt->SizeFor(parent.size);
            c.pivot = root ? Vec2{0.5f, 0.5f} : rt->pivot;
            // Nested groups combine: alpha 0.5 inside 0.5 gives 0.25, and one group switching a
            // flag off does so for everything below, unless a lower group ignores its parents.
            if (CanvasGroup* g = rt->group(); g && g->enabled()) {
                if (g->ignoreParentGroups) c.group = {};
                c.group.alpha *= g->alpha;
                c.group.interactable = c.group.interactable && g->interactable;
                c.group.blocksRaycasts = c.group.blocksRaycasts && g->blocksRaycasts;
            }
            Graphic* gr = rt->graphic();
            Mask* mask = rt->mask();
            bool masking = mask && mask->enabled();
            // The local origin is the pivot: size 100 x 40 with pivot (0.5, 0) spans x -50..50 and
            // y 0..40.
            Rect r{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y, c.size.x, c.size.y};
            Vec2 corners[4] = {c.m.Apply({r.x, r.y}), c.m.Apply({r.x, r.yMax()}),
                               c.m.Apply({r.xMax(), r.yMax()}), c.m.Apply({r.xMax(), r.y})};
            bool emit = gr && gr->enabled() && !gr->IsDestroyed();
            if (emit && mode == UiWalkMode::Raycast)
                emit = gr->raycastTarget && c.group.blocksRaycasts;
            // Only drawing skips zero alpha; a fully transparent graphic can still be hit.
            if (emit && mode == UiWalkMode::Draw) emit = c.group.alpha > 0;
            if (emit && point)
                emit = (!c.clipped || c.clip.Contains(*point)) && QuadContains(corners, *point);
            if (emit) {
                UiElement e;
                e.graphic = gr;
                e.rt = rt;
                e.toScreen = c.m;
                std::copy(corners, corners + 4, e.corners);
                e.clip = c.clip;
                e.clipped = c.clipped;
                e.drawn = !(masking && !mask->showMaskGraphic);
                e.alpha = c.group.alpha;
                e.interactable = c.group.interactable;
                e.sortingOrder = buckets[bucket].sortingOrder;
                buckets[bucket].items.push_back(e);
            }
            // Applied after the node's own graphic was added, so a mask clips its descendants but
            // not itself. The clip is the quad's bounding box, so a rotated mask clips to the
            // upright box around it.
            if (masking) {
                Rect box = QuadBounds(corners);
                c.clip = c.clipped ? Intersect(c.clip, box) : box;
                c.clipped = true;
                if (c.clip.w <= 0 || c.clip.h <= 0) return;     // nothing below can show
                if (point && !c.clip.Contains(*point)) return;  // nor be hit
            }
        }
        for (size_t i = 0; i < n->childCount(); ++i) Visit(n->GetChild(i), c, bucket, false);
    }
};

}  // namespace

bool QuadContains(const Vec2 c[4], Vec2 p) {
    // Inside when p is on the same side of all four edges (either winding). A quad without
    // area (a zero-sized rect) holds nothing.
    Vec2 d1 = c[2] - c[0], d2 = c[3] - c[1];
    // The cross product of the diagonals is twice the area, up to sign: a 10 x 4 rect gives -80.
    if (std::fabs(d1.x * d2.y - d1.y * d2.x) < 1e-6f) return false;
    int pos = 0, neg = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // Within the tolerance a point counts for neither side, so points on an edge are inside.
        if (cross > 1e-4f)
            ++pos;
        else if (cross < -1e-4f)
            ++neg;
    }
    return pos == 0 || neg == 0;
}

Rect QuadBounds(const Vec2 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void WalkUi(World& world, UiWalkMode mode, std::vector<UiElement>& out, const Vec2* point) {
    out.clear();
    auto* ui = world.FindSystem<UiSystem>();
    if (!ui) return;
    // Kept between calls for its capacity and shared by all walks on this thread, so one walk must
    // not start inside another.
    thread_local std::vector<Bucket> scratch;
    Walker w{mode, point, scratch};
    for (Canvas* cv : ui->canvases()) {
        // Nested canvases are reached through their root; starting from them too would list their
        // graphics twice.
        if (!cv || cv->IsDestroyed() || !cv->isActiveAndEnabled() || !cv->isRootCanvas()) continue;
        // The root canvas places itself on the screen; its parents do not move it.
        size_t b = w.NewBucket(cv->sortingOrder, &cv->node());
        w.Visit(&cv->node(), Ctx{}, b, true);
    }
    if (w.used == 1) {
        out.swap(scratch[0].items);  // both buffers keep their capacity
        return;
    }
    std::vector<Bucket*> order;
    for (size_t i = 0; i < w.used; ++i) order.push_back(&scratch[i]);
    // At equal sortingOrder a nested canvas follows its root's whole bucket, {0, 2} after {0}, so
    // it lies above the root's own graphics, even those later in the tree. A lower sortingOrder
    // puts it beneath them.
    std::stable_sort(order.begin(), order.end(), [](const Bucket* a, const Bucket* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->treeKey < b->treeKey;
    });
    size_t total = 0;
    for (auto* b : order) total += b->items.size();
    out.reserve(total);
    for (auto* b : order) out.insert(out.end(), b->items.begin(), b->items.end());
}

}  // namespace eng
