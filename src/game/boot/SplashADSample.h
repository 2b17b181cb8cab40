// The splash: loads the main scene on top of itself and covers the screen until start-up
// reports it has finished; it also holds the network-error panel.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Node;
class PrefabLibrary;
}  // namespace eng

namespace ct {

class UIWorkError;

class SplashADSample : public eng::Behaviour {
  public:
    std::string nextScene;  // the prefab of the main scene, set on the object
    eng::Ref<eng::Node> rectSplash;
    eng::Ref<UIWorkError> uiWorkerror;
    bool loadover = false;
    int bfinish = 0;  // 0 running, 1 start-up finished, -1 splash removed

    // The one splash of the World (the system's static instance).
    static SplashADSample* instance(eng::World& w);

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowNetworkError(int type);
    void SplashFinish() { bfinish = 1; }
};

}  // namespace ct
