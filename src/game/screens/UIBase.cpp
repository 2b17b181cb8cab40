/*
 * Gives screens a shared show and hide path: Show runs init through InitOnce before activating the
 * node, and Hide calls Clear before deactivating it.
 */
#include "game/screens/UIBase.h"

#include "engine/scene/Node.h"

namespace ct {

void UIBase::init() {
    inited = true;
}

void UIBase::InitOnce() {
    if (inited) return;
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
