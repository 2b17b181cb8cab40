// The control interface's level jump and the level section of the state snapshot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/actions/ActionCommands.h"
#include "game/economy/EconomyComponents.h"
#include "game/level/LevelCommands.h"
#include "game/level/LevelComponents.h"
#include "game/level/LevelTestSupport.h"

namespace ct::testing {
namespace {

using nlohmann::json;

using LevelCommands = LevelTest;

// Sends commands as text, as an outside driver would, and checks the effect on the same controller
// and fakes that the other level tests use.
TEST_F(LevelCommands, ALevelCommandSwitchesAndStartsTheLevel) {
    eng::ControlInterface control(world());
    AddLevelCommands(control, world());
    act::AddActionCommands(control, world());  // the level jump
    auto& h = LevelHooks::inst();
    h.SetGamingCamera = [this] { calls.push_back("camera"); };
    h.RefreshStrollingGuests = [this] { calls.push_back("strollers"); };

    json reply = json::parse(control.HandleLine(R"({"cmd":"level","index":2})"));
    EXPECT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(level->CurrentLevelIndex(), 2);
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    EXPECT_TRUE(Called("camera"));
    EXPECT_TRUE(Called("strollers"));
    // Level 2 lists two guests. The fake line appends, so guests left over from an earlier level
    // would raise this number.
    EXPECT_EQ(guests.waiting.size(), 2u);

    // An index without a record, a missing index and an index given as text. Each must be refused
    // and leave level 2 in force, not half switched.
    for (const char* bad :
         {R"({"cmd":"level","index":9})", R"({"cmd":"level"})", R"({"cmd":"level","index":"2"})"}) {
        SCOPED_TRACE(bad);
        json r = json::parse(control.HandleLine(bad));
        EXPECT_EQ(r["ok"], false);
        EXPECT_EQ(level->CurrentLevelIndex(), 2);
    }
}

TEST_F(LevelCommands, TheSnapshotShowsTheLevelAndTheEconomy) {
    eng::ControlInterface control(world());
    AddLevelCommands(control, world());
    act::AddActionCommands(control, world());  // the level jump
    control.HandleLine(R"({"cmd":"level","index":1})");
    level->RefreshGold(25);
    // Spending one heart leaves 4 and shows a wait of 1800. The test never advances the world, so
    // this and the 60 s of level time are still whole.
    economy->PhysicalPowerReduce(1);
    json s = json::parse(control.HandleLine(R"({"cmd":"state"})"))["state"]["level"];
    EXPECT_EQ(s["state"], "Playing");
    EXPECT_EQ(s["index"], 1);
    EXPECT_EQ(s["timeLeft"], 60);
    EXPECT_EQ(s["gold"], 25);
    EXPECT_EQ(s["targetType"], 1);
    EXPECT_EQ(s["targetGold"], 100);
    EXPECT_EQ(s["keyValues"], json::array({60, 100}));
    EXPECT_EQ(s["keys"], 0);
    // The 25 earned in the level is reported apart from the player's own gold, which stays at 300.
    EXPECT_EQ(s["currencies"]["gold"], 300);
    EXPECT_EQ(s["hearts"], 4);
    EXPECT_EQ(s["heartTime"], 1800);
}

// Prefabs refer to components by these strings, so renaming a class or dropping its registration
// would break them without any compile error. Create gives null for a name nobody registered.
TEST(LevelComponents, PrefabsCanNameTheLevelAndEconomyManagers) {
    eng::ComponentRegistry registry;
    RegisterLevelComponents(registry);
    RegisterEconomyComponents(registry);
    for (const char* name :
         {"SceneController", "NumericalValueManager", "BuffController", "RewardController"})
        EXPECT_NE(registry.Create(name), nullptr) << name;
}

}  // namespace
}  // namespace ct::testing
