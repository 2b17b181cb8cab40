// The dessert café's topping tables (strawberry, blueberry, biscuit): like the cutting tables,
// without the scatter animation, with the table's skin by level.
#pragma once

#include "game/stations/ToppingTable.h"

namespace ct {

class IngredientTable : public ToppingTable {
  public:
    void InitAnimation() override;
    int& ingNum() override;

  protected:
    std::string BoardPrefix() const override { return "rt2_anban_"; }
    void PlayClickAnim() override;
    bool DrawOnPutDown() const override { return true; }
};

}  // namespace ct
