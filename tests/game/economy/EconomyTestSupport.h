// A started game for the economy tests: records loaded at a set date (the game's own date
// wiring), a few box records, the level controller in its main-screen state, and every economy
// hook recorded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/boot/CoreServices.h"
#include "game/config/DataManager.h"
#include "game/economy/BuffController.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/SceneController.h"
#include "game/save/SaveTestSupport.h"

namespace ct::testing {

struct HeartText {
    int heart;
    float time;
    bool infinite;
};

class EconomyTest : public SaveTest {
  protected:
    // Starts the game at `now`; `prepare` edits the player record as the previous run left it,
    // before the economy copies it.
    template <class F>
    NumericalValueManager& Boot(eng::DateTime now, F prepare) {
        Start(now);
        prepare(*DB::inst()->user);
        auto& dm = DataManager::Instance();
        dm.ReadLevelBoxJson(R"([{"id":1,"consumeNum":3,"rewardGold":[100,5],"rewardDiamond":[2]},
                               {"id":2,"consumeNum":4,"rewardGold":[200],"rewardDiamond":[3]}])");
        dm.ReadPlaceBoxJson(R"([{"id":1},{"id":2},{"id":3}])");
        RecordHooks();
        level = SceneController::Instance(world());
        level->SetGameState(EGameState::Start, "test");
        economy = NumericalValueManager::Instance(world());
        economy->Init();
        BuffController::Instance(world())->Init();
        return *economy;
    }
    NumericalValueManager& Boot(eng::DateTime now) {
        return Boot(now, [](tbl_user&) {});
    }

    // The store dates the records by the game's own clock wiring, as the running game does.
    SaveSettings Settings() override {
        SaveSettings s = SaveTest::Settings();
        FillGameDate(s);
        return s;
    }

    void RecordHooks() {
        auto& h = EconomyHooks::inst();
        auto write = h.SetHeartText;
        h.SetHeartText = [this, write](int n, float t, bool inf) {
            hearts.push_back({n, t, inf});
            write(n, t, inf);
        };
        h.PowerRecovery_User = [this](int n) { recovered.push_back(n); };
        h.PowerConsume_User = [this](int n) { consumed.push_back(n); };
        h.TotalCoins_User = [this](int n) { coinsReported.push_back(n); };
        h.OpenInfinitePowerScreen = [this] { ++infiniteScreens; };
    }

    tbl_user& user() { return *DB::inst()->user; }
    BuffController& buff() { return *BuffController::Instance(world()); }

    SceneController* level = nullptr;
    NumericalValueManager* economy = nullptr;
    std::vector<HeartText> hearts;
    std::vector<int> recovered, consumed, coinsReported;
    int infiniteScreens = 0;
};

}  // namespace ct::testing
