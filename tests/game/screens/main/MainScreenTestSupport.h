// A started game with the main screen and its offers made from their prefabs on a 1920x1080
// canvas, the ad services wired as start-up wires them, and every later screen the main screen
// reaches recorded.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/economy/EconomyTestSupport.h"
#include "game/economy/GameConfig.h"
#include "game/level/LevelHooks.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/MainScreenComponents.h"
#include "game/screens/common/ScreenCoreComponents.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/offers/UIInfinitePower.h"
#include "game/screens/offers/UINotEnoughDiamond.h"
#include "game/screens/offers/UINotEnoughGold.h"
#include "game/screens/offers/UINotEnougtPower.h"
#include "game/services/ADManager.h"
#include "game/services/AdsManager.h"
#include "game/services/DesktopHost.h"
#include "game/services/DesktopServices.h"
#include "game/services/MyAds.h"

namespace ct::testing {

// Tests built on this fixture call BootScreens first; until then every screen pointer is null.
// They then drive the screens by method, by hook or by simulated click, and read the results back
// from node names, the saved record and the `opened` and `sounds` lists. Both lists only grow, so
// a test that checks a second step clears them or allows for the earlier entries.
class MainScreenTest : public EconomyTest {
  protected:
    // `prepare` receives the player record during Boot, before any screen exists, so starting
    // gold, diamonds or hearts are in place when the screens are made. Settings in `config` can
    // still be changed afterwards.
    template <class F>
    void BootScreens(F prepare) {
        Boot(eng::DateTime::FromParts(2026, 3, 10, 12, 0, 0), prepare);
        eng::World& w = world();
        w.Service<eng::Paths>().SetPersistentDataPath(dir_);
        eng::RegisterEngineComponents(w.components());
        RegisterScreenCoreComponents(w.components());
        RegisterMainScreenComponents(w.components());
        // The source hands out the address of the member, not a copy, so a test that sets
        // `config.zsLevel = 4` after booting is seen by the next reader.
        SetGameConfigSource([this] { return &config; });
        // A small tab-separated text table: a header row, then one row per key. The {0} is filled
        // in when shown, so key 1020 reads "Decorating opens at level 4" when the level is 4.
        GPLocalizeMgr::Instance(w)->OnInit(
            "key\ten\n1020\tDecorating opens at level {0}\n1025\tNext restaurant soon");
        AdsManager::Instance(w)->Init();
        // ADManager is initialised with this object, so it has to be created first.
        ads = MyAds::Create(w);
        ADManager::Create(w)->InitADManager(ads);

        // The canvas comes before the prefabs because each of them is instantiated as its child.
        eng::Node* canvasNode = w.CreateNode("Canvas");
        canvasNode->AddComponent<eng::Canvas>();
        canvasNode->AddComponent<eng::CanvasScaler>()->referenceResolution = {1920, 1080};
        eng::PrefabLibrary& prefabs = w.Service<eng::PrefabLibrary>();
        prefabs.LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs");
        for (const char* name : {"UIMain", "UINotEnoughGold", "UINotEnoughDiamond",
                                 "UINotEnougtPower", "UIInfinitePower"})
            prefabs.Instantiate(w, std::string("ui/") + name, canvasNode);
        main = FindScreen<UIMain>();
        gold = FindScreen<UINotEnoughGold>();
        diamond = FindScreen<UINotEnoughDiamond>();
        power = FindScreen<UINotEnougtPower>();
        infinite = FindScreen<UIInfinitePower>();
        // From here on, leaving the main screen only adds a name to `opened`. Links that carry a
        // mode append it, so openLoading(1) records "loading1".
        main->links.openLevelList = [this] { opened.push_back("levelList"); };
        main->links.openLoading = [this](int mode) {
            opened.push_back("loading" + std::to_string(mode));
        };
        main->links.openDecorate = [this] { opened.push_back("decorate"); };
        main->links.openRestaurantList = [this] { opened.push_back("restaurantList"); };
        main->links.openLevelUp = [this] { opened.push_back("levelUp"); };
        main->links.openNewRtNotice = [this](int mode) {
            opened.push_back("rtNotice" + std::to_string(mode));
        };
        LevelHooks::inst().PlaySound = [this](const std::string& s) { sounds.push_back(s); };
    }
    void BootScreens() {
        BootScreens([](tbl_user&) {});
    }

    template <class T>
    T* FindScreen() {
        return world().root()->GetComponentInChildren<T>(true);
    }
    // Shows the main screen and lets its buttons slide in.
    void ShowMain(std::vector<int> mode = {}) {
        // Right after Show the buttons do not accept clicks yet; 0.7 s is enough for the slide to
        // end.
        main->Show(mode);
        world().RunSeconds(0.7f);
    }
    ::testing::AssertionResult Click(const std::string& path) {
        // A refused click becomes a failure that carries the path and the reason. After an
        // accepted one a single frame runs, so callers see the state after that frame.
        eng::UiClickResult r = eng::ClickUi(world(), path);
        if (!r) return ::testing::AssertionFailure() << path << ": " << r.reason;
        world().Step();
        return ::testing::AssertionSuccess();
    }
    std::string TextOf(const std::string& name) {
        eng::Node* n = world().root()->FindDeep(name);
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Looks at the whole parent chain, so a node that is itself active under a hidden panel counts
    // as not shown. An unknown name also gives false.
    bool Shown(const std::string& name) {
        eng::Node* n = world().root()->FindDeep(name);
        return n && n->activeInHierarchy();
    }
    bool Heard(const std::string& sound) const {
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }
    DesktopHost& host() { return *DesktopHost::Of(world()); }

    // The source installed by BootScreens captures this fixture and points at its `config`, so it
    // must be gone before the fixture is.
    ~MainScreenTest() override { SetGameConfigSource(nullptr); }

    configJson config;
    MyAds* ads = nullptr;
    UIMain* main = nullptr;
    UINotEnoughGold* gold = nullptr;
    UINotEnoughDiamond* diamond = nullptr;
    UINotEnougtPower* power = nullptr;
    UIInfinitePower* infinite = nullptr;
    std::vector<std::string> opened, sounds;
};

}  // namespace ct::testing
