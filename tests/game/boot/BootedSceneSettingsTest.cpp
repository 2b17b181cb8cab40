// The scene's settings are read from the scene file as the game boots: with the decoration
// scene switched off, every level opened, a configuration version and a small memory figure
// set there, the game reads them, and coming back from a level to the main screen hides the
// dining hall and the main screen's decoration controls.
#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/scene/Node.h"
#include "game/core/SceneSwitches.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

using json = nlohmann::json;

class BootedSceneSettings : public BootedGameTest {
  protected:
    bool ChangesFiles() const override { return true; }
    void FixtureFiles(const std::string& dir) override {
        const std::string path = dir + "/prefabs/scenes/Main.json";
        auto text = eng::File::ReadAll(path);
        ASSERT_TRUE(text);
        json scene = json::parse(*text);
        for (json& n : scene["children"])
            for (json& c : n["components"]) {
                if (c["type"] == "GameManager") {
                    c["_closeDecorateScene"] = true;
                    c["allUnLock"] = true;
                    c["ConfigCdnVer"] = "7";
                }
                if (c["type"] == "SceneController") c["_mem"] = 512;
            }
        ASSERT_TRUE(eng::File::WriteAtomic(path, scene.dump()));
    }
};

TEST_F(BootedSceneSettings, TheSceneFilesSettingsAreReadAndTheMainScreenLosesTheDecoration) {
    GameManager* gm = GameManager::Existing(w);
    ASSERT_TRUE(gm);
    EXPECT_TRUE(ct::SceneSwitches::inst()._closeDecorateScene);
    EXPECT_TRUE(ct::SceneSwitches::inst().allUnLock);
    EXPECT_EQ(gm->ConfigCdnVer, "7");
    EXPECT_EQ(level()->_mem, 512);
    EXPECT_TRUE(level()->MemLite());

    // A level, left through the pause menu: back on the main screen.
    Command({{"cmd", "progress"}, {"level", 4}});
    ASSERT_EQ(Command({{"cmd", "level"}, {"index", 4}})["ok"], true);
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    Click("UIGame/TopBar/btnPause");
    Click("UIGame/PausePanel/Panel/btnQuit");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    ASSERT_TRUE(UntilOpen("UIMain", 12));
    Advance(1);
    eng::Node* main = w.root()->FindDeep("UIMain");
    ASSERT_TRUE(main);
    for (const std::string& path : ct::SceneSwitches::inst()._decorateControls) {
        eng::Node* n = main->Find(path);
        ASSERT_TRUE(n) << path;
        EXPECT_FALSE(n->activeInHierarchy()) << path;
    }
    Restaurant* r = RestaurantCtrl::Existing(w)->currentRt.get();
    ASSERT_TRUE(r);
    eng::Node* hall = r->node().Find(ct::SceneSwitches::inst()._decorateScene);
    ASSERT_TRUE(hall);
    EXPECT_FALSE(hall->activeSelf());
}

}  // namespace
}  // namespace ct::testing
