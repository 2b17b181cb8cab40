/*
 * Checks whether a tap on an interface element would reach its click handler, and makes that tap
 * if so. CanClickUi goes from the cheap checks on the node to the visible centre and a raycast
 * there, returning the first reason that fails. ClickUi runs the same checks, then sends a touch
 * down and up at the point they found, so the click itself goes through Input.
 */
#include "engine/ui/UiClick.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace eng {

Node* FindUi(World& world, std::string_view path) {
    // A path from the World's root wins over the same path below a canvas.
    if (Node* n = world.Find(path)) return n;
    if (auto* ui = world.FindSystem<UiSystem>())
        for (Canvas* c : ui->canvases())
            if (c && c->isRootCanvas())
                if (Node* n = c->node().Find(path)) return n;
    return nullptr;
}

namespace {

UiClickResult Fail(std::string why) {
    UiClickResult r;
    r.reason = std::move(why);
    return r;
}

// The centre of the part of the element that masks leave visible.
bool VisibleCentre(World& world, Node* target, Vec2& out) {
    std::vector<UiElement> elems;
    WalkUi(world, UiWalkMode::Draw, elems);
    for (auto& e : elems) {
        if (&e.rt->node() != target) continue;
        Rect box = QuadBounds(e.corners);
        if (e.clipped) {
            float x0 = std::max(box.x, e.clip.x), y0 = std::max(box.y, e.clip.y);
            float x1 = std::min(box.xMax(), e.clip.xMax()),
                  y1 = std::min(box.yMax(), e.clip.yMax());
            // No overlap with the clip means nothing to tap. Otherwise the centre is that of the
            // overlap: a box from x = 0 to 100 clipped to 60 to 200 is tapped at x = 80.
            if (x1 <= x0 || y1 <= y0) return false;
            out = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
            return true;
        }
        out = e.rt->ScreenCenter();
        return true;
    }
    // The draw walk did not list the element, so its plain rect centre serves, with no clip
    // applied. RectOf must not be null here, which CanClickUi checks beforehand.
    out = RectOf(target)->ScreenCenter();
    return true;
}

}  // namespace

UiClickResult CanClickUi(World& world, std::string_view path) {
    std::string p(path);
    Node* n = FindUi(world, path);
    if (!n) return Fail("no interface element at \"" + p + "\"");
    if (!n->activeInHierarchy()) return Fail("\"" + p + "\" is hidden (inactive)");
    RectTransform* rt = RectOf(n);
    if (!rt || !rt->rootCanvas()) return Fail("\"" + p + "\" is not on a canvas");
    Node* handler = FindHandlerNode<IPointerClickHandler>(n);
    if (!handler) return Fail("\"" + p + "\" has nothing that hears a click");
    // Only active, enabled selectables on the handler's node can refuse the click.
    for (auto& c : handler->components())
        if (auto* s = dynamic_cast<Selectable*>(c.get());
            s && c->isActiveAndEnabled() && !s->IsInteractable())
            return Fail("\"" + p + "\" is not interactable");
    Vec2 at;
    if (!VisibleCentre(world, n, at)) return Fail("\"" + p + "\" is clipped away by a mask");
    if (at.x < 0 || at.y < 0 || at.x > world.screenWidth() || at.y > world.screenHeight())
        return Fail("\"" + p + "\" is off screen");
    UiHit hit = world.System<UiSystem>().Raycast(at);
    if (!hit) return Fail("a tap on \"" + p + "\" hits nothing (no raycast target)");
    // The hit graphic may be on another node than n, such as a label on a button, so the handlers
    // are compared and not the nodes.
    Node* hitHandler = FindHandlerNode<IPointerClickHandler>(&hit.graphic->node());
    if (hitHandler != handler)
        return Fail("\"" + p + "\" is covered by \"" + hit.graphic->node().Path() + "\"");
    UiClickResult r;
    r.ok = true;
    r.screenPoint = at;
    return r;
}

UiClickResult ClickUi(World& world, std::string_view path) {
    UiClickResult r = CanClickUi(world, path);
    if (!r) {
        Log::Info("UI click refused: " + r.reason);
        return r;
    }
    Input& in = world.System<Input>();
    int id = in.FreeFingerId();
    // Down and up share one finger id and one point, so they form a single tap without movement.
    in.TouchDown(id, r.screenPoint);
    in.TouchUp(id, r.screenPoint);
    return r;
}

}  // namespace eng
