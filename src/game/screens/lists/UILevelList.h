// The level list: a scrolling grid of the current restaurant's levels, the details of the
// selected one, the key progress towards the next level box and the start button.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/common/UIBase.h"
#include "game/screens/lists/LevelGridItem.h"

namespace eng {
class RecyclingList;
}

namespace ct {

class BoxHintCtrl;

class UILevelList : public UIBase {
  public:
    std::shared_ptr<LevelGridAdapter> gridAdapter;
    eng::Ref<eng::RecyclingList> grid;
    eng::Ref<eng::Node> closeBtn, startBtn, keyProgress, keyProgressText, titleRestaurantText,
        titleText, hardBg, hardText, targetIcon, targetText, boxHintBtn, boxHints, hint;
    std::vector<eng::Ref<eng::Node>> specialImages;
    std::vector<LevelGridModel> list;
    int checkTemp = -1;
    static constexpr float kKeyBarWidth = 674;

    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void SetData();
    void SetDetails(const LevelData& levelData);
    void CheckShow(int level);
    void StartBtnEvent();
    void CloseBtnEvent();
    // The self-closing bubble over the list with a text, pointing at `at` when given.
    void ShowHint(const std::string& text, eng::Node* at = nullptr);
    BoxHintCtrl* Bubble() const;
    // The furthest level reached and the number of levels of the current restaurant.
    static int CurrentLevel();
    static int LevelCount();
};

// The current restaurant's level table (may be null).
const std::map<int, LevelData>* CurrentLevelTable();

}  // namespace ct
