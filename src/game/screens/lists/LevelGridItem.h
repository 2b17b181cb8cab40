// One card of the level grid: the level number, lock state, stars and keys earned, the
// selection mark and the picture of the station the level brings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingList.h"
#include "game/config/TableRecords.h"

namespace ct {

class UILevelList;

struct LevelGridModel {
    int itemIndex = 0;  // level id
    LevelData levelData;
    int keyType = 0;  // 0 not won; 1, 2, 3 won with 0, 1, 2 keys
    bool isCheck = false;
};

class LevelGridItem : public eng::Behaviour {
  public:
    eng::Ref<eng::Node> unLockPanel, lockPanel, unLockPanelImage, lockPanelImage, star;
    eng::Ref<eng::Node> keys[2];
    eng::Ref<eng::Node> levelNum, checkObj, tipObj, tipImage, btn, lockBtn, hintCtrl;
    LevelGridModel model;
    eng::Ref<UILevelList> owner;

    void Awake() override;
    void UpdateView(const LevelGridModel& model);
    void BtnEvent();
    // The picture of what a level brings, by the station name it unlocks; "" for none.
    static std::string SpiteName(int id);
};

// Holds a grid card for the recycling list.
struct LevelGridVH {
    eng::Ref<LevelGridItem> item;
};

// Connects the models to the grid's cards.
class LevelGridAdapter : public eng::RecyclingListAdapter {
  public:
    explicit LevelGridAdapter(UILevelList* owner) : owner_(owner) {}
    void SetList(const std::vector<LevelGridModel>& list) { list_ = list; }
    const std::vector<LevelGridModel>& list() const { return list_; }
    int GetItemCount() override { return static_cast<int>(list_.size()); }
    eng::Node* CreateCard(eng::Node* content) override;
    void BindCard(eng::Node* card, int index) override;
    int created = 0;

  private:
    eng::Ref<UILevelList> owner_;
    std::vector<LevelGridModel> list_;
};

}  // namespace ct
