/*
 * Converts between screen pixels, canvas units and scene positions, and loads the settings of the
 * canvas components from JSON. ScaleFactor is the basis: a nested canvas takes it from its root, a
 * root from an enabled scaler on its node or else from its own field, and the size and point
 * conversions all divide or multiply by it. Separately, GroupStateAt walks up the tree to combine
 * group settings.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Canvas::Load(const nlohmann::json& f) {
    uijson::Read(f, "sortingOrder", sortingOrder);
    uijson::Read(f, "overrideSorting", overrideSorting);
    uijson::Read(f, "scaleFactor", scaleFactor);
}

void Canvas::Awake() {
    UiBehaviour::Awake();
    world().System<UiSystem>();
}

void Canvas::OnEnable() {
    world().System<UiSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
    // Without a UiSystem there is no list to leave, so nothing is done.
    if (auto* ui = world().FindSystem<UiSystem>()) ui->RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent, so this canvas does not count itself; one canvas further up
    // makes it nested.
    for (const Node* p = node().parent(); p; p = p->parent())
        if (RectTransform* rt = RectOf(p); rt && rt->canvasHere()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (!isRootCanvas()) {
        // The recursion goes to the root canvas, which skips this branch. If no such ancestor
        // turns up, the canvas falls back to its own settings below.
        for (const Node* p = node().parent(); p; p = p->parent())
            if (RectTransform* rt = RectOf(p); rt && rt->canvasHere() && rt->IsRootCanvas())
                return rt->canvasHere()->ScaleFactor();
    }
    for (auto& c : node().components()) {
        auto* s = dynamic_cast<CanvasScaler*>(c.get());
        // The first scaler that is enabled and not destroyed decides; later ones are not looked
        // at.
        if (s && !c->IsDestroyed() && s->enabled()) {
            const World& w = node().world();
            return s->ComputeScaleFactor(w.screenWidth(), w.screenHeight());
        }
    }
    // Zero or less becomes 1, because the callers divide by this value.
    return scaleFactor > 0 ? scaleFactor : 1;
}

Vec2 Canvas::CanvasSize() const {
    const World& w = node().world();
    float s = ScaleFactor();
    // A 1920x1080 screen at factor 1.5 gives 1280x720 units.
    return {w.screenWidth() / s, w.screenHeight() / s};
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 p) const {
    const World& w = node().world();
    float s = ScaleFactor();
    // At factor 1.5 on a 1920x1080 screen, (1920, 540) becomes ((1920 - 960) / 1.5, 0) = (640, 0).
    // CanvasToScreenPoint is the exact inverse, so change both together.
    return {(p.x - w.screenWidth() * 0.5f) / s, (p.y - w.screenHeight() * 0.5f) / s};
}

Vec2 Canvas::CanvasToScreenPoint(Vec2 p) const {
    const World& w = node().world();
    float s = ScaleFactor();
    return {p.x * s + w.screenWidth() * 0.5f, p.y * s + w.screenHeight() * 0.5f};
}

bool Canvas::WorldToCanvasPoint(Vec3 world, Vec2& out) const {
    Camera* cam = Camera::Main(node().world());
    // Without a main camera out is left as it was, so check the result before using it.
    if (!cam) return false;
    out = ScreenToCanvasPoint(cam->WorldToScreenPoint(world));
    return true;
}

bool Canvas::CanvasToWorldPoint(Vec2 p, Vec3& out) const {
    Camera* cam = Camera::Main(node().world());
    if (!cam) return false;
    out = cam->ScreenToWorldPoint(CanvasToScreenPoint(p));
    return true;
}

void CanvasScaler::Load(const nlohmann::json& f) {
    uiScaleMode =
        static_cast<ScaleMode>(uijson::ReadEnum(f, "uiScaleMode", static_cast<int>(uiScaleMode),
                                                {"ConstantPixelSize", "ScaleWithScreenSize"}));
    uijson::Read(f, "referenceResolution", referenceResolution);
    screenMatchMode = static_cast<ScreenMatchMode>(
        uijson::ReadEnum(f, "screenMatchMode", static_cast<int>(screenMatchMode),
                         {"MatchWidthOrHeight", "Expand", "Shrink"}));
    uijson::Read(f, "matchWidthOrHeight", matchWidthOrHeight);
    uijson::Read(f, "scaleFactor", scaleFactor);
}

float CanvasScaler::ComputeScaleFactor(int sw, int sh) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Keeps zero out of the divisions and the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || sw <= 0 || sh <= 0) return 1;
    float rw = sw / referenceResolution.x, rh = sh / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio makes the canvas at least the reference size on both axes:
            // 3840x1080 against 1920x1080 gives ratios 2 and 1, so factor 1 and a 3840x1080
            // canvas. Shrink picks 2, giving 1920x540, at most the reference size.
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending in log space keeps a half-way match fair to both axes.
            float t = Clamp01(matchWidthOrHeight);
            // With ratios 2 and 0.5 and t = 0.5, the logs 1 and -1 blend to 0, so the factor is 1;
            // a plain average would give 1.25.
            return std::exp2(Lerp(std::log2(rw), std::log2(rh), t));
        }
    }
}

void CanvasGroup::Load(const nlohmann::json& f) {
    uijson::Read(f, "alpha", alpha);
    uijson::Read(f, "interactable", interactable);
    uijson::Read(f, "blocksRaycasts", blocksRaycasts);
    uijson::Read(f, "ignoreParentGroups", ignoreParentGroups);
}

void Mask::Load(const nlohmann::json& f) {
    uijson::Read(f, "showMaskGraphic", showMaskGraphic);
}

// Starts at the node itself, so its own group counts too. Alphas multiply (0.5 inside 0.5 gives
// 0.25), while one false flag turns the result false. A null node gives the defaults.
GroupState GroupStateAt(const Node* node) {
    GroupState s;
    for (const Node* n = node; n; n = n->parent()) {
        RectTransform* rt = RectOf(n);
        CanvasGroup* g = rt ? rt->group() : nullptr;
        // A disabled group is passed over entirely, including its ignoreParentGroups.
        if (!g || !g->enabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        // Checked last, so the group's own values still apply and only those above it are cut off.
        if (g->ignoreParentGroups) break;
    }
    return s;
}

}  // namespace eng
