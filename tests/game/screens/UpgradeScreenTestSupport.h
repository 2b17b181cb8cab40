// A started game with an interface canvas, the upgrade screens' prefabs from the content folder
// and a small station and food table, for the upgrade, level list and restaurant screen tests.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiClick.h"
#include "engine/ui/UiComponents.h"
#include "game/config/DataManager.h"
#include "game/economy/EconomyTestSupport.h"
#include "game/screens/UpgradeScreenComponents.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"

namespace ct::testing {

class UpgradeScreenTest : public EconomyTest {
  protected:
    // Boots at a fixed date with `prepare` editing the record, then adds the canvas.
    template <class F>
    void BootScreens(F prepare) {
        Boot(eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0), prepare);
        eng::World& w = world();
        eng::RegisterUiComponents(w.components());
        RegisterUpgradeScreenComponents(w.components());
        w.components().Register<BoxHintCtrl>("BoxHintCtrl");  // the lists' bubbles
        w.Service<eng::PrefabLibrary>().LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs");
        canvas = w.CreateNode("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>()->referenceResolution = {1920, 1080};
        auto& h = UpgradeScreenHooks::inst();
        h.PlaySound = [this](const std::string& s) { sounds.push_back(s); };
        h.OpenShortfallOffer = [this](bool diamond, int mode) {
            offers.push_back((diamond ? "diamond:" : "gold:") + std::to_string(mode));
        };
        h.SetUpgradeRed = [this](bool on) { mainUpgradeRed = on; };
        h.ShowMain = [this] { ++mainShown; };
        h.SwitchRt = [this](int rt) { switched.push_back(rt); };
    }

    eng::Node* Spawn(const std::string& prefab) {
        return world().Service<eng::PrefabLibrary>().Instantiate(world(), prefab, canvas);
    }
    // Clicks through the real hit test and lets the tap arrive.
    ::testing::AssertionResult Click(const std::string& path) {
        auto r = eng::ClickUi(world(), path);
        if (!r) return ::testing::AssertionFailure() << path << ": " << r.reason;
        world().Step();
        world().Step();
        return ::testing::AssertionSuccess();
    }
    bool Clickable(const std::string& path) { return eng::CanClickUi(world(), path).ok; }
    bool Shown(const std::string& path) {
        eng::Node* n = world().Find(path);
        return n && n->activeInHierarchy();
    }

    eng::Node* canvas = nullptr;
    std::vector<std::string> sounds, offers;
    std::vector<int> switched;
    bool mainUpgradeRed = false;
    int mainShown = 0;
};

}  // namespace ct::testing
