#include "game/screens/common/UIBase.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace ct {

namespace {
// Parents first, so each rect meets its parent's final size.
void LayOut(eng::Node& n) {
    if (auto* r = eng::RectOf(&n)) r->Sync();
    for (auto& c : n.children()) LayOut(*c);
}
}  // namespace

void UIBase::init() {
    inited = true;
}

void UIBase::InitOnce() {
    if (inited) return;
    // A screen not shown yet was never laid out: its nodes' local positions are not yet where
    // their anchors put them, and init caches home positions from them.
    LayOut(node());
    init();
    inited = true;
}

void UIBase::Show(const std::vector<int>&) {
    InitOnce();
    if (!node().activeSelf()) node().SetActive(true);
}

void UIBase::Hide() {
    Clear();
    if (node().activeSelf()) node().SetActive(false);
}

bool UIBase::IsShowing() const {
    return node().activeInHierarchy();
}

}  // namespace ct
