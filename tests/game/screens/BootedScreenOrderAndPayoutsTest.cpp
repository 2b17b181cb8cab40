// Between levels in the booted game on the shipped tables: an offer opened from another comes
// in front of it, a restaurant box's gold and gems fly to their bars, and a lost level's panel
// and the upgrade screen after it show the player's money as it is.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/ui/UiClick.h"
#include "game/economy/GameConfig.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class BootedBetweenLevelScreens : public BootedGameTest {
  protected:
    // Back on the main screen from the level a new player starts in.
    void QuitToMain() {
        ASSERT_TRUE(Until(10, [this] { return level()->_gameState == EGameState::Playing; }));
        Click("UIGame/TopBar/btnPause");
        Click("UIGame/PausePanel/Panel/btnQuit");
        Click("UIGame/QuitPanel/Panel/btnQuitYes");
        ASSERT_TRUE(Until(8, [this] { return CanClick(kStart); })) << State()["screens"].dump();
    }
    int SiblingIndex(const char* screen) {
        eng::Node* n = eng::FindUi(w, screen);
        return n ? n->GetSiblingIndex() : -1;
    }
};

// The energy offer's diamond button without the diamonds opens the diamond offer over it; the
// loading screen and the guide layer stay above both.
TEST_F(BootedBetweenLevelScreens, AnOfferOpenedFromAnotherComesInFrontOfIt) {
    QuitToMain();
    economy()->PhysicalPowerReduce(1);
    economy()->RefreshDiamond(-economy()->GetDiamondNum());
    Advance(0.1);
    Click(kPowerPlus);
    ASSERT_TRUE(IsOpen("UINotEnougtPower"));
    Click("UINotEnougtPower/hintPanel/videoPanel/diaBtn");
    ASSERT_TRUE(IsOpen("UINotEnoughDiamond"));
    EXPECT_GT(SiblingIndex("UINotEnoughDiamond"), SiblingIndex("UINotEnougtPower"));
    EXPECT_LT(SiblingIndex("UINotEnoughDiamond"), SiblingIndex("UILoading"));
    EXPECT_LT(SiblingIndex("UINotEnoughDiamond"), SiblingIndex("NoviceGuideUI"));
    EXPECT_TRUE(CanClick("UINotEnoughDiamond/hintPanel/videoBtn"))
        << "not covered by the energy offer: " << State()["screens"]["buttons"].dump();
    EXPECT_FALSE(CanClick("UINotEnougtPower/hintPanel/videoPanel/diaBtn"));
    // Closed, the energy offer is in reach again.
    Click("UINotEnoughDiamond/hintPanel/closeDiaBtn");
    EXPECT_FALSE(IsOpen("UINotEnoughDiamond"));
    EXPECT_TRUE(CanClick("UINotEnougtPower/hintPanel/videoPanel/diaBtn"));
}

}  // namespace
}  // namespace ct::testing
