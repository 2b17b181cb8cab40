// The layered picture of a composite dish: one layer per ingredient picture, placed by a
// layout text and drawn first-on-top, each layer's picture chosen by its food's level.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/FoodTypes.h"

namespace eng {
class Node;
class SpriteRenderer;
}  // namespace eng

namespace ct {

struct SpriteData {
    float x = 0, y = 0, width = 0, height = 0;  // pixels
};

// The layout texts of a picture family: text asset names, or layouts written inline.
struct FoodsLayerScriptable {
    std::vector<std::string> layerJson;
};

class FoodsSpriteCtrl : public eng::Behaviour {
  public:
    FoodsLayerScriptable scriptable;
    FoodSpriteType foodType = FoodSpriteType::Hamburger;
    std::vector<eng::Ref<eng::SpriteRenderer>> sprite;  // layers in list order
    eng::Ref<eng::Node> canvas;                         // the layers' parent
    std::map<std::string, SpriteData> dic;
    std::vector<std::string> compositeIdList;

    std::string canvasPath = "Canvas";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void InitDataHelper(const std::string& compositeId);
    void ReadJosn();
    void SetSortingLayerName(const std::string& sortingName, int layer);

    // Which layout text this picture uses (a burger's depends on its layer count).
    int LayoutIndex() const;

  private:
    void CollectLayers();
};

}  // namespace ct
