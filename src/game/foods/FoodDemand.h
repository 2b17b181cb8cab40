// One food slot of a guest's order bubble: the food id wanted and its picture.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Node;
}

namespace ct {

class FoodsBase;

class FoodDemand : public eng::Behaviour {
  public:
    int _currentFoodId = -1;
    eng::Ref<eng::Node> _spriteObj;
    eng::Ref<FoodsBase> foodBase;

    void FoodDataInit(int demandId) { SelectFoodType(demandId); }
    void SelectFoodType(int foodId);
    void ClearData();
};

}  // namespace ct
