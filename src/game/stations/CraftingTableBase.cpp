/*
 * Supplies the setup and helpers that the concrete stations build on. Load takes the prefab's
 * fields, Awake finds the nodes, and Init applies the player's level and unlock before calling the
 * virtual CloseCheckmarks and InitAnimation. A derived Init calls this one first and then
 * LoadData, which fills the record MakeTime reads. Taps go through IsClickAllowed and MoveHere,
 * whose arrival action does the station's real work.
 */
#include "game/stations/CraftingTableBase.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/characters/PlayerController.h"
#include "game/config/DataManager.h"
#include "game/foods/ChildRef.h"
#include "game/foods/KitchenRecord.h"
#include "game/level/SceneController.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

// For the fields checked by hand here, a missing or wrongly typed value keeps the default. The
// station number is cast without a range check.
void CraftingTableBase::Load(const nlohmann::json& f) {
    namespace jf = eng::json_fields;
    if (!f.is_object()) return;
    jf::Read(f, "id", id);
    jf::Read(f, "rt", rt);
    jf::Read(f, "lv", lv);
    if (auto it = f.find("craftingName"); it != f.end() && it->is_number_integer())
        craftingName = static_cast<CraftingName>(it->get<int>());
    if (auto it = f.find("targetPoints"); it != f.end() && it->is_array()) {
        // A list in the data replaces the old one as a whole. Points without two leading numbers
        // are skipped; [1.5, -2] becomes (1.5, -2, 0).
        targetPoints.clear();
        for (const auto& p : *it)
            if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
                targetPoints.push_back({p[0].get<float>(), p[1].get<float>(), 0});
    }
    jf::Read(f, "anim", animPath);
    jf::Read(f, "checkmarks", checkmarksPath);
    jf::Read(f, "skinNamePath", skinNamePath);
    if (auto it = f.find("spriteNames"); it != f.end() && it->is_array()) {
        spriteNames.clear();
        for (const auto& s : *it)
            if (s.is_string()) spriteNames.push_back(s.get<std::string>());
    }
}

void CraftingTableBase::Awake() {
    if (!anim && !animPath.empty()) anim = ComponentAt<eng::SkeletonAnimation>(node(), animPath);
    if (!checkmarks && !checkmarksPath.empty()) checkmarks = node().Find(checkmarksPath);
}

// lv has to be set before InitAnimation, as an override may build its skin name from it. Both
// virtual calls run before the rest of a derived Init, so what they use must be ready from Awake
// or tolerate being empty.
void CraftingTableBase::Init() {
    lv = PlayerCraftingLevel(id, lv);
    Unlock = PlayerCraftingUnlocked(static_cast<int>(craftingName));
    // A locked station is hidden, yet the rest of the setup still runs.
    node().SetActive(Unlock);
    CloseCheckmarks();
    InitAnimation();
}

void CraftingTableBase::ResetCraftingTable() {
    StopAnimation();
    CloseCheckmarks();
}

bool CraftingTableBase::CheckmarksShow(eng::Node* mark, bool show) {
    if (!mark) return false;
    if (mark->activeSelf() != show) mark->SetActive(show);
    return mark->activeSelf();
}

bool CraftingTableBase::LoadData() {
    const auto& tables = DataManager::Instance().craftingTableDic;
    auto it = tables.find(id);
    if (it == tables.end()) {
        eng::Log::Error("厨具表中没有此厨具: id " + std::to_string(id));
        // Blanked so that a failed lookup doesn't leave an earlier record in use.
        data = CraftingTableData{};
        return false;
    }
    data = it->second;
    return true;
}

// Levels count from 1: with times {8, 6, 5}, level 2 reads index 1 and gives 6 s. Level 4 logs an
// error and gives 5 s, as does level 0; an empty list gives 0. A running tutorial overrides the
// table.
float CraftingTableBase::MakeTime() const {
    if (IsAnyGuideRunning()) return static_cast<float>(Const::GUIDCOOKTIME);
    const auto& times = data.makeTimeAry;
    int i = lv - 1;
    if (i >= 0 && i < static_cast<int>(times.size())) return static_cast<float>(times[i]);
    // A level past the table's list would read out of range: the last time listed serves.
    eng::Log::Error("厨具制作时间缺失: id " + std::to_string(id) + " lv " + std::to_string(lv));
    return times.empty() ? 0.0f : static_cast<float>(times.back());
}

void CraftingTableBase::ApplyLevelSprite() {
    if (spriteNames.empty()) return;
    auto* picture = node().GetComponent<eng::SpriteRenderer>();
    if (!picture) return;
    // Raised to at least 1 before the subtraction, so a level of 0 can't wrap to a huge unsigned
    // index. With three pictures, levels 0 and 1 use the first and level 5 the third.
    size_t i = static_cast<size_t>(std::max(lv, 1) - 1);
    picture->sprite = spriteNames[std::min(i, spriteNames.size() - 1)];
}

bool CraftingTableBase::IsClickAllowed() {
    SceneController* sc = SceneController::Instance();
    return sc && sc->IsPlayingOrPause();
}

// The arrival action is dropped if the station has gone by then. The stations rely on this when
// their actions capture a bare this.
void CraftingTableBase::MoveHere(PlayerController* player, Action onArrival) {
    if (!player) {
        eng::Log::Error("厨具点击没有厨师: " + node().name);
        return;
    }
    // The station may be gone by the time the cook arrives (level left, scene cleared).
    eng::Ref<CraftingTableBase> self(this);
    player->Move(targetPoints, [self, onArrival = std::move(onArrival)] {
        if (self && onArrival) onArrival();
    });
}

CraftingTimer* CraftingTableBase::ResolveTimer(const std::string& path) {
    eng::Node* at = ChildAt(node(), path);
    if (!at) {
        eng::Log::Error("厨具没有计时器: " + node().name);
        return nullptr;
    }
    // A dial already below the node is reused, so resolving again doesn't build a second one.
    if (auto* t = at->GetComponentInChildren<CraftingTimer>(true)) return t;
    eng::Node* made =
        world().Service<eng::PrefabLibrary>().Instantiate(world(), "CraftingTimer", at);
    if (!made) return nullptr;
    made->localPosition = {0, 0, 0};
    return made->GetComponent<CraftingTimer>();
}

eng::TrackEntryRef CraftingTableBase::PlayAnim(const char* name, bool loop, int track) {
    eng::SkeletonAnimation* a = anim.get();
    if (!a || !a->valid()) return {};
    return a->SetAnimation(track, name, loop);
}

void CraftingTableBase::SetAnimSkin(const std::string& skin) {
    // Remembered even when the skeleton isn't ready and the skin can't be applied yet.
    skinNamePath = skin;
    eng::SkeletonAnimation* a = anim.get();
    if (a && a->valid()) a->SetSkin(skin);
}

// Both steps are needed: the first puts the skeleton back in its rest pose, the second removes the
// animations that would pose it again.
void CraftingTableBase::ResetAnimPose() {
    eng::SkeletonAnimation* a = anim.get();
    if (!a || !a->valid()) return;
    a->SetToSetupPose();
    a->ClearTracks();
}

}  // namespace ct
