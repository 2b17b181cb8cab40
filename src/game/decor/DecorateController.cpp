/*
 * Keeps a restaurant's decoration points and its stored record in step. Entering a restaurant
 * seeds an empty record from the scene, then copies the record back onto the points and connects
 * their hold callbacks. The save methods change the record, store it through the economy and
 * mirror the change onto the live point. Points are numbered from 1, while the style and red-point
 * lists count from 0. Data() picks the record by m_Id, so m_Id must be set before anything reads
 * or saves.
 */
#include "game/decor/DecorateController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/decor/DecorHooks.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/InputManager.h"

namespace ct {

namespace {
DecorateScenePoint* PointOf(eng::Node* n) {
    return n ? n->GetComponent<DecorateScenePoint>() : nullptr;
}
}  // namespace

void DecorateController::Awake() {
    CollectPoints();
}

// Called from both Awake and OnEnterRestaurant, so the points are ready whichever comes first; a
// filled list is left alone.
void DecorateController::CollectPoints() {
    if (!_sceneDecoratePoint.empty()) return;
    for (DecorateScenePoint* p : node().GetComponentsInChildren<DecorateScenePoint>(true))
        _sceneDecoratePoint.emplace_back(p);
    std::stable_sort(_sceneDecoratePoint.begin(), _sceneDecoratePoint.end(),
                     [](const auto& a, const auto& b) { return a->_index < b->_index; });
    // GetPoint finds a point by its position, so indexes must run 1, 2, 3 without gaps. Indexes 1,
    // 2, 4 report that point 3 has index 4; the list is still used as sorted.
    for (size_t i = 0; i < _sceneDecoratePoint.size(); ++i)
        if (_sceneDecoratePoint[i]->_index != static_cast<int>(i) + 1)
            eng::Log::Error("DecorateController: point " + std::to_string(i + 1) + " has index " +
                            std::to_string(_sceneDecoratePoint[i]->_index));
}

// The economy's set wins when there is one, otherwise the controller's own set is used. Changes go
// through the returned reference into the record itself.
DecorateData& DecorateController::Data() {
    auto* economy = NumericalValueManager::Existing(world());
    DecorateDataSet* set = economy ? economy->GetDecorateData() : nullptr;
    return (set ? *set : own_).GetDataByIndex(m_Id);
}

// Without an economy nothing is written and the changes live only in own_.
void DecorateController::Save() {
    if (auto* economy = NumericalValueManager::Existing(world())) economy->SaveDecorateData();
}

// Runs in three stages: fill the empty parts of the record, apply the record to each point, then
// connect the scene input. The id comes first because Data() depends on it.
void DecorateController::OnEnterRestaurant(int id) {
    CollectPoints();
    m_Id = id;
    entered_ = true;
    DecorateData& d = Data();
    // A first visit takes the scene's initial looks.
    if (d.TypeEmpty())
        for (auto& p : _sceneDecoratePoint) d.AddTypeData(p->_currentType);
    // Each part of the record is seeded separately, so a record that has styles but no ownership
    // data still gets the latter.
    if (d.UnlockEmpty())
        for (auto& p : _sceneDecoratePoint) d.AddUnlockData(p->_index, p->_unlockStateList);
    if (d.RedStateEmpty())
        for (auto& p : _sceneDecoratePoint) d.AddRedState(p->_redPointState);
    // Restaurant 1 has base 35, which makes point 3 mission 38; an id outside the table gets base
    // 0.
    const int base = id >= 0 && id < static_cast<int>(BASE_INDEX.size()) ? BASE_INDEX[id] : 0;
    // The callbacks hold a Ref rather than a bare this, since a point may call them after the
    // controller is gone.
    eng::Ref<DecorateController> self(this);
    for (size_t i = 0; i < _sceneDecoratePoint.size(); ++i) {
        DecorateScenePoint& p = *_sceneDecoratePoint[i];
        const int at = static_cast<int>(i);
        // A record shorter than the scene's point list leaves the extra points with their scene
        // style.
        p._currentType = at < static_cast<int>(d.SceneDecorateData.size()) ? d.GetTypeByIndex(at)
                                                                           : p._currentType;
        if (d.SceneUnlockData.count(at + 1)) p._unlockStateList = d.GetUnlockByType(at + 1);
        // The base must be set before the style, because SetDecoratePointType looks up the point's
        // mission.
        p.SetMissionIndex(base);
        p.SetDecoratePointType(p._currentType);
        if (at < static_cast<int>(d.RedPointStateList.size()))
            p._redPointState = d.GetRedStateByIndex(at);
        // A point that shows no picture must not catch taps or holds.
        if (p.EmptySprite()) p.SetColliderEnable(false);
        // Holding works only on a point that the record reports as unlocked; with the controller
        // gone it is refused.
        p.canEdit = [self](const DecorateScenePoint& q) {
            DecorateController* c = self.get();
            return c && c->IsUnlock(q._index);
        };
        p.onHoldDone = [self](DecorateScenePoint& q) {
            DecorateController* c = self.get();
            if (!c) return;
            if (auto& open = c->world().Service<DecorHooks>().openStyleEditor) open(q._index);
        };
    }
    // The long press of the scene input drives the hold ring of the point under it.
    if (auto* input = InputManager::Existing(world())) {
        // These handlers capture nothing and find the point from the node they are given, ignoring
        // nodes without one. The ring takes x and y from the press and its z from depth.
        input->openDecorateProgress = [](eng::Node* n, eng::Vec3 at, float depth) {
            if (DecorateScenePoint* p = PointOf(n)) p->OpenProgressCanvas({at.x, at.y, depth});
        };
        input->closeDecorateProgress = [](eng::Node* n) {
            if (DecorateScenePoint* p = PointOf(n)) p->CloseProgressCanvas();
        };
    }
}

void DecorateController::OnExitRestaurant() {
    entered_ = false;
    m_Id = 0;
}

const std::vector<int>& DecorateController::GetUnlockData(int point) {
    return Data().GetUnlockByType(point);
}

// With owned styles {1, 0, 1}, k = 3 gives true, k = 2 false, and k = 0 or 4 false as out of
// range.
bool DecorateController::GetUnlockState(int point, int k) {
    const auto& owned = GetUnlockData(point);
    return k >= 1 && k <= static_cast<int>(owned.size()) && owned[k - 1] == 1;
}

bool DecorateController::IsUnlock(int point) {
    return Data().HasLockByPosId(point);
}

DecorateScenePoint* DecorateController::GetPoint(int point) const {
    if (point < 1 || point > static_cast<int>(_sceneDecoratePoint.size())) return nullptr;
    return _sceneDecoratePoint[point - 1].get();
}

void DecorateController::SaveSceneStateData(int point, int k) {
    DecorateData& d = Data();
    // The range is that of the stored record, not of the scene, so a record entry can be saved
    // even when its point object is gone.
    if (point < 1 || point > static_cast<int>(d.SceneDecorateData.size())) {
        eng::Log::Error("DecorateController: no point " + std::to_string(point) + " to store");
        return;
    }
    d.SceneDecorateData[point - 1] = k;
    Save();
    if (DecorateScenePoint* p = GetPoint(point)) {
        p->_currentType = k;
        p->SetDecoratePointType(k);
        // Must follow the style change, since EmptySprite reads the sprite just set.
        p->SetColliderEnable(!p->EmptySprite());
    }
}

void DecorateController::SaveSceneUnlockData(int point, int k, int value) {
    DecorateData& d = Data();
    auto it = d.SceneUnlockData.find(point);
    if (it == d.SceneUnlockData.end() || k < 1) {
        eng::Log::Error("DecorateController: no style " + std::to_string(k) + " at point " +
                        std::to_string(point));
        return;
    }
    // Styles skipped over become not owned: {1} with k = 3 and value 1 grows to {1, 0, 1}.
    if (static_cast<int>(it->second.size()) < k) it->second.resize(k, 0);
    it->second[k - 1] = value;
    if (DecorateScenePoint* p = GetPoint(point)) p->_unlockStateList = it->second;
    Save();
}

// Here i counts from 0, as in the stored list, so the scene point is i + 1.
void DecorateController::SaveRedState(int i, int state) {
    Data().SetRedState(i, state);
    if (DecorateScenePoint* p = GetPoint(i + 1)) p->_redPointState = state;
    Save();
}

bool DecorateController::CheckRedPointState(int point) {
    return Data().CheckRedPointState(point);
}

int DecorateController::GetDecorateGroup() {
    DecorateData& d = Data();
    // Noted before the next call because reading the group can store a default; the save is then
    // needed only that first time.
    const bool stored = d.m_DecorateGroup.count(m_Id) != 0;
    const int g = d.GetDecorateGroup(m_Id);
    if (!stored) Save();
    return g;
}

void DecorateController::SaveDecorateGroup() {
    Data().AddDecorateGroup(m_Id);
    Save();
}

// True when a mission of the current group has a position for which the record's HasMissionByPosId
// holds. An unknown group gives false and ids absent from the mission table are skipped. Asking
// for the group may save a default.
bool DecorateController::HasNewDecorateMission() {
    const auto& groups = DataManager::Instance().decorationGroupDic;
    const auto& missions = DataManager::Instance().decorationMissonDic;
    auto g = groups.find(GetDecorateGroup());
    if (g == groups.end()) return false;
    DecorateData& d = Data();
    for (int id : g->second.decorateItemId) {
        auto m = missions.find(id);
        if (m != missions.end() && d.HasMissionByPosId(m->second.positionId)) return true;
    }
    return false;
}

void DecorateController::SetMatHightLight(int point) {
    // The fade of 0.05 starts the point's pulse at half strength; see DecorateScenePoint::Update.
    if (DecorateScenePoint* p = GetPoint(point)) p->SetCurMatProp("_SineGlowFade", 0.05f);
}

void DecorateController::SetPointColliderActive(bool on) {
    for (auto& p : _sceneDecoratePoint)
        if (p) p->SetColliderEnable(on);
}

void DecorateController::SetPointColliderActive(
    const std::function<bool(const DecorateScenePoint&)>& when) {
    // An empty predicate switches every point's colliders off.
    for (auto& p : _sceneDecoratePoint)
        if (p) p->SetColliderEnable(when && when(*p));
}

}  // namespace ct
