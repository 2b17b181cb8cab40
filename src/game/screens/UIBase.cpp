#include "game/screens/UIBase.h"

#include "engine/scene/Node.h"

namespace ct {

void UIBase::InitOnce() {
    if (inited) return;
    inited = true;
    init();
}

void UIBase::Show(const std::vector<int>&) {
    InitOnce();
    node().SetActive(true);
}

void UIBase::Hide() { node().SetActive(false); }

}  // namespace ct
