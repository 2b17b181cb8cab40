/*
 * Maps guide numbers to the guide objects below the overlay and shows or hides the one at
 * currentIndex. The map is filled on first need by Collect, which the other methods reach through
 * Guide or init. Hide takes the guide down before the overlay and tells NoviceGuideController
 * last.
 */
#include "game/tutorial/NoviceGuideUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "game/screens/UIController.h"
#include "game/tutorial/GuideDialogBox.h"
#include "game/tutorial/NoviceGuideBase.h"
#include "game/tutorial/NoviceGuideController.h"
#include "game/tutorial/NoviceNum.h"

namespace ct {

// The guide objects are found when first asked for: the overlay wakes before its children.
void NoviceGuideUI::Awake() {}

// Runs once: the vector gets its full size even if no object matches, so guides added later are
// not picked up. When two nodes share a name, the first one found keeps the slot.
void NoviceGuideUI::Collect() {
    if (!novicePanel.empty()) return;
    novicePanel.assign(kNoviceCount, nullptr);
    for (NoviceGuideBase* g : node().GetComponentsInChildren<NoviceGuideBase>(true)) {
        // A guide object's number is its node's name (the overlay's prefab names them so).
        for (int i = 0; i < kNoviceCount; ++i)
            if (g->node().name == NoviceName(i) && !novicePanel[static_cast<size_t>(i)])
                novicePanel[static_cast<size_t>(i)] = g;
    }
    if (!blocker) blocker = node().Find("Blocker");
}

void NoviceGuideUI::init() {
    UIBase::init();
    Collect();
}

NoviceGuideBase* NoviceGuideUI::Guide(int index) {
    Collect();
    if (index < 0 || index >= static_cast<int>(novicePanel.size())) return nullptr;
    return novicePanel[static_cast<size_t>(index)].get();
}

void NoviceGuideUI::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    node().SetAsLastSibling();
    LetTouchesThrough(false);
    // With no value or several, the overlay shows without a guide and currentIndex keeps its old
    // number.
    if (values.size() != 1) return;
    currentIndex = values[0];
    if (NoviceGuideBase* g = Guide(currentIndex)) {
        // Set before Show, because SpecialLevelGuide chooses its icon and text by it.
        g->noviceNum = static_cast<NoviceNum>(currentIndex);
        g->Show(values);
    }
}

void NoviceGuideUI::Hide() {
    if (NoviceGuideBase* g = Guide(currentIndex)) g->Hide();
    if (auto* d = node().GetComponentInChildren<GuideDialogBox>(true)) d->Close();
    // Undoes a pass-through left on by the guide, so the next one starts with touches blocked.
    LetTouchesThrough(false);
    UIBase::Hide();
    if (auto* c = NoviceGuideController::Existing(world())) c->OnOverlayHidden();
}

void NoviceGuideUI::LetTouchesThrough(bool through) {
    if (eng::Node* b = blocker.get())
        if (auto* g = b->GetComponent<eng::Graphic>()) g->passThrough = through;
}

}  // namespace ct
