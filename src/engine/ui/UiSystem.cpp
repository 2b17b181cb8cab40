/*
 * Turns touches into pointer events on interface nodes and runs the layout passes on each Step. A
 * touch is tracked in pointers_ from its Began phase until it ends or is canceled: Press picks the
 * handler nodes, Move decides between click and drag, and Release delivers the closing events.
 * Handlers can re-enter this class and change pointers_, so the event methods work on a copy of
 * the event data and look the pointer up by id again before writing back. The registered canvases,
 * groups and fitters are plain pointers that are not owned here, so they must be removed before
 * they die.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiWalk.h"

namespace eng {

UiSystem::UiSystem(World& world) : world_(world) {
    world.System<Input>().SetInterceptor(this);
}

UiSystem::~UiSystem() {
    // At World teardown the systems are already unlisted: nothing to tell then.
    if (auto* in = world_.FindSystem<Input>(); in && in->interceptor() == this)
        in->SetInterceptor(nullptr);
}

void UiSystem::Step(World&) {
    RebuildLayouts();
}

// Adding twice has no effect, so a component is not processed twice; the list keeps registration
// order.
void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::RemoveCanvas(Canvas* c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}
void UiSystem::AddLayoutGroup(LayoutGroup* g) {
    if (std::find(layoutGroups_.begin(), layoutGroups_.end(), g) == layoutGroups_.end())
        layoutGroups_.push_back(g);
}
void UiSystem::RemoveLayoutGroup(LayoutGroup* g) {
    layoutGroups_.erase(std::remove(layoutGroups_.begin(), layoutGroups_.end(), g),
                        layoutGroups_.end());
}

void UiSystem::AddFitter(ContentSizeFitter* f) {
    if (std::find(fitters_.begin(), fitters_.end(), f) == fitters_.end()) fitters_.push_back(f);
}
void UiSystem::RemoveFitter(ContentSizeFitter* f) {
    fitters_.erase(std::remove(fitters_.begin(), fitters_.end(), f), fitters_.end());
}

namespace {
// Counts the node itself: a node without a parent has depth 1, its child 2.
int Depth(const Node* n) {
    int d = 0;
    for (; n; n = n->parent()) ++d;
    return d;
}
}  // namespace

void UiSystem::RebuildLayouts() {
    if (!fitters_.empty()) {
        // Children first: a parent's preferred size may come from its fitted children.
        std::vector<std::pair<int, ContentSizeFitter*>> order;
        for (ContentSizeFitter* f : fitters_) order.push_back({Depth(&f->node()), f});
        std::stable_sort(order.begin(), order.end(),
                         [](auto& a, auto& b) { return a.first > b.first; });
        // Fit may unregister other fitters, so the sorted copy can hold stale pointers. The search
        // compares addresses only, and it has to come before the first use of f. Fitters added
        // during the pass wait for the next call.
        for (auto& [depth, f] : order)
            if (std::find(fitters_.begin(), fitters_.end(), f) != fitters_.end() &&
                f->isActiveAndEnabled())
                f->Fit();
    }
    if (layoutGroups_.empty()) return;
    // Parents first: a group's size may come from the group above it.
    std::vector<std::pair<int, LayoutGroup*>> order;
    order.reserve(layoutGroups_.size());
    // Collected only after the fitters have run, so groups they added or removed are already
    // accounted for.
    for (LayoutGroup* g : layoutGroups_) order.push_back({Depth(&g->node()), g});
    std::stable_sort(order.begin(), order.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, g] : order)
        if (std::find(layoutGroups_.begin(), layoutGroups_.end(), g) != layoutGroups_.end() &&
            g->isActiveAndEnabled())
            g->RebuildIfChanged();
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 p) {
    thread_local std::vector<UiElement> elems;
    WalkUi(world_, UiWalkMode::Raycast, elems, &p);
    std::vector<Graphic*> hits;
    hits.reserve(elems.size());
    // The walk lists the topmost element last, so it is read backwards.
    for (auto it = elems.rbegin(); it != elems.rend(); ++it) hits.push_back(it->graphic);
    return hits;
}

// The graphic is the topmost target even if it is passThrough, while blocksScene looks at the
// whole stack: a passThrough label over an ordinary panel returns the label and still blocks.
UiHit UiSystem::Raycast(Vec2 p) {
    UiHit hit;
    for (Graphic* g : RaycastAll(p)) {
        if (!hit.graphic) hit.graphic = g;
        if (!g->passThrough) hit.blocksScene = true;
    }
    return hit;
}

// The result points into pointers_ and is valid only until that list grows or shrinks, so look it
// up again after running handlers.
UiSystem::Pointer* UiSystem::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool UiSystem::IsPointerOverUi(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return p.overUi;
    return false;
}

// Returns true only for a Began touch that landed on a target that is not passThrough; later
// phases return false even while the interface is following the touch.
bool UiSystem::InterceptTouch(const Touch& t) {
    Pointer* p = FindPointer(t.id);
    if (t.phase == TouchPhase::Began) {
        // A Began for an id still being tracked closes the old press as canceled: its handlers get
        // their up and end-drag events, but no click.
        if (p) Release(*p, t, true);
        pointers_.push_back({});
        Pointer& np = pointers_.back();
        np.id = t.id;
        Press(np, t);
        // Handlers may have started other touches; look the pointer up again.
        Pointer* again = FindPointer(t.id);
        return again && again->overUi;
    }
    // A touch whose start was not seen here has no state to continue.
    if (!p) return false;
    if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
        Move(*p, t);
    } else {
        Release(*p, t, t.phase == TouchPhase::Canceled);
    }
    return false;
}

// p and d refer into pointers_, so all pointer state is stored before the first handler runs and
// neither is used afterwards.
void UiSystem::Press(Pointer& p, const Touch& t) {
    PointerEventData& d = p.data;
    d = {};
    d.pointerId = t.id;
    d.position = d.pressPosition = t.position;
    d.pressTime = t.time;
    d.eligibleForClick = true;
    std::vector<Graphic*> hits = RaycastAll(t.position);
    p.overUi = std::any_of(hits.begin(), hits.end(), [](Graphic* g) { return !g->passThrough; });
    Node* top = hits.empty() ? nullptr : &hits.front()->node();
    d.hitNode = d.pressNode = top;
    // The pointer stays tracked without handler nodes, so later phases find it but send nothing.
    if (!top) return;
    int id = t.id;
    Node* drag = FindHandlerNode<IDragHandler>(top);
    p.drag = drag;
    Node* down = FindHandlerNode<IPointerDownHandler>(top);
    Node* click = FindHandlerNode<IPointerClickHandler>(top);
    p.clickable = click;
    // Without a down handler the click node takes the press, so it is the one sent OnPointerUp
    // later.
    p.press = down ? down : click;
    // Copies: a handler may start or end touches and move the pointer list.
    PointerEventData ev = d;
    if (drag)
        ExecuteOn<IInitializePotentialDragHandler>(
            drag, [&](auto& h) { h.OnInitializePotentialDrag(ev); });
    if (down) ExecuteOn<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(ev); });
    // Keeps what the handlers changed in the event data, unless the touch ended meanwhile.
    if (Pointer* q = FindPointer(id)) q->data = ev;
}

// Also runs for stationary touches, so OnDrag repeats while a dragging finger rests.
void UiSystem::Move(Pointer& p, const Touch& t) {
    int id = t.id;
    PointerEventData ev = p.data;
    ev.position = t.position;
    ev.delta = t.delta;
    Node* drag = p.drag.get();
    Node* press = p.press.get();
    bool beginDrag = false, upPress = false;
    // Measured from the press position, not from the last move. With a threshold of 10, going from
    // (100, 100) to (106, 108) is exactly 10 and still a click; (107, 108) is about 10.6 and a
    // drag. The click is lost even when nothing handles drags.
    if (!ev.dragging && Vec2::Distance(t.position, ev.pressPosition) > dragThreshold) {
        ev.eligibleForClick = false;
        if (drag) {
            ev.dragging = true;
            beginDrag = true;
            // When another node takes over as drag handler, the pressed node gets its up event
            // now. Clearing press below keeps Release from sending a second one.
            if (press && press != drag) upPress = true;
        }
    }
    if (upPress) {
        ExecuteOn<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(ev); });
        if (Pointer* q = FindPointer(id)) q->press = nullptr;
    }
    if (beginDrag) ExecuteOn<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(ev); });
    if (ev.dragging && drag) ExecuteOn<IDragHandler>(drag, [&](auto& h) { h.OnDrag(ev); });
    if (Pointer* q = FindPointer(id)) {
        // The movement has been delivered; the stored data must not carry it into a later event.
        ev.delta = {};
        q->data = ev;
    }
}

// p must be an element of pointers_, since its index comes from its address, and it is gone after
// the erase; everything needed is copied out first. Handlers run in the order up, click, end drag.
void UiSystem::Release(Pointer& p, const Touch& t, bool canceled) {
    PointerEventData ev = p.data;
    ev.position = t.position;
    ev.delta = t.delta;
    Node* press = p.press.get();
    Node* clickable = p.clickable.get();
    Node* drag = p.drag.get();
    // The pointer leaves first: handlers may start new touches.
    pointers_.erase(pointers_.begin() + (&p - pointers_.data()));
    Node* top = nullptr;
    if (!canceled) {
        UiHit hit = Raycast(t.position);
        top = hit.graphic ? &hit.graphic->node() : nullptr;
    }
    ev.hitNode = top;
    // OnPointerUp may destroy nodes, so the click and drag nodes are held as Refs and fetched
    // again before use.
    Ref<Node> clickRef = clickable, dragRef = drag;
    if (press) ExecuteOn<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(ev); });
    clickable = clickRef.get();
    // A click needs the release point to lead to the same click handler as the press. Pressing a
    // button's label and releasing on its icon still counts, because both search upwards to the
    // button.
    if (!canceled && ev.eligibleForClick && clickable && top &&
        FindHandlerNode<IPointerClickHandler>(top) == clickable)
        ExecuteOn<IPointerClickHandler>(clickable, [&](auto& h) { h.OnPointerClick(ev); });
    drag = dragRef.get();
    // A canceled drag also gets its end event, so handlers can clean up.
    if (ev.dragging && drag) ExecuteOn<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(ev); });
}

}  // namespace eng
