/*
 * Builds small UI trees from code: MakeCanvas creates the root, Place adds a rectangle below a
 * node and AddText puts a label on one.
 */
#include "game/core/DevOverlay.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ct::devoverlay {

namespace {
constexpr int kOnTop = 30000;
}

eng::Node* MakeCanvas(eng::Node* parent, const std::string& name) {
    eng::Node* n = parent->world().CreateNode(name, parent);
    eng::EnsureRect(n);
    auto* canvas = n->AddComponent<eng::Canvas>();
    canvas->sortingOrder = kOnTop;
    canvas->scaleFactor = 1;
    return n;
}

eng::Node* Place(eng::Node* parent, const std::string& name, float x, float y, float w, float h) {
    eng::Node* n = parent->world().CreateNode(name, parent);
    eng::RectTransform* rt = eng::EnsureRect(n);
    // Anchors and pivot share the top-left corner, and y is negated because anchored positions
    // grow upwards: x 20, y 5 becomes {20, -5}.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->sizeDelta = {w, h};
    rt->SetAnchoredPosition({x, -y});
    return n;
}

eng::Text* AddText(eng::Node* element, const std::string& text, int fontSize) {
    auto* t = element->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = {1, 0, 0, 1};
    // The label takes no pointer hits, so it does not block controls beneath it.
    t->raycastTarget = false;
    return t;
}

}  // namespace ct::devoverlay
