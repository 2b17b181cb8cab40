// A list or grid of many items over a ScrollRect on the same node: only the cards in view
// (plus a margin) exist, and cards leaving the view are bound again to the items coming in.
// Every item has the same cell size; the content is resized to hold them all.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

class RecyclingListAdapter {
  public:
    virtual ~RecyclingListAdapter() = default;
    virtual int GetItemCount() = 0;
    // Makes one card under the list's content.
    virtual Node* CreateCard(Node* content) = 0;
    // Fills a card with the item at index.
    virtual void BindCard(Node* card, int index) = 0;
};

// An adapter made of three functions.
class FunctionListAdapter : public RecyclingListAdapter {
  public:
    std::function<int()> count;
    std::function<Node*(Node*)> create;
    std::function<void(Node*, int)> bind;
    int GetItemCount() override { return count ? count() : 0; }
    Node* CreateCard(Node* content) override { return create ? create(content) : nullptr; }
    void BindCard(Node* card, int index) override {
        if (bind) bind(card, index);
    }
};

class RecyclingList : public UiBehaviour {
  public:
    Vec2 cellSize{200, 200};
    Vec2 spacing;
    Padding padding;
    // For a grid: cards per row when scrolling vertically, per column when horizontally.
    int constraintCount = 1;
    int marginLines = 1;  // extra rows (or columns) kept bound beyond the view on each side

    void Load(const nlohmann::json& fields) override;
    void LateUpdate() override;

    void SetAdapter(std::shared_ptr<RecyclingListAdapter> adapter);
    RecyclingListAdapter* adapter() const { return adapter_.get(); }
    // The item count or items changed: resizes the content and binds every card again.
    void Refresh();
    // Scrolls so the item's row (or column) is at the start of the view, within the limits.
    void ScrollToIndex(int index);
    // Binds what the view shows now (done each frame when the content moved).
    void UpdateVisible();

    bool verticalScroll();  // from the ScrollRect: vertical unless it scrolls only sideways
    ScrollRect* scrollRect();
    int createdCount() const { return static_cast<int>(cards_.size()); }
    int boundCount() const;
    Node* CardAt(int index) const;  // the card bound to an item, null when not in view
    int firstBound() const { return first_; }
    int lastBound() const { return last_; }
    Vec2 ItemTopLeft(int index);  // in the content, from its upper-left corner, y down

  private:
    struct Card {
        Ref<Node> node;
        int index = -1;
    };
    void SetupContent(int count);
    std::shared_ptr<RecyclingListAdapter> adapter_;
    std::vector<Card> cards_;
    int count_ = 0;
    int first_ = 0, last_ = -1;
    Vec2 lastContentPos_;
    bool dirty_ = true;
};

}  // namespace eng
