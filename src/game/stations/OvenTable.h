// The oven: bakes the round and square cake bases, which burn 10 s after they are done
// (never while a tutorial runs). Unlike the griddle it has a door animation.
#pragma once

#include "game/stations/CookingTable.h"

namespace ct {

class OvenTable : public CookingTable {
  public:
    void InitAnimation() override;
    void StopAnimation() override;

  protected:
    std::string PicturePrefix() const override { return "ovendi_"; }
    bool QuickPathAtCooked() const override;
    bool GuideOnTakeOut() const override;
    void OnCookingStarted() override;
    void OnTakenOut() override;
    void OnBurnt() override;
};

}  // namespace ct
