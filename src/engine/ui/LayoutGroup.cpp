/*
 * Arranges child rects in rows, columns and grids, and sizes elements to their content.
 * RebuildIfChanged compares a hash of the layout's inputs with the stored one. When they differ,
 * Rebuild caches the group's size and pivot, gathers the children and hands them to the subclass's
 * Arrange, which positions them through Place. Place reads that cached size and pivot, so Arrange
 * must be reached through Rebuild. PreferredSizeOf lets nested groups, texts and LayoutElement
 * overrides report the size they want, for rows, columns and ContentSizeFitter to use. Groups and
 * fitters register with UiSystem when enabled.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// Running hash over raw bytes: each byte is XORed in and then multiplied, so the order of the Add
// calls matters. Floats go in by their bit pattern, without any tolerance.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Add(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void Add(float f) { Add(&f, sizeof f); }
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    // Hashes the address itself, not what it points to.
    void Add(const void* ptr) { Add(&ptr, sizeof ptr); }
    void Add(int i) { Add(&i, sizeof i); }
};

// A disabled LayoutElement counts as absent, so its overrides and its ignoreLayout stop applying.
LayoutElement* ElementOf(RectTransform* rt) {
    LayoutElement* le = rt ? rt->layoutElement() : nullptr;
    return le && le->enabled() ? le : nullptr;
}

// Zero counts as set: Pick(0, 50) is 0, while Pick(-1, 50) is 50.
float Pick(float v, float fallback) {
    return v >= 0 ? v : fallback;
}

// A plain number sets all four sides at once; otherwise the sides are read one by one. Without a
// "padding" key the current padding stays.
void ReadPadding(const nlohmann::json& f, Padding& p) {
    if (!f.is_object()) return;
    auto it = f.find("padding");
    if (it == f.end()) return;
    if (it->is_number()) {
        p.left = p.right = p.top = p.bottom = it->get<float>();
        return;
    }
    uijson::Read(*it, "left", p.left);
    uijson::Read(*it, "right", p.right);
    uijson::Read(*it, "top", p.top);
    uijson::Read(*it, "bottom", p.bottom);
}

// The index found here is cast straight to TextAnchor, so the order has to follow that enum.
const std::initializer_list<const char*> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

// Starts from the current size, lets an enabled group or else an enabled text replace both axes,
// then applies the LayoutElement axis by axis. A text measuring 80x20 with preferredWidth 120 and
// no preferredHeight gives 120x20. For a row or column this can recurse through its children. rt
// must not be null.
Vec2 PreferredSizeOf(RectTransform* rt) {
    Vec2 cur = rt->size();
    Vec2 pref = cur;
    if (LayoutGroup* g = rt->layoutGroup(); g && g->enabled())
        pref = g->PreferredSize();
    else if (auto* t = dynamic_cast<Text*>(rt->graphic()); t && t->enabled())
        pref = {t->preferredWidth(), t->preferredHeight()};
    if (LayoutElement* le = ElementOf(rt)) {
        pref.x = Pick(le->preferredWidth, pref.x);
        pref.y = Pick(le->preferredHeight, pref.y);
    }
    return pref;
}

void LayoutElement::Load(const nlohmann::json& f) {
    uijson::Read(f, "ignoreLayout", ignoreLayout);
    uijson::Read(f, "minWidth", minWidth);
    uijson::Read(f, "minHeight", minHeight);
    uijson::Read(f, "preferredWidth", preferredWidth);
    uijson::Read(f, "preferredHeight", preferredHeight);
    uijson::Read(f, "flexibleWidth", flexibleWidth);
    uijson::Read(f, "flexibleHeight", flexibleHeight);
}

void LayoutGroup::Load(const nlohmann::json& f) {
    ReadPadding(f, padding);
    childAlignment = static_cast<TextAnchor>(
        uijson::ReadEnum(f, "childAlignment", static_cast<int>(childAlignment), kAnchors));
}

void LayoutGroup::OnEnable() {
    // Signature() never yields 0, so the next check after enabling rebuilds even if nothing
    // changed meanwhile.
    SetDirty();
    world().System<UiSystem>().AddLayoutGroup(this);
}

void LayoutGroup::OnDisable() {
    // Unlike OnEnable, this accepts that there is no UiSystem; then there is nothing to leave.
    if (auto* ui = world().FindSystem<UiSystem>()) ui->RemoveLayoutGroup(this);
}

// Keeps the node's child order, which decides the order in which Arrange places them.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() {
    std::vector<RectTransform*> out;
    Node& n = node();
    out.reserve(n.childCount());
    for (size_t i = 0; i < n.childCount(); ++i) {
        Node* c = n.GetChild(i);
        if (!c->activeSelf() || c->IsDestroyed()) continue;
        RectTransform* rt = RectOf(c);
        if (!rt) continue;
        if (LayoutElement* le = ElementOf(rt); le && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Hashes what a rebuild depends on. A child's position and anchors are not included, so moving a
// child by hand does not cause a rebuild. A new subclass setting has to go into SettingsHash, or
// changing it will go unnoticed.
uint64_t LayoutGroup::Signature() {
    Hasher h;
    h.Add(rectTransform().size());
    h.Add(padding.left);
    h.Add(padding.right);
    h.Add(padding.top);
    h.Add(padding.bottom);
    h.Add(static_cast<int>(childAlignment));
    uint64_t s = SettingsHash();
    h.Add(&s, sizeof s);
    for (RectTransform* rt : LayoutChildren()) {
        // The address makes adding, removing or reordering children change the hash, even when
        // their sizes are equal.
        h.Add(static_cast<const void*>(rt));
        h.Add(rt->sizeDelta);
        h.Add(rt->pivot);
        if (LayoutElement* le = ElementOf(rt)) {
            float v[6] = {le->minWidth,        le->minHeight,     le->preferredWidth,
                          le->preferredHeight, le->flexibleWidth, le->flexibleHeight};
            h.Add(v, sizeof v);
        }
    }
    return h.h | 1;  // never 0, which means "dirty"
}

bool LayoutGroup::RebuildIfChanged() {
    uint64_t s = Signature();
    if (s == signature_) return false;
    // Place writes each child's sizeDelta, which is hashed. Storing the earlier s could therefore
    // make the next call rebuild again with nothing new.
    Rebuild();
    signature_ = Signature();  // the rebuild may have moved what it depends on
    return true;
}

// Sets size_ and pivot_ before Arrange because Place passes them on for each child, which spares
// every child its own walk up the parents. It leaves signature_ alone, so after a direct call the
// next RebuildIfChanged may still run once more.
void LayoutGroup::Rebuild() {
    RectTransform& rt = rectTransform();
    Vec2 ps, pp;
    rt.ParentInfo(ps, pp);
    size_ = rt.SizeFor(ps);
    pivot_ = rt.IsRootCanvas() ? Vec2{0.5f, 0.5f} : rt.pivot;
    Arrange(LayoutChildren(), size_);
}

// topLeft is measured from the group's upper-left corner, with y running down.
void LayoutGroup::Place(RectTransform* child, Vec2 topLeft, Vec2 size) {
    child->PlaceInParent(topLeft, size, size_, pivot_);
}

void ContentSizeFitter::Load(const nlohmann::json& f) {
    std::initializer_list<const char*> modes = {"Unconstrained", "MinSize", "PreferredSize"};
    horizontalFit = static_cast<FitMode>(
        uijson::ReadEnum(f, "horizontalFit", static_cast<int>(horizontalFit), modes));
    verticalFit = static_cast<FitMode>(
        uijson::ReadEnum(f, "verticalFit", static_cast<int>(verticalFit), modes));
}

void ContentSizeFitter::OnEnable() {
    world().System<UiSystem>().AddFitter(this);
}

void ContentSizeFitter::OnDisable() {
    if (auto* ui = world().FindSystem<UiSystem>()) ui->RemoveFitter(this);
}

// Each axis is fitted on its own by adjusting sizeDelta, so the anchors stay as they are.
bool ContentSizeFitter::Fit() {
    RectTransform& rt = rectTransform();
    Vec2 before = rt.size();
    Vec2 want = before;
    bool fitX = horizontalFit != FitMode::Unconstrained,
         fitY = verticalFit != FitMode::Unconstrained;
    if (!fitX && !fitY) return false;
    // A text's height depends on its width: fix the width first.
    if (fitX) {
        Vec2 pref = PreferredSizeOf(&rt);
        LayoutElement* le = ElementOf(&rt);
        // MinSize gives 0 when there is no enabled LayoutElement or its minimum is unset.
        want.x =
            horizontalFit == FitMode::MinSize ? (le ? std::max(0.0f, le->minWidth) : 0) : pref.x;
        rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, want.x);
    }
    if (fitY) {
        // Asks again rather than reusing the first answer, which was measured at the old width.
        Vec2 pref = PreferredSizeOf(&rt);
        LayoutElement* le = ElementOf(&rt);
        want.y =
            verticalFit == FitMode::MinSize ? (le ? std::max(0.0f, le->minHeight) : 0) : pref.y;
        rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, want.y);
    }
    return rt.size() != before;
}

// ---- rows and columns

void HorizontalOrVerticalLayoutGroup::Load(const nlohmann::json& f) {
    LayoutGroup::Load(f);
    uijson::Read(f, "spacing", spacing);
    uijson::Read(f, "childControlWidth", childControlWidth);
    uijson::Read(f, "childControlHeight", childControlHeight);
    uijson::Read(f, "childForceExpandWidth", childForceExpandWidth);
    uijson::Read(f, "childForceExpandHeight", childForceExpandHeight);
    uijson::Read(f, "reverseArrangement", reverseArrangement);
}

uint64_t HorizontalOrVerticalLayoutGroup::SettingsHash() const {
    Hasher h;
    h.Add(spacing);
    // One bit per flag, so two different combinations cannot give the same number.
    int flags = childControlWidth | childControlHeight << 1 | childForceExpandWidth << 2 |
                childForceExpandHeight << 3 | reverseArrangement << 4 | vertical_ << 5;
    h.Add(flags);
    return h.h;
}

// Adds sizes along the main axis and takes the largest across it. An axis the group does not
// control counts the child's current size. Three children 50 wide in a row with spacing 10 and
// side paddings of 5 want 150 + 20 + 10 = 180.
Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    auto kids = LayoutChildren();
    int ax = vertical_ ? 1 : 0;
    bool ctrl[2] = {childControlWidth, childControlHeight};
    float main = 0, cross = 0;
    for (RectTransform* rt : kids) {
        Vec2 cur = rt->size();
        Vec2 pref = (ctrl[0] || ctrl[1]) ? PreferredSizeOf(rt) : cur;
        float p[2] = {ctrl[0] ? pref.x : cur.x, ctrl[1] ? pref.y : cur.y};
        main += p[ax];
        cross = std::max(cross, p[1 - ax]);
    }
    // size() is unsigned, so an empty list would wrap around at size() - 1. With no children only
    // the padding is left.
    if (!kids.empty()) main += spacing * (kids.size() - 1);
    float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical_ ? Vec2{cross + padCross, main + padMain}
                     : Vec2{main + padMain, cross + padCross};
}

// Works in two passes: the first collects each child's minimum, preferred and flexible sizes with
// their totals, the second hands out slots along the main axis and places the children. In the
// two-element arrays index 0 is x and 1 is y; ax is the main axis.
void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& kidsIn,
                                              Vec2 size) {
    std::vector<RectTransform*> kids = kidsIn;
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    size_t n = kids.size();
    if (n == 0) return;
    int ax = vertical_ ? 1 : 0;
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Top-down coordinates: x right, y down, from the upper-left corner.
    float padStart[2] = {padding.left, padding.top};
    float avail[2] = {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Vec2 af = AnchorFraction(childAlignment);
    // The vertical fraction is flipped because y runs down here.
    float align[2] = {af.x, 1 - af.y};

    struct Item {
        float min[2], pref[2], flex[2], cur[2];
    };
    std::vector<Item> items(n);
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    for (size_t i = 0; i < n; ++i) {
        RectTransform* rt = kids[i];
        Vec2 cur = rt->SizeFor(size);
        Vec2 pref = (control[0] || control[1]) ? PreferredSizeOf(rt) : cur;
        LayoutElement* le = ElementOf(rt);
        Item& it = items[i];
        float curA[2] = {cur.x, cur.y}, prefA[2] = {pref.x, pref.y};
        float leMin[2] = {le ? le->minWidth : -1, le ? le->minHeight : -1};
        float leFlex[2] = {le ? le->flexibleWidth : -1, le ? le->flexibleHeight : -1};
        // On an uncontrolled axis minimum and preferred are both the current size, so the slot
        // cannot shrink. A controlled minimum is capped at the preferred size, which keeps
        // totalMin from exceeding totalPref.
        for (int a = 0; a < 2; ++a) {
            it.cur[a] = curA[a];
            it.pref[a] = control[a] ? prefA[a] : curA[a];
            it.min[a] = control[a] ? std::min(Pick(leMin[a], 0), it.pref[a]) : curA[a];
            // An explicit flexible size of 0 opts a child out of forced expansion; only an unset
            // one falls back to it.
            it.flex[a] = Pick(leFlex[a], expand[a] ? 1.0f : 0.0f);
        }
        totalMin += it.min[ax];
        totalPref += it.pref[ax];
        totalFlex += it.flex[ax];
    }
    float gaps = spacing * (n - 1);
    // Space left once every child has its preferred size; negative when they do not fit.
    float extra = avail[ax] - totalPref - gaps;
    float shrink = 1;
    if (extra < 0) {
        float range = totalPref - totalMin;
        // How far the slots stay from minimum (0) towards preferred (1). With 200 available, no
        // gaps and two children of minimum 50 and preferred 150, this is (200 - 100) / 200 = 0.5,
        // so each gets 100. When nothing can shrink, range is 0 and must not be divided by.
        shrink = range > 0 ? Clamp01((avail[ax] - gaps - totalMin) / range) : 0;
    }
    float pos = padStart[ax];
    // Alignment moves the whole run only when no flexible child takes up the spare space.
    if (extra > 0 && totalFlex <= 0) pos += extra * align[ax];
    for (size_t i = 0; i < n; ++i) {
        Item& it = items[i];
        // Spare space is shared by flexible weight: 60 spare with weights 1 and 2 adds 20 and 40.
        float slot = extra >= 0
                         ? it.pref[ax] + (totalFlex > 0 ? extra * it.flex[ax] / totalFlex : 0)
                         : Lerp(it.min[ax], it.pref[ax], shrink);
        // An uncontrolled child keeps its size and is aligned inside its slot, so forced expansion
        // spreads such children apart instead of stretching them.
        float mainSize = control[ax] ? slot : it.cur[ax];
        float mainPos = pos + (slot - mainSize) * align[ax];
        int cx = 1 - ax;
        float crossSize = it.cur[cx];
        // Across the main axis a flexible child fills the available space. Others get their
        // preferred size, cut to what is available but never below their minimum.
        if (control[cx])
            crossSize = it.flex[cx] > 0 ? avail[cx]
                                        : std::max(it.min[cx], std::min(avail[cx], it.pref[cx]));
        float crossPos = padStart[cx] + (avail[cx] - crossSize) * align[cx];
        Vec2 tl = vertical_ ? Vec2{crossPos, mainPos} : Vec2{mainPos, crossPos};
        Vec2 sz = vertical_ ? Vec2{crossSize, mainSize} : Vec2{mainSize, crossSize};
        Place(kids[i], tl, sz);
        // Advances by the slot, not by mainSize, or the space around an uncontrolled child would
        // be lost.
        pos += slot + spacing;
    }
}

// ---- grids

void GridLayoutGroup::Load(const nlohmann::json& f) {
    LayoutGroup::Load(f);
    uijson::Read(f, "cellSize", cellSize);
    uijson::Read(f, "spacing", spacing);
    startCorner = static_cast<Corner>(
        uijson::ReadEnum(f, "startCorner", static_cast<int>(startCorner),
                         {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}));
    startAxis = static_cast<Axis>(
        uijson::ReadEnum(f, "startAxis", static_cast<int>(startAxis), {"Horizontal", "Vertical"}));
    constraint = static_cast<Constraint>(
        uijson::ReadEnum(f, "constraint", static_cast<int>(constraint),
                         {"Flexible", "FixedColumnCount", "FixedRowCount"}));
    uijson::Read(f, "constraintCount", constraintCount);
}

uint64_t GridLayoutGroup::SettingsHash() const {
    Hasher h;
    h.Add(cellSize);
    h.Add(spacing);
    // startCorner takes the low two bits, startAxis the third and constraint those above, so they
    // do not overlap.
    h.Add(static_cast<int>(startCorner) | static_cast<int>(startAxis) << 2 |
          static_cast<int>(constraint) << 3);
    h.Add(constraintCount);
    return h.h;
}

// Fixes one count, from the constraint or from what fits along the start axis, and rounds the
// other up so that all n children have a cell. Seven children in 3 columns need (7 + 2) / 3 = 3
// rows.
void GridLayoutGroup::GridShape(int n, Vec2 size, int& cols, int& rows) const {
    // A count below 1 would lead to a division by zero.
    int k = std::max(1, constraintCount);
    float w = size.x - padding.left - padding.right, h = size.y - padding.top - padding.bottom;
    if (constraint == Constraint::FixedColumnCount) {
        cols = k;
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = k;
        cols = (n + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        float step = cellSize.x + spacing.x;
        // One spacing is added because the last cell has no gap after it: width 320 with cells of
        // 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps an exact fit from
        // being rounded down. A rect too narrow for one cell still gets one column.
        cols = step > 0 ? std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / step)))
                        : 1;
        rows = (n + cols - 1) / cols;
    } else {
        float step = cellSize.y + spacing.y;
        rows = step > 0 ? std::max(1, static_cast<int>(std::floor((h + spacing.y + 0.001f) / step)))
                        : 1;
        cols = (n + rows - 1) / rows;
    }
    // With no children the rounded-up count is 0, so an empty grid still prefers the room of at
    // least one cell.
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
}

Vec2 GridLayoutGroup::PreferredSize() {
    int n = static_cast<int>(LayoutChildren().size());
    int cols, rows;
    // For a Flexible grid the shape follows the current size, so the preferred size does too.
    GridShape(n, rectTransform().size(), cols, rows);
    return {padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& kids, Vec2 size) {
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols, rows;
    GridShape(n, size, cols, rows);
    // The cells actually used, for aligning the block.
    int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : (n + rows - 1) / rows;
    int usedRows =
        startAxis == Axis::Horizontal ? (n + usedCols - 1) / usedCols : std::min(rows, n);
    if (constraint == Constraint::FixedColumnCount) usedCols = std::min(cols, n);
    Vec2 need{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
              usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    Vec2 af = AnchorFraction(childAlignment);
    float availW = size.x - padding.left - padding.right;
    float availH = size.y - padding.top - padding.bottom;
    // Aligns the block of used cells inside the padding. If the block is larger than the space,
    // the difference is negative and the block sticks out, on both sides when centred.
    Vec2 start{padding.left + (availW - need.x) * af.x,
               padding.top + (availH - need.y) * (1 - af.y)};
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        // Horizontal fills a row before starting the next: with 3 used columns, child 4 lands at x
        // 1, y 1. Vertical fills columns first.
        if (startAxis == Axis::Horizontal) {
            x = i % usedCols;
            y = i / usedCols;
        } else {
            y = i % usedRows;
            x = i / usedRows;
        }
        // Mirroring the index within the used cells starts the filling at the opposite side, so an
        // incomplete last row lies against the right edge.
        if (right) x = usedCols - 1 - x;
        if (lower) y = usedRows - 1 - y;
        // Each child gets exactly cellSize; its own preferred size plays no part.
        Place(kids[i],
              {start.x + x * (cellSize.x + spacing.x), start.y + y * (cellSize.y + spacing.y)},
              cellSize);
    }
}

}  // namespace eng
