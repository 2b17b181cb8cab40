// The level fixture with the HUD and the result screen built from their prefabs under a canvas,
// the ad services wired as start-up wires them, and the snapshot of the control interface.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiClick.h"
#include "game/level/LevelTestSupport.h"
#include "game/save/UserData.h"
#include "game/screens/level/LevelScreenComponents.h"
#include "game/screens/level/LevelScreenHooks.h"
#include "game/screens/level/UIFinish.h"
#include "game/screens/level/UIGame.h"
#include "game/services/ADManager.h"
#include "game/services/AdsManager.h"
#include "game/services/MyAds.h"

namespace ct::testing {

class LevelScreensTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        ASSERT_TRUE(DataManager::Instance().ReadLevelBoxJson(
            R"([{"id":1,"consumeNum":8,"rewardGold":[500],"rewardDiamond":[5],
                 "propIdNum":"1-1"}])"));
        // Every level tutorial done: the pause button shows in every level.
        UserData::inst()->set_NoviceGuide({1, 3, 4, 5});
        world().Service<eng::Paths>().SetPersistentDataPath(dir_);
        AdsManager::Instance(world())->Init();
        MyAds* ads = MyAds::Create(world());
        ADManager::Create(world())->InitADManager(ads);

        auto& reg = world().components();
        eng::RegisterEngineComponents(reg);
        RegisterLevelScreenComponents(reg);
        eng::Node* canvas = world().CreateNode("Canvas");
        canvas->AddComponent<eng::Canvas>();
        auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
        scaler->referenceResolution = {2560, 1440};
        scaler->matchWidthOrHeight = 1;
        hud = Build("UIGame", canvas)->GetComponent<UIGame>();
        finish = Build("UIFinish", canvas)->GetComponent<UIFinish>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(finish, nullptr);

        auto& sh = LevelScreenHooks::inst();
        sh.OpenLoading = [this](int mode) { calls.push_back("loading " + std::to_string(mode)); };
        sh.OpenMainAndLevelUp = [this] { calls.push_back("main"); };
        sh.OpenDiamondOffer = [this](int v) {
            calls.push_back("diamond offer " + std::to_string(v));
        };
        control = std::make_unique<eng::ControlInterface>(world());
        eng::AddInputCommands(*control, world());
        AddLevelScreenState(*control, world());
    }

    eng::Node* Build(const std::string& name, eng::Node* parent) {
        auto text = eng::File::ReadAll(std::string(CT_SOURCE_DIR) + "/content/prefabs/ui/" + name +
                                       ".json");
        EXPECT_TRUE(text.has_value()) << name;
        eng::Node* n = text ? eng::InstantiateJson(world(), *text, parent) : nullptr;
        EXPECT_NE(n, nullptr) << name;
        return n;
    }

    // Opens the HUD for a level as the loading screen does and waits for the level to start.
    void StartLevel(int index) {
        level->SelectLevel(index);
        guests.SaveCurrentLevelGuest();
        hud->Show();
        ASSERT_TRUE(
            world().RunUntil(120, [this] { return level->GameState() == EGameState::Playing; }));
    }
    // Lets the level clock run out within a frame or two.
    void TimeOut() {
        level->_levelTime = 0.01f;
        world().Step();
        world().Step();
    }
    void Click(const std::string& path) {
        auto r = eng::ClickUi(world(), path);
        ASSERT_TRUE(r) << path << ": " << r.reason;
        world().Step();
        world().Step();
    }
    // The same click through the control interface's command.
    void ClickCommand(const std::string& path) {
        nlohmann::json reply = nlohmann::json::parse(
            control->HandleLine(nlohmann::json{{"cmd", "click"}, {"ui", path}}.dump()));
        ASSERT_EQ(reply["ok"], true) << reply.dump();
        world().Step();
        world().Step();
    }
    bool Until(double seconds, const std::function<bool()>& pred) {
        return world().RunUntil(static_cast<int>(seconds * 60), pred);
    }
    nlohmann::json State() {
        return nlohmann::json::parse(control->HandleLine(R"({"cmd":"state"})"))["state"];
    }

    UIGame* hud = nullptr;
    UIFinish* finish = nullptr;
    std::unique_ptr<eng::ControlInterface> control;
};

}  // namespace ct::testing
