// One cup of the milky-tea table: filled by the table's brew, then tapped on its own to give
// the cook one milky tea.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/FoodTypes.h"
#include "game/level/IClickInteraction.h"

namespace eng {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

namespace ct {

class MilkyTeaCup : public eng::Behaviour, public IClickInteraction {
  public:
    static constexpr int kCupUpgradeId = 19;  // the cups' own upgrade record

    eng::Ref<eng::SkeletonAnimation> anim;
    CupType cupType = CupType::Null;
    int lv = 1;
    eng::Ref<eng::Node> checkmarks;
    int milkTeaTemplate = -1;  // the milky tea's food id
    // Without a skeleton the cup's picture stands in: prefix + "kong_"/"man_" + level.
    eng::Ref<eng::SpriteRenderer> picture;
    std::string picturePrefix = "naichabei_";

    std::string animPath = "anim", checkmarksPath = "checkmarks", picturePath = "";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void Init();
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void PlayNullAnim();
    void PlayFullAnim();
    void ResetCup();

  private:
    void Arrived(PlayerController* player, const Action& noviceCallBack);
    void Play(const char* animation, const char* pictureKind);
};

}  // namespace ct
