// A coin effect object: coins made from a template swoop from the effect's place to a target
// (a gain flying to its counter). Its maker places it and sets the target.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Camera;
class Node;
class RectTransform;
}  // namespace eng

namespace ct {

class CoinEffectMgr : public eng::Behaviour {
  public:
    std::string Coin = "ui/CurrencyCoin";  // the coin template
    eng::Ref<eng::Node> targetPos;         // where the coins go
    int num = 0;
    float _time = 1;

    void Load(const nlohmann::json& fields) override;
    // count coins swoop to targetPos; their legs take 0.2 and 0.4 of time. An effect on the
    // interface starts the coins where it is (and with isDes goes after time seconds); one in
    // the scene starts them under "CoinParent" on the canvas where startPos is seen.
    void StartEffect(eng::Vec3 startPos, int count, float time, bool isDes);
    // The canvas point of a scene point: its viewport point over the canvas rect, origin centre.
    static eng::Vec2 WorldToUGUIPosition(eng::RectTransform* canvasRect, eng::Camera* camera,
                                         eng::Vec3 worldPos);

  private:
    void SpawnCoins(eng::Node* parent, float time);
};

}  // namespace ct
