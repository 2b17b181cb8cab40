/*
 * Shows a long list or grid through a small pool of cards. Refresh asks the adapter for the item
 * count, sizes the scroll content for all items and marks the cards unbound; UpdateVisible then
 * works out which lines the view covers, frees cards outside them and binds free or new cards to
 * the items still without one. LateUpdate repeats that step when the content has moved. An index
 * of -1 means a card is free.
 */
#include "engine/ui/RecyclingList.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiWalk.h"

namespace eng {

void RecyclingList::Load(const nlohmann::json& f) {
    uijson::Read(f, "cellSize", cellSize);
    uijson::Read(f, "spacing", spacing);
    if (f.is_object())
        if (auto it = f.find("padding"); it != f.end() && it->is_object()) {
            uijson::Read(*it, "left", padding.left);
            uijson::Read(*it, "right", padding.right);
            uijson::Read(*it, "top", padding.top);
            uijson::Read(*it, "bottom", padding.bottom);
        }
    uijson::Read(f, "constraintCount", constraintCount);
    uijson::Read(f, "marginLines", marginLines);
}

ScrollRect* RecyclingList::scrollRect() {
    return node().GetComponent<ScrollRect>();
}

bool RecyclingList::verticalScroll() {
    ScrollRect* s = scrollRect();
    return !s || s->vertical || !s->horizontal;
}

void RecyclingList::SetAdapter(std::shared_ptr<RecyclingListAdapter> a) {
    adapter_ = std::move(a);
    Refresh();
}

int RecyclingList::boundCount() const {
    int n = 0;
    for (auto& c : cards_) n += c.index >= 0 && c.node;
    return n;
}

Node* RecyclingList::CardAt(int index) const {
    for (auto& c : cards_)
        if (c.index == index && c.node) return c.node.get();
    return nullptr;
}

Vec2 RecyclingList::ItemTopLeft(int index) {
    int k = std::max(1, constraintCount);
    int line = index / k, across = index % k;
    if (verticalScroll())
        return {padding.left + across * (cellSize.x + spacing.x),
                padding.top + line * (cellSize.y + spacing.y)};
    return {padding.left + line * (cellSize.x + spacing.x),
            padding.top + across * (cellSize.y + spacing.y)};
}

void RecyclingList::SetupContent(int count) {
    ScrollRect* s = scrollRect();
    RectTransform* c = s ? s->content.get() : nullptr;
    if (!c) return;
    int k = std::max(1, constraintCount);
    // Rounds up so a partly filled last line gets its space: 7 items at 3 per line make 9 / 3 = 3
    // lines.
    int lines = (count + k - 1) / k;
    Vec2 keep = c->anchoredPosition();
    // With this pivot, anchoredPosition.y grows from 0 as the list scrolls down and x falls from 0
    // as it scrolls right. The clamps here and in ScrollToIndex rely on these signs.
    c->pivot = {0, 1};
    if (verticalScroll()) {
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        float h =
            padding.top + padding.bottom + lines * cellSize.y + std::max(0, lines - 1) * spacing.y;
        c->sizeDelta = {0, h};
    } else {
        c->anchorMin = {0, 0};
        c->anchorMax = {0, 1};
        float w =
            padding.left + padding.right + lines * cellSize.x + std::max(0, lines - 1) * spacing.x;
        c->sizeDelta = {w, 0};
    }
    // Fewer items may leave the old position past the end.
    Vec2 size = c->size(), view = s->viewRect()->size();
    // Content of 520 in a view of 300 allows y from 0 to 220, or x from -220 to 0. Content shorter
    // than the view allows only 0.
    if (verticalScroll())
        keep.y = std::clamp(keep.y, 0.0f, std::max(0.0f, size.y - view.y));
    else
        keep.x = -std::clamp(-keep.x, 0.0f, std::max(0.0f, size.x - view.x));
    c->SetAnchoredPosition(keep);
}

void RecyclingList::Refresh() {
    count_ = adapter_ ? std::max(0, adapter_->GetItemCount()) : 0;
    SetupContent(count_);
    for (auto& c : cards_) c.index = -1;  // everything binds again
    // Stays set if UpdateVisible finds no content or adapter, so LateUpdate tries again.
    dirty_ = true;
    UpdateVisible();
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* s = scrollRect();
    RectTransform* c = s ? s->content.get() : nullptr;
    if (!c || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    Vec2 tl = ItemTopLeft(index);
    Vec2 content = c->size(), view = s->viewRect()->size();
    Vec2 p = c->anchoredPosition();
    if (verticalScroll()) {
        float start = tl.y - padding.top;
        p.y = std::clamp(start, 0.0f, std::max(0.0f, content.y - view.y));
    } else {
        float start = tl.x - padding.left;
        p.x = -std::clamp(start, 0.0f, std::max(0.0f, content.x - view.x));
    }
    // Leftover glide velocity would carry the content away from the item in a later LateUpdate.
    s->StopMovement();
    c->SetAnchoredPosition(p);
    UpdateVisible();
}

void RecyclingList::LateUpdate() {
    ScrollRect* s = scrollRect();
    RectTransform* c = s ? s->content.get() : nullptr;
    if (!c) return;
    Vec2 p = c->anchoredPosition();
    if (dirty_ || p != lastContentPos_) UpdateVisible();
}

void RecyclingList::UpdateVisible() {
    ScrollRect* s = scrollRect();
    RectTransform* c = s ? s->content.get() : nullptr;
    if (!c || !adapter_) return;
    dirty_ = false;
    lastContentPos_ = c->anchoredPosition();
    // The view's rect in the content's space, measured from the content's upper-left corner.
    RectTransform* view = s->viewRect();
    Affine2 m = c->LocalToScreenMatrix().Inverse() * view->LocalToScreenMatrix();
    Rect vr = view->rect();
    Vec2 q[4] = {m.Apply({vr.x, vr.y}), m.Apply({vr.x, vr.yMax()}), m.Apply({vr.xMax(), vr.yMax()}),
                 m.Apply({vr.xMax(), vr.y})};
    Rect b = QuadBounds(q);
    Rect cr = c->rect();
    int k = std::max(1, constraintCount);
    int lines = (count_ + k - 1) / k;
    bool vert = verticalScroll();
    float from = vert ? cr.yMax() - b.yMax() : b.x - cr.x;
    float to = vert ? cr.yMax() - b.y : b.xMax() - cr.x;
    float pad = vert ? padding.top : padding.left;
    float step = vert ? cellSize.y + spacing.y : cellSize.x + spacing.x;
    int first = 0, last = -1;
    if (count_ > 0 && step > 0) {
        int l0 = static_cast<int>(std::floor((from - pad) / step)) - marginLines;
        // A row that only touches the view's edge is not in view.
        int l1 = static_cast<int>(std::floor((to - pad - 0.01f) / step)) + marginLines;
        // Overstretched content can give lines outside the list; clamping keeps at least one line
        // bound.
        l0 = std::clamp(l0, 0, lines - 1);
        l1 = std::clamp(l1, 0, lines - 1);
        first = l0 * k;
        last = std::min(count_ - 1, (l1 + 1) * k - 1);
    }
    first_ = first;
    last_ = last;
    // Cards out of range (or gone) are free to take.
    cards_.erase(
        std::remove_if(cards_.begin(), cards_.end(), [](const Card& cd) { return !cd.node; }),
        cards_.end());
    // Marks the items in range that already have a card, so these keep it without a new BindCard
    // call.
    std::vector<char> have(last >= first ? last - first + 1 : 0, 0);
    for (auto& cd : cards_) {
        if (cd.index < first || cd.index > last)
            cd.index = -1;
        else
            have[cd.index - first] = 1;
    }
    // Moves only forward, since the slots behind it are in use, so finding free cards takes one
    // pass over the pool in total.
    size_t freeAt = 0;
    for (int i = first; i <= last; ++i) {
        if (have[i - first]) continue;
        Card* slot = nullptr;
        for (; freeAt < cards_.size(); ++freeAt)
            if (cards_[freeAt].index < 0) {
                slot = &cards_[freeAt++];
                break;
            }
        if (!slot) {
            Node* made = adapter_->CreateCard(&c->node());
            if (!made) continue;
            if (made->parent() != &c->node()) made->SetParent(&c->node(), false);
            cards_.push_back({made, -1});
            slot = &cards_.back();
            freeAt = cards_.size();
        }
        slot->index = i;
        Node* card = slot->node.get();
        EnsureRect(card)->PlaceInParent(ItemTopLeft(i), cellSize);
        if (!card->activeSelf()) card->SetActive(true);
        adapter_->BindCard(card, i);
    }
    // Spare cards are switched off, not destroyed, so scrolling back can reuse them.
    for (auto& cd : cards_)
        if (cd.index < 0 && cd.node && cd.node->activeSelf()) cd.node->SetActive(false);
}

}  // namespace eng
