/*
 * Connects a guide to its controller and dialog box, and resets its step signal when it hides.
 */
#include "game/tutorial/NoviceGuideBase.h"

#include "engine/scene/Node.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/tutorial/GuideDialogBox.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

// The box search climbs from the parent and stops at the first ancestor whose subtree holds one,
// so the nearest box wins; a box already set is kept.
void NoviceGuideBase::init() {
    UIBase::init();
    controller = NoviceGuideController::Existing(world());
    if (!guideDialogBox)
        for (eng::Node* n = node().parent(); n && !guideDialogBox; n = n->parent())
            guideDialogBox = n->GetComponentInChildren<GuideDialogBox>(true);
}

void NoviceGuideBase::Hide() {
    UIBase::Hide();
    if (NoviceGuideController* c = controller.get()) c->currentFinish = true;
    num = 0;
}

std::string NoviceGuideBase::GetString(int index) {
    return GetString(std::to_string(index));
}

// Without a localizer the key itself is returned, so 57 shows as "57".
std::string NoviceGuideBase::GetString(const std::string& key) {
    GPLocalizeMgr* m = GPLocalizeMgr::Instance();
    return m ? m->GetLocalizedValue(key) : key;
}

eng::Node* NoviceGuideBase::TapTarget() const {
    GuideDialogBox* d = guideDialogBox.get();
    return d ? d->TapTarget() : nullptr;
}

}  // namespace ct
