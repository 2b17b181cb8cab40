/*
 * Shows the current restaurant's levels as a grid, with the details of one level and the key bar.
 * Show does the main work: SetData rebuilds the cards, the grid scrolls to the current level, the
 * bar and details are filled, and act::ChooseLevel selects that level. SetData and CheckShow both
 * edit list and then pass it to the adapter before refreshing the grid. checkTemp holds the
 * zero-based index of the checked card, which lets CheckShow clear the old mark without searching.
 */
#include "game/screens/lists/UILevelList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "game/actions/LevelActions.h"
#include "game/config/DataManager.h"
#include "game/core/SceneSwitches.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/screens/UIController.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/services/MyAnalytics.h"

namespace ct {

using namespace upui;

// Without a user the table of restaurant 0 is used. The result may be null, and callers have to
// test it.
const std::map<int, LevelData>* CurrentLevelTable() {
    tbl_user* u = User();
    return DataManager::Instance().levelDic(u ? u->Restaurant() : 0);
}

int UILevelList::CurrentLevel() {
    return NumericalValueManager::Instance()->_currentLevel;
}

int UILevelList::LevelCount() {
    const auto* t = CurrentLevelTable();
    return t ? static_cast<int>(t->size()) : 0;
}

namespace {

// Rule icons and their texts, by the level's special failure type.
bool RuleOf(int rule, std::string& sprite, std::string& key) {
    // An unknown rule returns false and leaves sprite and key as they were, so the result must be
    // tested before either is used.
    switch (rule) {
        case 1:
            sprite = "level_icon_notBurn", key = "25";
            return true;
        case 2:
            sprite = "level_icon_notLeave", key = "26";
            return true;
        case 3:
            sprite = "level_icon_notAngry", key = "27";
            return true;
        case 4:
            sprite = "level_icon_notRubbish", key = "28";
            return true;
        default:
            return false;
    }
}

}  // namespace

void UILevelList::Awake() {
    if (auto* c = UIController::Existing(world())) c->_uiLevelList = this;
}

void UILevelList::init() {
    UIBase::init();
    eng::Node* r = &node();
    closeBtn = Child(r, "Panel/CloseBtn");
    startBtn = Child(r, "Panel/StartBtn");
    keyProgress = Child(r, "Panel/KeyProgress/Fill");
    keyProgressText = Child(r, "Panel/KeyProgress/Text");
    boxHintBtn = Child(r, "Panel/KeyProgress/BoxBtn");
    titleRestaurantText = Child(r, "Panel/TitleRestaurantText");
    titleText = Child(r, "Panel/Details/TitleText");
    hardBg = Child(r, "Panel/Details/HardBg");
    hardText = Child(r, "Panel/Details/HardBg/HardText");
    targetIcon = Child(r, "Panel/Details/TargetPanel/TargetIcon");
    targetText = Child(r, "Panel/Details/TargetPanel/TargetText");
    hint = Child(r, "Panel/Hint");
    boxHints = hint;
    // Cleared first so that a repeated init does not list the same icons twice. The child order
    // matters: SetDetails puts rule j into child j.
    specialImages.clear();
    if (eng::Node* rules = Child(r, "Panel/Details/SpecialPanel"))
        for (size_t i = 0; i < rules->childCount(); ++i)
            specialImages.push_back(rules->GetChild(i));
    grid = Get<eng::RecyclingList>(r, "Panel/Grid");
    gridAdapter = std::make_shared<LevelGridAdapter>(this);
    if (grid) grid->SetAdapter(gridAdapter);
    Wire(startBtn.get(), [this] { StartBtnEvent(); });
    Wire(closeBtn.get(), [this] { CloseBtnEvent(); });
    Wire(boxHintBtn.get(), [this] {
        // The level box's gold and diamonds as rows of icons.
        std::vector<int> reward = NumericalValueManager::Instance()->GetLevelBoxReward();
        if (BoxHintCtrl* b = Bubble()) {
            // Element 0 is the gold and element 1 the diamonds; an element the reward lacks counts
            // as 0.
            b->Show(BoxHintCtrl::kTypeRewards, "", reward.size() > 0 ? reward[0] : 0,
                    reward.size() > 1 ? reward[1] : 0);
            b->PointAt(boxHintBtn.get());
        }
    });
}

void UILevelList::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    MyAnalytics::Instance()->UIPage_Show(8);
    tbl_user* u = User();
    // Only restaurant index 1 has title 401; the others, and a missing user, get 400.
    SetText(titleRestaurantText.get(), Loc(u && u->Restaurant() == 1 ? "401" : "400"));
    if (BoxHintCtrl* b = Bubble()) b->Hide();
    SetData();
    // Worked through for the scroll below: level 10 gives 9 / 4 = 2, less one row is 1, times 4 is
    // index 4, the start of the second row, with level 10 in the third. Level 3 gives row -1,
    // which max lifts to 0.
    int c = CurrentLevel();
    // The row before the current level's at the top (four cards a row), or the first row: the
    // list never reopens where an earlier look left it.
    if (grid) grid->ScrollToIndex(std::max(0, (c - 1) / 4 - 1) * 4);
    auto* economy = NumericalValueManager::Instance();
    int keys = economy->_levelKeyCount;
    // The box is found from the level index held by SceneController, not from c. If the table has
    // no such box, need stays 0.
    int playing = SceneController::Instance()->CurrentLevelIndex();
    int need = 0;
    auto& boxes = DataManager::Instance().levelBoxDic;
    if (auto b = boxes.find(NumericalValueManager::LevelBoxId(playing)); b != boxes.end())
        need = b->second.consumeNum;
    SetText(keyProgressText.get(), std::to_string(keys) + "/" + std::to_string(need));
    if (auto* bar = keyProgress ? eng::RectOf(keyProgress.get()) : nullptr) {
        // The test on need avoids a division by zero, and min stops the bar at its full width. 3
        // keys of 5 give 0.6 * 674 = 404.4, while 7 of 5 give 674 although the text still reads
        // "7/5".
        float w = need > 0 ? std::min(1.0f, static_cast<float>(keys) / need) * kKeyBarWidth : 0;
        bar->sizeDelta = {w, bar->sizeDelta.y};
    }
    if (const auto* t = CurrentLevelTable())
        if (auto it = t->find(c); it != t->end()) SetDetails(it->second);
    const bool all = world().Service<SceneSwitches>().allUnLock;
    // A refused choice is only logged; the list stays open with the details already filled in.
    if (const act::Verdict v = act::ChooseLevel{c, all}.Execute(world()); !v)
        eng::Log::Error("UILevelList: the next level cannot be chosen: " + v.why);
    // Level ids start at 1 and list indexes at 0, so this points at the card SetData has just
    // checked.
    checkTemp = c - 1;
}

void UILevelList::SetData() {
    list.clear();
    auto* economy = NumericalValueManager::Instance();
    int current = CurrentLevel();
    bool all = world().Service<SceneSwitches>().allUnLock;
    if (const auto* t = CurrentLevelTable())
        for (int id = 1; id <= static_cast<int>(t->size()); ++id) {
            LevelGridModel m;
            m.itemIndex = id;
            // An id missing from the table still gets a card with default data. That keeps the
            // card of level id at index id - 1, which CheckShow counts on.
            if (auto it = t->find(id); it != t->end()) m.levelData = it->second;
            // With everything unlocked each card gets 3, whatever the save holds for its level.
            m.keyType = all ? 3 : economy->GetLevelKeyCount(id);
            m.isCheck = id == current;
            list.push_back(std::move(m));
        }
    if (gridAdapter) gridAdapter->SetList(list);
    if (grid) grid->Refresh();
}

void UILevelList::SetDetails(const LevelData& d) {
    SetText(titleText.get(), Loc("1201", {std::to_string(d.id)}));
    if (d.hardType == 1) {
        SetSprite(hardBg.get(), "level_details_textbg1");
        SetText(hardText.get(), Loc("1203"));
    } else if (d.hardType == 0) {
        SetSprite(hardBg.get(), "level_details_textbg2");
        SetText(hardText.get(), Loc("1202"));
    } else {
        eng::Log::Info("配置hardType有问题");
    }
    // An amount of money wins over a number of customers: targetNum 5 with targetAmount 200 shows
    // 200 beside the gold icon, and targetNum 5 with targetAmount 0 shows 5 beside the other one.
    if (d.targetNum <= 0 || d.targetAmount > 0) {
        SetSprite(targetIcon.get(), "level_icon_glod");
        SetText(targetText.get(), std::to_string(d.targetAmount));
    } else {
        SetSprite(targetIcon.get(), "level_icon_man");
        SetText(targetText.get(), std::to_string(d.targetNum));
    }
    // The icons are reused from level to level, so those of the previous level go off before any
    // are turned on.
    for (auto& img : specialImages) SetActive(img.get(), false);
    const auto& rules = d.specialFail;
    // A -1 anywhere in the rules means that no icon is shown, even if other rules stand beside it.
    if (std::find(rules.begin(), rules.end(), -1) != rules.end()) return;
    // Each rule keeps its own slot and an unknown one leaves a gap: rules {2, 9, 4} light slots 0
    // and 2. Rules beyond the number of icons are dropped.
    for (size_t j = 0; j < rules.size() && j < specialImages.size(); ++j) {
        std::string sprite, key;
        if (!RuleOf(rules[j], sprite, key)) {
            eng::Log::Info("配置specialFail有问题");
            continue;
        }
        eng::Node* icon = specialImages[j].get();
        SetActive(icon, true);
        SetSprite(icon, sprite);
        std::string text = Loc(key);
        eng::Ref<eng::Node> button = icon ? icon->Find("Button_boxHint") : nullptr;
        // text and button are locals of this loop pass, so the click handler carries its own
        // copies.
        Wire(button.get(), [this, text, button] { ShowHint(text, button.get()); });
    }
}

// Moves the check mark alone; the details panel is not touched. With checkTemp 4 and level 8,
// list[7] is set, list[4] is cleared and checkTemp becomes 7. Picking the checked level again must
// not clear it, hence the comparison with level - 1.
void UILevelList::CheckShow(int level) {
    if (level - 1 >= 0 && level - 1 < static_cast<int>(list.size())) list[level - 1].isCheck = true;
    if (checkTemp >= 0 && checkTemp < static_cast<int>(list.size()) && checkTemp != level - 1)
        list[checkTemp].isCheck = false;
    checkTemp = level - 1;
    if (gridAdapter) gridAdapter->SetList(list);
    if (grid) grid->Refresh();
}

void UILevelList::StartBtnEvent() {
    // The hook runs while the list is still showing; hiding comes last.
    CallUpgradeHook(UpgradeScreenHooks::inst().ClickBaseStartBtn);
    Sound("ui_click1");
    Hide();
}

void UILevelList::CloseBtnEvent() {
    Sound("ui_click2");
    Hide();
}

// Looked up afresh at each call and null when the hint node or its bubble is absent, so every
// caller tests the result.
BoxHintCtrl* UILevelList::Bubble() const {
    return hint ? hint->GetComponentInChildren<BoxHintCtrl>(true) : nullptr;
}

void UILevelList::ShowHint(const std::string& text, eng::Node* at) {
    BoxHintCtrl* b = Bubble();
    if (!b) return;
    b->Show(0, text);
    if (at) b->PointAt(at);
}

}  // namespace ct
