/*
 * Polls the save state's failure count each frame and shows the panel when it has grown. The panel
 * is a child node, so this component keeps updating while the panel is hidden.
 */
#include "game/screens/common/SaveNotice.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/save/SaveState.h"

namespace ct {

void SaveNotice::Update() {
    eng::Node* panel = node().Find("Panel");
    if (!panel) return;
    const double now = world().clock().unscaledTime();
    const SaveState* save = CurrentSaveState();
    // Several failures between two updates give one notice. A further failure while it shows
    // restarts the time: shown at 10 s it would hide at 14, but a failure at 12 moves that to 16.
    if (save && save->failedWrites > seenFailures_) {
        seenFailures_ = save->failedWrites;
        hideAt_ = now + kShowSeconds;
        if (auto* text = panel->GetComponentInChildren<eng::Text>(true)) {
            GPLocalizeMgr* loc = GPLocalizeMgr::Existing(world());
            text->SetText(loc ? loc->GetLocalizedValue("save_failed") : "save_failed");
        }
        panel->SetActive(true);
        node().SetAsLastSibling();  // over every screen
    } else if (panel->activeSelf() && now >= hideAt_) {
        panel->SetActive(false);
    }
}

std::string SaveNotice::Shown() {
    eng::Node* panel = node().Find("Panel");
    if (!panel || !panel->activeSelf()) return "";
    auto* text = panel->GetComponentInChildren<eng::Text>(true);
    return text ? text->text : "";
}

}  // namespace ct
