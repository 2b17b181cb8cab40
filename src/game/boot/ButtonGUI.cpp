/*
 * Builds a column of cheat buttons in developer mode and carries out what each one does. A button
 * hands its caption to the static Press, which picks the cheat by comparing that text, so the
 * captions in the table and in Press must stay identical. Press changes the player record, the
 * device data or the economy manager, and prefers a replacement from ButtonGUIActions where one is
 * set.
 */
#include "game/boot/ButtonGUI.h"

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/config/DataManager.h"
#include "game/core/DevOverlay.h"
#include "game/core/globalData.h"
#include "game/economy/NumericalValueManager.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"

namespace ct {

namespace {

struct Row {
    float y;
    const char* caption;
};
// "Null" matches no branch in Press, so its button does nothing.
constexpr Row kRows[] = {{201, "解锁"}, {300, "金币"}, {400, "装饰币"}, {500, "钻石"},
                         {600, "引导"}, {700, "店铺"}, {850, "Null"}};

tbl_user* User() {
    DB* db = DB::inst();
    return db ? db->user.get() : nullptr;
}

// Through the hook, else the economy manager (which keeps its own copy of the currencies),
// else straight into the player record.
void Add(const std::function<void(int)>& hook,
         const std::function<void(NumericalValueManager&, int)>& viaEconomy, int amount,
         int (tbl_user::*get)() const, void (tbl_user::*set)(int)) {
    // May be null; the economy manager is then passed over and the amount goes to the player
    // record. With no record either, the cheat has no effect.
    eng::World* w = eng::World::Current();
    if (hook) {
        hook(amount);
    } else if (NumericalValueManager* economy = w ? NumericalValueManager::Existing(*w) : nullptr) {
        viaEconomy(*economy, amount);
    } else if (tbl_user* u = User()) {
        (u->*set)((u->*get)() + amount);
    }
}

}  // namespace

ButtonGUIActions& ButtonGUIActions::inst() {
    // Needs a current world, since the actions are kept as a service of it.
    return eng::World::Current()->Service<ButtonGUIActions>();
}

void ButtonGUI::Load(const nlohmann::json& f) {
    SetEnabled(eng::json_fields::ReadEnabled(f, enabled()));
    eng::json_fields::Read(f, "guiSkin", guiSkin);
}

void ButtonGUI::Start() {
    if (globalData::inst().developerMode) Build();
}

// Also from the first frame that finds the developer mode on: start-up may set it after this
// object started.
void ButtonGUI::Update() {
    if (!built_ && globalData::inst().developerMode) Build();
}

void ButtonGUI::Build() {
    // Keeps Update from building a second column once Start or an earlier frame has built one.
    built_ = true;
    eng::Node* canvas = devoverlay::MakeCanvas(&node(), "ButtonGUICanvas");
    for (const Row& row : kRows) {
        eng::Node* b = devoverlay::Place(canvas, row.caption, 10, row.y, 100, 100);
        b->AddComponent<eng::Image>()->color = {1, 1, 1, 0.35f};
        // The listener captures its own string, so the click does not depend on the loop's row.
        std::string caption = row.caption;
        b->AddComponent<eng::Button>()->onClick.AddListener([caption] { Press(caption); });
        devoverlay::AddText(devoverlay::Place(b, "Text", 0, 0, 100, 100), caption, 40);
    }
}

void ButtonGUI::Press(const std::string& caption) {
    const ButtonGUIActions& a = ButtonGUIActions::inst();
    tbl_user* user = User();
    if (caption == "解锁") {
        if (user) {
            // Works on a copy and hands it back through the setter. Only stations already listed
            // in the map are opened; none are added.
            auto unlock = user->CarftingUnlock();
            for (auto& [station, open] : unlock) open = true;
            user->set_CarftingUnlock(std::move(unlock));
        }
        // Runs even when there is no player record, as it stands outside the check above.
        if (a.reinitStations) a.reinitStations();
        eng::Log::Info("<color=#FF6969>-----解锁了所有工具-----</color>");
    } else if (caption == "金币") {
        Add(
            a.addGold, [](NumericalValueManager& e, int n) { e.AddGold(n); }, 100000,
            &tbl_user::gold, &tbl_user::set_gold);
    } else if (caption == "装饰币") {
        Add(
            a.addDecorateCoin, [](NumericalValueManager& e, int n) { e.RefreshDecorateCoin(n); },
            1000, &tbl_user::decorateCoin, &tbl_user::set_decorateCoin);
    } else if (caption == "钻石") {
        Add(
            a.addDiamond, [](NumericalValueManager& e, int n) { e.RefreshDiamond(n); }, 10000,
            &tbl_user::diamond, &tbl_user::set_diamond);
    } else if (caption == "引导") {
        if (UserData* device = UserData::inst()) {
            auto done = device->NoviceGuide();
            // Marks guide ids 0 to 99 as done by appending them to whatever the list already
            // holds.
            for (int i = 0; i < 100; ++i) done.push_back(i);
            device->set_NoviceGuide(std::move(done));
        }
    } else if (caption == "店铺") {
        // The count becomes the ids 0 to count - 1: a count of 3 adds restaurants 0, 1 and 2 with
        // value 1. A count of zero or less changes nothing.
        const int count = a.restaurantCount
                              ? a.restaurantCount()
                              : static_cast<int>(DataManager::Instance().shopDic.size());
        if (user && count > 0) {
            auto pro = user->restaurantPro();
            for (int i = 0; i < count; ++i) pro.emplace(i, 1);  // known ones keep their value
            user->set_restaurantPro(std::move(pro));
        }
    }
}

}  // namespace ct
