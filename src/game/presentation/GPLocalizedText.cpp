/*
 * Both elements set themselves up in Start from what GPLocalizeMgr answers, and do nothing when
 * their node lacks the Text or Image they drive. The text can be applied again later; the picture
 * is chosen once.
 */
#include "game/presentation/GPLocalizedText.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/presentation/GPLocalizeMgr.h"

namespace ct {

void GPLocalizedText::Load(const nlohmann::json& f) {
    key = f.value("key", key);
}

void GPLocalizedText::Start() {
    Apply();
}

void GPLocalizedText::Apply() {
    eng::Text* text = node().GetComponent<eng::Text>();
    if (!text) return;
    GPLocalizeMgr* mgr = GPLocalizeMgr::Instance();
    // The font needs no table, so it is set even before the table is ready.
    text->font = mgr->CurFont();
    // An element that starts before the table is ready keeps its scene text.
    if (mgr->GetIsReady()) text->SetText(mgr->GetLocalizedValue(key));
}

void GPLocalizedImage::Load(const nlohmann::json& f) {
    cnImg = f.value("cnImg", cnImg);
    enImg = f.value("enImg", enImg);
}

void GPLocalizedImage::Start() {
    eng::Image* img = node().GetComponent<eng::Image>();
    if (!img) return;
    // Searching for the part "Chinese" covers the Simplified and Traditional names alike.
    bool chinese = GPLocalizeMgr::Instance()->systemLanguage().find("Chinese") != std::string::npos;
    img->sprite = chinese ? cnImg : enImg;
    img->SetNativeSize();
}

}  // namespace ct
