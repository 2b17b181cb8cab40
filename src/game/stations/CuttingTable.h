// The burger bar's topping tables (lettuce, bacon, cheese): the assistant cuts the topping
// onto the dish, with a scatter animation over the board while it works.
#pragma once

#include "game/stations/ToppingTable.h"

namespace eng {
class SkeletonAnimation;
}

namespace ct {

class CuttingTable : public ToppingTable {
  public:
    eng::Ref<eng::SkeletonAnimation> playingAnim;
    std::string playingAnimPath;

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void InitAnimation() override;
    void StopAnimation() override;
    void PlayingAnimCtrl(bool isPlay) override;

    int& ingNum() override;

  protected:
    std::string BoardPrefix() const override { return "anban_"; }
    void PlayClickAnim() override;
    bool DrawOnPutDown() const override { return false; }
};

}  // namespace ct
