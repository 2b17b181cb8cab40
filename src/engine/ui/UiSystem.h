// The interface of one World: the canvases, hit testing, the pointer events of the touches
// the input dispatch hands over, and the layout rebuilds at the layout phase.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/WorldSystem.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Canvas;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class World;

struct UiHit {
    Graphic* graphic = nullptr;  // topmost raycast target under the point
    bool blocksScene = false;    // some target under the point keeps touches from the scene
    explicit operator bool() const { return graphic != nullptr; }
};

class UiSystem : public WorldSystem, public TouchInterceptor {
  public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    int phase() const override { return Phase::Layout; }
    void Step(World& world) override;

    bool InterceptTouch(const Touch& touch) override;
    // Movement (screen pixels) after which a press is a drag and no longer a click.
    float dragThreshold = 10;

    UiHit Raycast(Vec2 screen);
    // Every raycast target under the point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screen);
    bool IsPointerOverUi(int pointerId) const;

    // Registration by the components.
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void AddLayoutGroup(LayoutGroup* g);
    void RemoveLayoutGroup(LayoutGroup* g);
    void AddFitter(ContentSizeFitter* f);
    void RemoveFitter(ContentSizeFitter* f);
    // Fits the content-size fitters (deepest first), then rebuilds every layout group whose
    // inputs changed (parents first).
    void RebuildLayouts();

  private:
    struct Pointer {
        int id = 0;
        PointerEventData data;
        Ref<Node> press;      // handler of down/up/click
        Ref<Node> clickable;  // the click handler found at the press
        Ref<Node> drag;       // handler of drags
        bool overUi = false;
    };
    Pointer* FindPointer(int id);
    void Press(Pointer& p, const Touch& t);
    void Move(Pointer& p, const Touch& t);
    void Release(Pointer& p, const Touch& t, bool canceled);

    World& world_;
    std::vector<Canvas*> canvases_;
    std::vector<LayoutGroup*> layoutGroups_;
    std::vector<ContentSizeFitter*> fitters_;
    std::vector<Pointer> pointers_;
};

// The nearest node at or above `from` with an active, enabled component of kind H.
template <class H>
Node* FindHandlerNode(Node* from) {
    for (Node* n = from; n && n->parent(); n = n->parent())
        for (auto& c : n->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return n;
    return nullptr;
}

// Calls every active, enabled component of kind H on the node.
template <class H, class F>
void ExecuteOn(Node* node, F&& f) {
    if (!node) return;
    auto comps = node->components();  // handlers may add or remove components
    for (auto& c : comps)
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) f(*h);
}

}  // namespace eng
