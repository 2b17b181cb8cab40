/*
 * Moves a content rect under a viewport: drag events place it directly, and LateUpdate springs,
 * glides or snaps it between drags. Dragging computes positions from a start point fixed at
 * OnBeginDrag, while LateUpdate measures the resulting speed so that a release carries on as a
 * glide. Both go through CalculateOffset, which compares ContentBounds with ViewBounds in the
 * viewport's local space and returns the correction at an edge. Change events are raised in
 * LateUpdate alone, from the difference to the position it saw last.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiWalk.h"

namespace eng {

namespace {

// One step of a critically damped spring. The polynomial in e approximates exp(-x), which keeps
// the step stable on long frames; vel must be carried from one call to the next.
float SmoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step went past the target, and also when current already equals it; both end
    // exactly on the target with no speed left.
    if ((target - current > 0) == (out > target)) {
        out = target;
        vel = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// How far an overstretched content moves for a finger that moves `over`.
float RubberDelta(float over, float viewSize) {
    // The result grows ever more slowly and stays below viewSize: with a view of 400, an overshoot
    // of 100 gives about 48.
    if (viewSize <= 0) return 0;
    float s = over < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * s;
}

}  // namespace

void ScrollRect::Load(const nlohmann::json& f) {
    uijson::Read(f, "content", contentPath_);
    uijson::Read(f, "viewport", viewportPath_);
    uijson::Read(f, "horizontal", horizontal);
    uijson::Read(f, "vertical", vertical);
    // The names must keep the order of MovementType, because the result is cast straight to it.
    movementType = static_cast<MovementType>(uijson::ReadEnum(
        f, "movementType", static_cast<int>(movementType), {"Unrestricted", "Elastic", "Clamped"}));
    uijson::Read(f, "elasticity", elasticity);
    uijson::Read(f, "inertia", inertia);
    uijson::Read(f, "decelerationRate", decelerationRate);
    uijson::Read(f, "snapStep", snapStep);
}

void ScrollRect::Awake() {
    UiBehaviour::Awake();
    ResolveRefs();
}

// Runs again at each drag start and LateUpdate, so a path that finds no node yet is retried. A
// reference that is already set wins over its path.
void ScrollRect::ResolveRefs() {
    if (!viewport && !viewportPath_.empty())
        if (Node* n = node().Find(viewportPath_)) viewport = EnsureRect(n);
    if (!content && !contentPath_.empty())
        if (Node* n = node().Find(contentPath_)) content = EnsureRect(n);
}

RectTransform* ScrollRect::viewRect() {
    if (RectTransform* v = viewport.get()) return v;
    return &rectTransform();
}

Rect ScrollRect::ViewBounds() {
    return viewRect()->rect();
}

Rect ScrollRect::ContentBounds() {
    RectTransform* c = content.get();
    if (!c) return {};
    RectTransform* v = viewRect();
    Affine2 m = v->LocalToScreenMatrix().Inverse() * c->LocalToScreenMatrix();
    Rect r = c->rect();
    Vec2 q[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                 m.Apply({r.xMax(), r.y})};
    Rect b = QuadBounds(q);
    // Content smaller than the view sits at its pivot's side of the view.
    Rect view = ViewBounds();
    Vec2 piv = c->pivot;
    // Widening the box to the view makes the edge tests hold small content in place. With width
    // 100, view 400 and pivot x 0, the extra 300 all goes to the right, so the content rests at
    // the left edge.
    if (b.w < view.w) {
        float ex = view.w - b.w;
        b.x -= ex * piv.x;
        b.w = view.w;
    }
    if (b.h < view.h) {
        float ex = view.h - b.h;
        b.y -= ex * piv.y;
        b.h = view.h;
    }
    return b;
}

// The correction to add after moving by delta so that the content still covers the view. View
// 0..400, content 0..1000 and delta +50 put the left edge at 50, giving -50. ContentBounds is
// never smaller than the view, so at most one side of an axis can show a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 off;
    if (movementType == MovementType::Unrestricted) return off;
    Rect cb = ContentBounds(), vb = ViewBounds();
    if (horizontal) {
        float mn = cb.x + delta.x, mx = cb.xMax() + delta.x;
        if (mn > vb.x)
            off.x = vb.x - mn;
        else if (mx < vb.xMax())
            off.x = vb.xMax() - mx;
    }
    if (vertical) {
        float mn = cb.y + delta.y, mx = cb.yMax() + delta.y;
        if (mx < vb.yMax())
            off.y = vb.yMax() - mx;
        else if (mn > vb.y)
            off.y = vb.y - mn;
    }
    return off;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

// Stops a glide or snap before the drag begins. Content past its edge may still spring back until
// dragging_ is set.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};
    snapping_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    ResolveRefs();
    // A second finger cannot take over a running drag; dragPointer_ makes the later events of
    // other pointers ignored.
    if (!content || dragging_) return;
    // From where the finger went down, so the content stays under it despite the threshold.
    if (!viewRect()->ScreenToLocalPoint(e.pressPosition, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !content) return;
    Vec2 local;
    if (!viewRect()->ScreenToLocalPoint(e.position, local)) return;
    Vec2 pos = contentStart_ + (local - pointerStart_);
    Vec2 off = CalculateOffset(pos - content->anchoredPosition());
    // This puts the content exactly at the edge; the elastic case then gives back a dampened part
    // of the overshoot.
    pos += off;
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        if (off.x != 0) pos.x -= RubberDelta(off.x, vb.w);
        if (off.y != 0) pos.y -= RubberDelta(off.y, vb.h);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == dragPointer_) {
        dragging_ = false;
        dragPointer_ = -1;
        // velocity is left alone here, so the glide runs first and Snap waits for it to slow.
        snapping_ = snapStep.x > 0 || snapStep.y > 0;
    }
}

void ScrollRect::LateUpdate() {
    ResolveRefs();
    RectTransform* c = content.get();
    if (!c) return;
    float dt = world().clock().unscaledDeltaTime();
    Vec2 off = CalculateOffset({});
    // An offset alone is enough to enter, so content left out of range by a resize is brought back
    // even at rest.
    if (!dragging_ && dt > 0 && (off != Vec2{} || velocity != Vec2{})) {
        Vec2 pos = c->anchoredPosition();
        float* v[2] = {&velocity.x, &velocity.y};
        float* p[2] = {&pos.x, &pos.y};
        float o[2] = {off.x, off.y};
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && o[a] != 0) {
                float speed = *v[a];
                *p[a] = SmoothDamp(*p[a], *p[a] + o[a], speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                *v[a] = speed;
            } else if (inertia) {
                *v[a] *= std::pow(decelerationRate, dt);
                // The decay is independent of frame rate: at 0.135, a speed of 1000 is 135 after
                // one second. It would never reach zero by itself, hence the cutoff.
                if (std::fabs(*v[a]) < 1) *v[a] = 0;
                *p[a] += *v[a] * dt;
            } else {
                *v[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 o2 = CalculateOffset(pos - c->anchoredPosition());
            pos += o2;
        }
        SetContentPosition(pos);
    }
    if (snapping_ && !dragging_ && dt > 0) Snap(dt);
    Vec2 now = c->anchoredPosition();
    // Blending smooths uneven finger movement, and a finger held still lets the speed fade, so
    // releasing it then does not fling the content. Frames of 0.1 s or longer take the new speed
    // whole.
    if (dragging_ && inertia && dt > 0 && havePrev_) {
        Vec2 fresh = (now - prevPosition_) / dt;
        velocity = Vec2::Lerp(velocity, fresh, std::min(1.0f, dt * 10));
    }
    if (!horizontal) velocity.x = 0;
    if (!vertical) velocity.y = 0;
    bool moved = havePrev_ && now != prevPosition_;
    prevPosition_ = now;
    havePrev_ = true;
    if (moved) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Snap(float dt) {
    // The glide slows first; below this speed the content heads for the nearest step.
    constexpr float kSnapSpeed = 300;
    RectTransform* c = content.get();
    if (!c) return;
    const float step[2] = {horizontal ? snapStep.x : 0, vertical ? snapStep.y : 0};
    const float speed[2] = {velocity.x, velocity.y};
    for (int a = 0; a < 2; ++a)
        if (step[a] > 0 && std::fabs(speed[a]) > kSnapSpeed) return;
    Vec2 pos = c->anchoredPosition();
    Vec2 target = pos;
    // With a step of 200, a position of -330 is -1.65 steps, rounds to -2 and heads for -400.
    if (step[0] > 0) target.x = std::round(pos.x / step[0]) * step[0];
    if (step[1] > 0) target.y = std::round(pos.y / step[1]) * step[1];
    target += CalculateOffset(target - pos);  // never past an edge
    velocity = {};
    const Vec2 left = target - pos;
    if (std::fabs(left.x) < 0.5f && std::fabs(left.y) < 0.5f) {
        SetContentPosition(target);
        snapping_ = false;
        return;
    }
    // Closes a share of the remaining distance each frame, about a fifth at 60 frames per second;
    // the half-unit test above ends the approach.
    SetContentPosition(pos + left * std::min(1.0f, dt * 12));
}

// The hidden part scrolled past, as a fraction: content 1000 wide in a view of 400 with its left
// edge 150 outside gives 150 / 600 = 0.25. Overstretched content gives values outside 0..1. With
// nothing hidden it is just 0 or 1.
Vec2 ScrollRect::normalizedPosition() {
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vec2 n;
    if (cb.w > vb.w + 0.001f)
        n.x = (vb.x - cb.x) / (cb.w - vb.w);
    else
        n.x = vb.x > cb.x ? 1.0f : 0.0f;
    if (cb.h > vb.h + 0.001f)
        n.y = (vb.y - cb.y) / (cb.h - vb.h);
    else
        n.y = vb.y > cb.y ? 1.0f : 0.0f;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetHorizontalNormalizedPosition(v.x);
    SetVerticalNormalizedPosition(v.y);
}

// Inverse of normalizedPosition. It writes the position directly, so it also works on an axis
// closed to dragging, and v is not limited to 0..1. Listeners hear of the move at the next
// LateUpdate.
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = cb.w - vb.w;
    float wantMin = vb.x - v * hidden;
    Vec2 p = c->anchoredPosition();
    p.x += wantMin - cb.x;
    if (std::fabs(wantMin - cb.x) > 0.001f) c->SetAnchoredPosition(p);
    velocity.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = cb.h - vb.h;
    float wantMin = vb.y - v * hidden;
    Vec2 p = c->anchoredPosition();
    p.y += wantMin - cb.y;
    if (std::fabs(wantMin - cb.y) > 0.001f) c->SetAnchoredPosition(p);
    velocity.y = 0;
}

}  // namespace eng
