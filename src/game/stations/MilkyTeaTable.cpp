/*
 * Runs a drink station where a single brew fills several cups. A tap sends the player over, and
 * the arrival callback starts the Brew coroutine if some cup is Null and no brew is running. Brew
 * takes those cups from Null to InUse, waits out the make time next to the dial, then turns them
 * Full. The stock lives in the cups, while the table's own state only tells whether a brew is
 * under way.
 */
#include "game/stations/MilkyTeaTable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "game/characters/PlayerController.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/KitchenHooks.h"
#include "game/stations/MilkyTeaCup.h"

namespace ct {

void MilkyTeaTable::Load(const nlohmann::json& f) {
    CraftingTableBase::Load(f);
    eng::json_fields::Read(f, "craftingTimer", timerPath);
}

void MilkyTeaTable::Awake() {
    CraftingTableBase::Awake();
    Resolve();
}

void MilkyTeaTable::Resolve() {
    // Fills in only what is still missing, so Awake, Init and InitAnimation can each call it in
    // any order, and references set beforehand are kept.
    if (!craftingTimer && !timerPath.empty()) craftingTimer = ResolveTimer(timerPath);
    if (cups.empty())
        for (MilkyTeaCup* c : node().GetComponentsInChildren<MilkyTeaCup>(true))
            cups.emplace_back(c);
}

void MilkyTeaTable::Init() {
    CraftingTableBase::Init();
    Resolve();
    state = CraftingState::None;
    LoadData();
    ApplyLevelSprite();
    if (CraftingTimer* t = craftingTimer.get()) t->init();
}

void MilkyTeaTable::InitAnimation() {
    Resolve();
    SetAnimSkin(std::to_string(lv));
    PlayAnim("steady", true);
    for (auto& c : cups)
        if (c) c->Init();
    state = CraftingState::None;
}

bool MilkyTeaTable::CanWork() const {
    for (auto& c : cups)
        if (c && c->cupType == CupType::Null) return true;
    return false;
}

MilkyTeaCup* MilkyTeaTable::GetCup() const {
    return cups.empty() ? nullptr : cups.front().get();
}

void MilkyTeaTable::Click(PlayerController* p, Action, Action novice) {
    if (!IsClickAllowed()) return;
    noviceCallBack = std::move(novice);
    player = p;
    CheckmarksShow(checkmarks.get(), true);
    MoveHere(p, [this] {
        CheckmarksShow(checkmarks.get(), false);
        // Checked on arrival and not at the tap, because another brew may have started or finished
        // during the walk.
        if (CanWork() && state == CraftingState::None) eng::StartRoutine(*this, Brew());
    });
}

eng::Routine MilkyTeaTable::Brew() {
    state = CraftingState::InUse;
    PlaySound("tool_yinliaojimake");
    // With cups Full, Null, Null the last two become InUse; the Full one is skipped here and again
    // after the wait.
    for (auto& c : cups)
        if (c && c->cupType == CupType::Null) c->cupType = CupType::InUse;
    PlayAnim("work", true);
    float t = MakeTime();
    if (CraftingTimer* dial = craftingTimer.get()) dial->StartTiming(t, TimerType::Normal, nullptr);
    co_await eng::Wait(t);

    StopSound("tool_yinliaojimake");
    PlaySound("tool_yinliaojiding");
    // Runs before the cups turn Full, so a tutorial step called from here still sees them
    // unfilled.
    if (noviceCallBack) noviceCallBack();
    // A cup emptied while the tea brewed is filled too.
    for (auto& c : cups)
        if (c && c->cupType != CupType::Full) {
            c->cupType = CupType::Full;
            c->PlayFullAnim();
        }
    PlayAnim("steady", true);
    state = CraftingState::None;
}

void MilkyTeaTable::ResetCraftingTable() {
    // The coroutine has to end first, or a brew still waiting would resume later and fill the cups
    // that are reset below.
    eng::StopAllRoutines(*this);
    if (CraftingTimer* t = craftingTimer.get()) t->StopTiming();
    // A brew cut short never reaches its own StopSound, so the working sound is ended here.
    StopSound("tool_yinliaojimake");
    StopSound("tool_yinliaojiding");
    state = CraftingState::None;
    for (auto& c : cups)
        if (c) c->ResetCup();
    CraftingTableBase::ResetCraftingTable();
}

void MilkyTeaTable::StopAnimation() {
    ResetAnimPose();
}

void MilkyTeaTable::CloseCheckmarks() {
    CheckmarksShow(checkmarks.get(), false);
}

}  // namespace ct
