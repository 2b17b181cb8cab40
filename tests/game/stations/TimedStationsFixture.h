// The kitchen fixture with the timed stations' upgrade records and the shipped dial: stations
// built with a dial, a food spot and a burnt mark, tutorials that can be switched on by name,
// and the level's tutorial and failure calls counted.
#pragma once

#include <set>
#include <string>

#include "game/level/LevelHooks.h"
#include "game/save/UserData.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/KitchenFixture.h"

namespace ct::test {

// Make times: griddle 1 and oven 12 take 5 s, the drink machine 3 s, the cutting table 3 s,
// the ingredient table 4 s, the milky-tea table 6 s.
inline const char* kTimedCraftingTable = R"([
  {"id": 1, "makeTimeAry": [5, 4, 3]},
  {"id": 2, "makeTimeAry": [5]},
  {"id": 3, "makeTimeAry": [3, 2]},
  {"id": 4, "makeTimeAry": [3, 2]},
  {"id": 9, "foodIdAry": [6]},
  {"id": 12, "makeTimeAry": [5, 4]},
  {"id": 15, "makeTimeAry": [6]},
  {"id": 25, "makeTimeAry": [4]}
])";

class TimedStationsTest : public KitchenTest {
  protected:
    std::set<std::string> guides;  // tutorials running, by name
    std::vector<int> opened;       // tutorials the level was asked to open
    int levelFails = 0;            // the level's failure path starts by stopping the music

    void SetUp() override {
        KitchenTest::SetUp();
        DataManager::Instance().craftingTableDic.clear();
        ASSERT_TRUE(DataManager::Instance().ReadCraftingTableJson(kTimedCraftingTable));
        ASSERT_GT(
            FoodPrefabs(world).LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs/stations"),
            0);
        RegisterTemplate({90, "FoodsBase", 5, true, 0});  // milky tea
        UserData::set_inst(std::make_unique<UserData>());
        auto& k = Kitchen(world);
        k.guideRunning = [this](std::string_view g) { return guides.count(std::string(g)) > 0; };
        k.anyGuideRunning = [this] { return !guides.empty(); };
        auto& h = LevelHooks::inst();
        h.OpenNovice = [this](int n) { opened.push_back(n); };
        h.StopBgm = [this](int) { ++levelFails; };
    }

    // A station with a dial, a food spot, a burnt mark and its tap mark, unlocked, initialised.
    template <class T>
    T* Timed(CraftingName name, int upgradeId) {
        eng::Node* n = world.CreateNode(CraftingNameText(name));
        world.CreateNode("checkmarks", n)->SetActive(false);
        world.CreateNode("spawn", n);
        world.CreateNode("timer", n);
        world.CreateNode("burntSprite", n)->SetActive(false);
        n->AddComponent<eng::SpriteRenderer>()->sortingOrder = 300;
        T* s = n->AddComponent<T>();
        s->id = upgradeId;
        s->craftingName = name;
        s->targetPoints = {{1, 0, 0}};
        user->CarftingUnlock()[static_cast<int>(name)] = true;
        s->Init();
        return s;
    }
    bool Stopped(const std::string& sound) {
        auto& s = Kitchen(world).stoppedSounds;
        return std::find(s.begin(), s.end(), sound) != s.end();
    }
    std::vector<int>& Fails() { return Kitchen(world).reportedFails; }
};

}  // namespace ct::test
