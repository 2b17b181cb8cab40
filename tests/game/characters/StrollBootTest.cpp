// The strolling guests and the assistant in the booted game: built by the start-up chain from
// the shipped prefabs.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/characters/AssistantController.h"
#include "game/characters/StrollGuest.h"
#include "game/characters/StrollGuestController.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

TEST(StrollBoot, StartUpBuildsTheHiddenAssistantAndFillsTheDiningHall) {
    eng::test::TempDir data;
    eng::World w({.seed = 5, .echoLog = false});
    ct::StartupSettings s;
    s.persistentDataPath = data.path();
    s.streamingAssetsPath = std::string(CT_BINARY_DIR) + "/assets";
    s.seededGuid = true;
    ASSERT_TRUE(ct::BootGame(w, s));
    ASSERT_TRUE(eng::test::StepUntilReal(
        w,
        [&] {
            auto* sc = ct::SceneController::Existing(w);
            return sc && sc->GameState() == ct::EGameState::Start;
        },
        10));

    ct::AssistantController* a = ct::AssistantController::Existing(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->node().activeSelf());
    EXPECT_EQ(a->currentIndex, ct::AssistantController::kOffStageIndex);

    auto* rc = ct::RestaurantCtrl::Existing(w);
    ASSERT_TRUE(rc && rc->currentRt);
    auto* strollers = dynamic_cast<ct::StrollGuestController*>(rc->currentRt->strollGuestCtrl());
    ASSERT_NE(strollers, nullptr);
    // A new player's hall has no table yet: one or two guests walk, nobody sits.
    const auto guests = strollers->ActiveGuests();
    EXPECT_GE(guests.size(), 1u);
    EXPECT_LE(guests.size(), 2u);
    for (const ct::StrollGuest* g : guests) EXPECT_EQ(g->_type, ct::EStrollType::Stand);
}

}  // namespace
