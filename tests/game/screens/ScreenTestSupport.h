// A World with the screen canvas for the screen tests: the game's prefabs, a camera, a canvas
// with its scaler and the screen manager, the loading screen from content, and stand-in
// screens (named as the real ones) that record what was asked of them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenCoreComponents.h"
#include "game/screens/common/UIBase.h"

namespace ct::testing {

inline const std::string kPrefabs = std::string(CT_SOURCE_DIR) + "/content/prefabs";

// Records its calls into a shared list: "UIMain.init", "UIMain.Show 2", "UIMain.Hide".
class RecordingScreen : public UIBase {
  public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    int inits = 0;
    int clears = 0;
    void init() override {
        UIBase::init();
        ++inits;
        Note("init");
    }
    void Show(const std::vector<int>& values = {}) override {
        UIBase::Show(values);
        Note("Show" + (values.empty() ? std::string() : " " + std::to_string(values[0])));
    }
    void Hide() override {
        UIBase::Hide();
        Note("Hide");
    }
    void Clear() override { ++clears; }

  private:
    void Note(const std::string& what) {
        if (log) log->push_back(tag + "." + what);
    }
};
// Stand-ins carry the real screens' class names, which is how the manager finds them by name.
namespace stand_in {
class UIMain : public RecordingScreen {};
class UIGame : public RecordingScreen {};
class UILevelUp : public RecordingScreen {};
}  // namespace stand_in

class ScreenWorld {
  public:
    explicit ScreenWorld(int screenW = 1920, int screenH = 1080, uint64_t seed = 3)
        : world(eng::WorldOptions{
              .seed = seed, .screenWidth = screenW, .screenHeight = screenH, .echoLog = false}),
          scope(world) {
        eng::RegisterEngineComponents(world.components());
        RegisterScreenCoreComponents(world.components());
        world.Service<eng::PrefabLibrary>().LoadFolder(kPrefabs);
        eng::Node* cam = world.CreateNode("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<eng::Camera>();
        canvasNode = world.CreateNode("Canvas");
        canvas = canvasNode->AddComponent<eng::Canvas>();
        scaler = canvasNode->AddComponent<eng::CanvasScaler>();
        scaler->screenMatchMode = eng::ScreenMatchMode::Expand;
        main = AddScreen<stand_in::UIMain>("UIMain");
        game = AddScreen<stand_in::UIGame>("UIGame");
        levelUp = AddScreen<stand_in::UILevelUp>("UILevelUp");
        loadingNode =
            world.Service<eng::PrefabLibrary>().Instantiate(world, "ui/UILoading", canvasNode);
        ui = canvasNode->AddComponent<UIController>();
    }

    template <class T>
    T* AddScreen(const std::string& name) {
        eng::Node* n = world.CreateNode(name, canvasNode);
        eng::EnsureRect(n)->StretchToParent();
        n->SetActive(false);
        T* s = n->template AddComponent<T>();
        s->log = &calls;
        s->tag = name;
        return s;
    }

    eng::World world;
    eng::WorldScope scope;
    std::vector<std::string> calls;
    eng::Node* canvasNode = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::CanvasScaler* scaler = nullptr;
    eng::Node* loadingNode = nullptr;
    UIController* ui = nullptr;
    RecordingScreen* main = nullptr;
    RecordingScreen* game = nullptr;
    RecordingScreen* levelUp = nullptr;
};

}  // namespace ct::testing
