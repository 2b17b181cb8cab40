/*
 * Describes the screens shown between levels as JSON: what their texts say, which marks and
 * buttons are visible and which buttons can be clicked now. Each function looks its screen up anew
 * from the World and keeps nothing between calls. A screen that is missing, or not yet set up
 * where that is checked, yields a short object with "open" and few other keys, so a reader must
 * not count on the rest being there. The small helpers accept null and turn it into false or empty
 * text, which lets the functions pass optional parts straight in.
 */
#include "game/screens/BetweenLevelState.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/save/UserData.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/common/UIBase.h"
#include "game/screens/lists/UILevelList.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/store/StoreUI.h"
#include "game/screens/store/UIPrizeWhell.h"
#include "game/screens/upgrade/LeveUpItem.h"
#include "game/screens/upgrade/UILevelUp.h"

namespace ct {

using nlohmann::json;

namespace {

// Asks for activity in the whole hierarchy, so a node that is itself on but sits under a hidden
// panel counts as not shown.
bool Shown(const eng::Node* n) {
    return n && n->activeInHierarchy();
}
bool Shown(const eng::Component* c) {
    return c && c->node().activeInHierarchy();
}
std::string Text(const eng::Node* n) {
    auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : std::string();
}
std::string Text(const eng::Text* t) {
    return t ? t->text : std::string();
}
std::string Sprite(const eng::Node* n) {
    auto* img = n ? n->GetComponent<eng::Image>() : nullptr;
    return img ? img->sprite : std::string();
}

// The switch has no default, so a compiler can warn when a new ItemType is not handled; a value
// outside the listed ones gives empty text.
const char* TypeName(ItemType t) {
    switch (t) {
        case ItemType::Crafting:
            return "Crafting";
        case ItemType::Space:
            return "Space";
        case ItemType::Foods:
            return "Foods";
    }
    return "";
}

}  // namespace

// The walk starts at the parent, since the screen's own node carries a UIBase and would always
// match.
bool IsPartOfScreen(const UIBase& screen) {
    for (const eng::Node* p = screen.node().parent(); p; p = p->parent())
        if (p->GetComponent<UIBase>()) return true;
    return false;
}

// The values follow `inited`, not `open`: a main screen that was set up and then hidden still
// reports its last texts, so read them together with "open".
json MainScreenState(eng::World& world) {
    json j;
    UIMain* m = FindScreen<UIMain>(world);
    j["open"] = m && m->IsShowing();
    if (!m || !m->inited) return j;
    j["level"] = Text(m->_levelText);
    j["gold"] = Text(m->_goldText);
    j["diamond"] = Text(m->_diamondText);
    j["decorateCoin"] = Text(m->_decorateText);
    j["hearts"] = Text(m->_heartText);
    j["heartTime"] = Text(m->_heartTimeText);
    j["powerPlus"] = Shown(m->_powerRecoverBtn);
    j["fullHeart"] = Shown(m->_fullHeartHint);
    j["getGold"] = Shown(m->_getGoldBtn);
    j["getDiamond"] = Shown(m->_getDiamondBtn);
    j["startInteractable"] = m->_baseStartBtn && m->_baseStartBtn->interactable;
    j["startFace"] = m->_baseStartBtn ? Sprite(&m->_baseStartBtn->node()) : std::string();
    j["startHand"] = Shown(m->startBtnHand);
    j["levelUpBtn"] = Shown(m->_levelUpBtn);
    j["decorateBtn"] = Shown(m->_decorateBtn);
    // The key is present only when the button has an image; a reader must tell a missing alpha
    // from an alpha of 0.
    if (m->_decorateBtn)
        if (auto* img = m->_decorateBtn->node().GetComponent<eng::Image>())
            j["decorateAlpha"] = img->color.a;
    j["red"] = {{"levelUp", Shown(m->levelUpRed)},
                {"restaurant", Shown(m->restaurantRed)},
                {"decorate", Shown(m->_decorateBtnRedPoint)}};
    j["nextRt"] = {{"shown", Shown(m->rtIconBtn)}, {"text", Text(m->rtIconBtnText)}};
    j["settings"] = Shown(m->_settingPanel);
    j["hint"] = Shown(m->_currentHintRec) ? m->_currentHintRec->name : std::string();
    return j;
}

// A hidden upgrade screen still reports its tab and cards; only a missing one stops after "open".
json LevelUpState(eng::World& world) {
    json j;
    UILevelUp* up = FindScreen<UILevelUp>(world);
    j["open"] = up && up->IsShowing();
    if (!up) return j;
    j["tab"] = TypeName(up->type);
    j["tabRed"] = {{"Crafting", Shown(up->kitchenwareRed.get())},
                   {"Space", Shown(up->spaceRed.get())},
                   {"Foods", Shown(up->foodsRed.get())}};
    json cards = json::array();
    // An entry may no longer point to a card, and cards of other restaurants stay in the list, so
    // both are passed over.
    for (auto& ref : up->itemtList) {
        LeveUpItem* c = ref.get();
        if (!c || !c->IsCurrentRt()) continue;
        // `lv` counts from zero and the reported level from one: lv 2 is shown as level 3. The
        // path begins at the screen's name, the same form ClickableButtons gives.
        json card = {{"id", c->id},
                     {"path", "UILevelUp/Panel/Scroll View/Viewport/Content/" + c->node().name},
                     {"type", TypeName(c->itemType)},
                     {"unlocked", c->Unlocked()},
                     {"level", c->lv + 1},
                     {"maxLevel", c->data.maxLevel},
                     {"red", Shown(c->tipIcon.get())},
                     {"recommended", Shown(c->recommendImage.get())},
                     {"payButton", Shown(c->btn.get())},
                     {"videoButton", Shown(c->rewardBtn.get())}};
        // At the top there is no next price, so the two cost keys are left out instead of being
        // reported as 0.
        if (!c->AtTop()) {
            // The price of the next step sits at index `lv`: for lv 2 it is the third entry. An
            // index outside the list gives 0, so a short price list or a negative lv is not read
            // out of bounds.
            auto cost = [c](const std::vector<int>& a) {
                return c->lv >= 0 && c->lv < static_cast<int>(a.size()) ? a[c->lv] : 0;
            };
            card["gold"] = cost(c->data.upGoldAry);
            card["diamond"] = cost(c->data.upDiamondsAry);
        }
        card["value"] = Text(c->tipMsgText.get());
        cards.push_back(std::move(card));
    }
    j["cards"] = std::move(cards);
    return j;
}

json LevelListState(eng::World& world) {
    json j;
    UILevelList* l = FindScreen<UILevelList>(world);
    j["open"] = l && l->IsShowing();
    // Unlike the upgrade screen, a hidden list reports nothing more, so old texts are not taken
    // for current ones.
    if (!l || !l->IsShowing()) return j;
    j["selected"] = l->checkTemp + 1;
    j["keyProgress"] = Text(l->keyProgressText.get());
    j["title"] = Text(l->titleText.get());
    j["target"] = Text(l->targetText.get());
    return j;
}

json WheelState(eng::World& world) {
    json j;
    StoreUI* store = FindScreen<StoreUI>(world);
    j["store"] = {{"shown", store && store->IsShowing()},
                  {"gemBtn", store && Shown(store->gemBtn)},
                  {"wheelBtn", store && Shown(store->prizeWhellBtn)}};
    // Without a device record the "device" key is missing altogether.
    if (UserData* d = UserData::inst())
        j["device"] = {{"daily", d->DayPrizeWhell()}, {"first", d->ConfigPrizeFirst()}};
    UIPrizeWhell* w = FindScreen<UIPrizeWhell>(world);
    j["open"] = w && w->IsShowing();
    if (!w || !w->inited) return j;
    j["state"] = static_cast<int>(w->spin.curState);
    j["angle"] = w->WheelAngle();
    j["rollID"] = w->rollID;
    // Worked out from the wheel's present angle, independently of rollID, so the two can be
    // compared once the wheel has stopped.
    j["underPointer"] = prizewheel::SlotUnderPointer(w->WheelAngle());
    j["free"] = w->isFree;
    j["spinBtn"] = Shown(w->startBtn);
    j["closeBtn"] = Shown(w->closeBtn);
    j["videoMark"] = Shown(w->vodioObj);
    j["payouts"] = w->payouts;
    return j;
}

json ClickableButtons(eng::World& world) {
    json out = json::array();
    UIController* ui = UIController::Existing(world);
    if (!ui) return out;
    for (const std::string& name : ui->ScreenNames()) {
        UIBase* s = ui->Screen(name);
        // A screen nested in another is skipped because its buttons lie under the outer screen too
        // and would be listed twice.
        if (!s || !s->IsShowing() || IsPartOfScreen(*s)) continue;
        const std::string base = s->node().Path();
        for (eng::Button* b : s->node().GetComponentsInChildren<eng::Button>(false)) {
            std::string path = b->node().Path();
            // Makes sure the path starts with the screen's own, as the next step cuts that many
            // characters off.
            if (path.compare(0, base.size(), base) != 0) continue;
            // Replaces everything above the screen by its name: with base "Canvas/UIMain",
            // "Canvas/UIMain/basePanel/x" becomes "UIMain/basePanel/x".
            path = s->node().name + path.substr(base.size());
            // Tests the shortened path, the very text that is handed out, so each listed entry
            // passed the click check in the form a caller will use.
            if (eng::CanClickUi(world, path)) out.push_back(path);
        }
    }
    return out;
}

}  // namespace ct
