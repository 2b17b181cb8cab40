/*
 * Builds the cards of the level grid and handles taps on them. The adapter creates cards and binds
 * them to models by index; each bind runs UpdateView, which copies the model and sets the card's
 * visible state from it. A tap goes to BtnEvent, which asks the ChooseLevel action for leave
 * before it marks the card, carries out the choice and tells the owning list. Cards are reused for
 * other levels, so whatever UpdateView shows for one level it must also be able to hide for the
 * next.
 */
#include "game/screens/lists/LevelGridItem.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/actions/LevelActions.h"
#include "game/core/SceneSwitches.h"
#include "game/level/SceneController.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/lists/UILevelList.h"

namespace ct {

using namespace upui;

// Ids without a picture, such as 5, give an empty name, and UpdateView then hides the tip.
std::string LevelGridItem::SpiteName(int id) {
    switch (id) {
        case 4:
            return "level_tip_hotdog";
        case 6:
            return "level_tip_luzao";
        case 7:
            return "level_tip_pan";
        // The snack and juice stations had no badge (a blank square on the level list).
        case 11:
            return "level_tip_shupian";
        case 12:
            return "level_tip_jikuai";
        case 16:
            return "level_tip_xgz";
        case 13:
            return "level_tip_shengcai";
        case 14:
            return "level_tip_peigen";
        case 15:
            return "level_tip_zhishi";
        case 17:
            return "level_tip_juice";
        case 19:
            return "level_tip_fang";
        case 21:
            return "level_tip_kaoxiang";
        case 23:
            return "level_tip_panRt2";
        case 26:
            return "level_tip_creamQ";
        case 27:
            return "level_tip_danta";
        case 28:
            return "level_tip_ttq";
        case 29:
            return "level_tip_njb";
        case 30:
            return "level_tip_caomei";
        case 31:
            return "level_tip_lanmei";
        case 32:
            return "level_tip_binggan";
        case 33:
            return "level_tip_naicha";
        case 34:
            return "level_tip_bubble";
        default:
            return "";
    }
}

void LevelGridItem::Awake() {
    eng::Node* r = &node();
    // The card's root serves as its button, and each lock panel carries its own background, so
    // several refs point to the same node on purpose.
    btn = r;
    unLockPanel = Child(r, "UnLockPanel");
    unLockPanelImage = unLockPanel;
    lockPanel = Child(r, "LockPanel");
    lockPanelImage = lockPanel;
    lockBtn = Child(r, "LockPanel/LockBtn");
    star = Child(r, "UnLockPanel/Star");
    keys[0] = Child(r, "UnLockPanel/Key1");
    keys[1] = Child(r, "UnLockPanel/Key2");
    levelNum = Child(r, "LevelNum");
    checkObj = Child(r, "CheckObj");
    tipObj = Child(r, "TipObj");
    tipImage = Child(r, "TipObj/TipImage");
}

// The model is copied because the click handlers read it later, when the caller's object may be
// gone.
void LevelGridItem::UpdateView(const LevelGridModel& m) {
    model = m;
    const LevelData& d = model.levelData;
    Wire(btn.get(), [this] { BtnEvent(); });
    SetText(levelNum.get(), std::to_string(d.id));
    SetActive(checkObj.get(), model.isCheck);
    bool open = model.keyType > 0;
    SetActive(lockPanel.get(), !open);
    SetActive(unLockPanel.get(), open);
    SetActive(star.get(), open);
    Wire(lockBtn.get(), [this] {
        Sound("ui_click3");
        // The owner is checked when the click happens, so a card without one just plays the sound.
        if (owner) owner->ShowHint(Loc("1019"), lockBtn.get());
    });
    // keyType is one more than the keys won: 1 shows neither key, 2 the first, and 3 both.
    SetActive(keys[0].get(), model.keyType >= 2);
    SetActive(keys[1].get(), model.keyType >= 3);
    bool hard = d.hardType != 0;
    SetSprite(lockPanelImage.get(), hard ? "level_lock2_bg" : "level_lock_bg1");
    SetSprite(unLockPanelImage.get(), hard ? "level_unlock_bg2" : "level_unlock_bg1");
    // The level to play next opens without a star, unless the table ends with it.
    if (d.id == UILevelList::CurrentLevel() && d.id != UILevelList::LevelCount()) {
        // Overrides the lock, key and star states set above, so this block has to stay after them.
        SetActive(lockPanel.get(), false);
        SetActive(unLockPanel.get(), true);
        SetActive(keys[0].get(), false);
        SetActive(keys[1].get(), false);
        SetActive(star.get(), false);
    }
    const auto& unlock = d.unlockCrafting;
    // A -1 anywhere in the list counts as no station, and so does an empty list. The empty check
    // also guards the front() call below, which needs at least one element.
    bool none = std::find(unlock.begin(), unlock.end(), -1) != unlock.end() || unlock.empty();
    // A station without a tip picture gets no tip: an empty one is a blank white bubble.
    const std::string tip = none ? std::string() : SpiteName(unlock.front());
    // Besides a missing picture, level 1 and levels already won show no tip.
    if (tip.empty() || d.id == 1 || model.keyType > 0) {
        SetActive(tipObj.get(), false);
    } else {
        SetActive(tipObj.get(), true);
        // One badge size in every restaurant, whatever each picture's own size, clear of the
        // level number.
        SetSprite(tipImage.get(), tip);
    }
}

void LevelGridItem::BtnEvent() {
    // A tap on the card already selected does nothing, and without an owner there is no list to
    // report to.
    if (model.isCheck || !owner) return;
    const act::ChooseLevel choose{model.levelData.id, world().Service<SceneSwitches>().allUnLock};
    // A refused choice ends here, before the details, the mark or the sound change.
    if (!choose.Query(world())) return;
    owner->SetDetails(model.levelData);
    // Marks this card's own copy of the model; the owner learns the chosen id from the CheckShow
    // call at the end.
    model.isCheck = true;
    SetActive(checkObj.get(), true);
    Sound("ui_click1");
    choose.Execute(world());
    owner->CheckShow(model.levelData.id);
}

eng::Node* LevelGridAdapter::CreateCard(eng::Node* content) {
    eng::Node* card = Spawn(content->world(), "ui/LevelGridItem", content);
    if (!card) return nullptr;
    auto* item = card->GetComponent<LevelGridItem>();
    // The component is added only if the spawned card does not bring its own, so a card does not
    // end up with two.
    if (!item) item = card->AddComponent<LevelGridItem>();
    item->owner = owner_.get();
    // The running counter keeps names distinct, Card0, Card1 and so on; they tell the order of
    // creation, not the level.
    card->name = "Card" + std::to_string(created++);
    return card;
}

void LevelGridAdapter::BindCard(eng::Node* card, int index) {
    LevelGridVH vh{card ? card->GetComponent<LevelGridItem>() : nullptr};
    // A null card, a card without the component or an index outside the list is skipped.
    if (vh.item && index >= 0 && index < GetItemCount()) vh.item->UpdateView(list_[index]);
}

}  // namespace ct
