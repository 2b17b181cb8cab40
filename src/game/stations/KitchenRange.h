// The griddle: cooks patties and sausages, which burn 10 s after they are done.
#pragma once

#include "game/stations/CookingTable.h"

namespace ct {

class KitchenRange : public CookingTable {
  protected:
    std::string PicturePrefix() const override { return "luzao_"; }
    bool QuickPathAtCooked() const override;
    bool GuideOnTakeOut() const override;
};

}  // namespace ct
