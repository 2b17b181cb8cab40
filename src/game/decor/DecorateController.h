// The decoration of one restaurant scene: its points in order, the restaurant's stored record
// (chosen style, owned styles and seen red points per point, the current mission group), and
// the queries the decoration screen and the main screen ask. Every change is stored at once
// through the economy, which owns the player's decoration record.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/level/RestaurantParts.h"
#include "game/save/DecorateData.h"

namespace ct {

class DecorateScenePoint;

class DecorateController : public eng::Behaviour, public IRestaurantDecorate {
  public:
    // Mission id of a point = its index + its restaurant's base.
    static constexpr std::array<int, 2> BASE_INDEX{0, 35};

    int m_Id = 0;
    std::vector<eng::Ref<DecorateScenePoint>> _sceneDecoratePoint;  // point 1 first

    void Awake() override;

    // The restaurant was built / is going away.
    void EnterDecorate(int rtIndex) override { OnEnterRestaurant(rtIndex); }
    void LeaveDecorate() override { OnExitRestaurant(); }
    void OnEnterRestaurant(int id);
    void OnExitRestaurant();

    // The stored record of this restaurant (the economy's; a scene without one keeps its own).
    DecorateData& Data();
    const std::vector<int>& GetUnlockData(int point);
    bool GetUnlockState(int point, int k);  // style k (from 1) owned
    bool IsUnlock(int point);
    bool IsFirst(int point) { return !IsUnlock(point); }
    DecorateScenePoint* GetPoint(int point) const;
    int PointCount() const { return static_cast<int>(_sceneDecoratePoint.size()); }

    void SaveSceneStateData(int point, int k);
    void SaveSceneUnlockData(int point, int k, int value);
    void SaveRedState(int i, int state);
    bool CheckRedPointState(int point);
    int GetDecorateGroup();
    void SaveDecorateGroup();
    bool HasNewDecorateMission();

    void SetMatHightLight(int point);
    void SetPointColliderActive(bool on);
    void SetPointColliderActive(const std::function<bool(const DecorateScenePoint&)>& when);

  private:
    void CollectPoints();
    void Save();
    DecorateDataSet own_;  // only without an economy (a scene alone, in tests)
    bool entered_ = false;
};

}  // namespace ct
