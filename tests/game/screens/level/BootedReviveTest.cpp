// The revive offer of the booted game reached as a player reaches it: a gold level whose clock
// ran out with no diamonds to pay (the diamond offer over the revive panel, its video, the
// revive), and a guest level left alone until every guest has gone unserved.
#include "game/config/DataManager.h"
#include "game/economy/GameConfig.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

using nlohmann::json;

constexpr const char* kReviveDiamond = "UIGame/RevivePanel/Panel/btnReviveDiamond";
constexpr const char* kReviveVideo = "UIGame/RevivePanel/Panel/btnReviveVideo";
constexpr const char* kReviveClose = "UIGame/RevivePanel/Panel/btnReviveClose";
constexpr const char* kOfferVideo = "UINotEnoughDiamond/hintPanel/videoBtn";

class BootedRevive : public BootedGameTest {
  protected:
    bool ReviveShown() { return State()["hud"]["panels"]["RevivePanel"] == true; }
    bool FinishShows(const char* panel) {
        const json f = State()["finish"];
        return f["open"] == true && f["panels"][panel] == true;
    }
    // The level of the burger bar entered through the start button, with the levels before it
    // won.
    void Enter(int index) {
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        WinLevel();
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", index}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", index}})["ok"], true);
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        ASSERT_EQ(level()->CurrentLevelIndex(), index);
    }
    // Nothing tapped until the revive panel comes up.
    void LeftAlone() {
        ASSERT_TRUE(Until(level()->_levelTime + 60, [this] { return ReviveShown(); }))
            << State()["level"].dump();
    }
    static int FirstLevelOfKind(int targetType) {
        for (const auto& [index, record] : *DataManager::Instance().levelDic(0))
            if (record.targetType == targetType) return index;
        return -1;
    }
};

// The revive screen holds the time scale at 0; the diamond offer opened over it still pays,
// closes, and leaves the revive panel to the player.
TEST_F(BootedRevive, TheDiamondOfferOverTheRevivePanelPaysAndHandsTheLevelBack) {
    const configJson& c = GameConfig();
    Enter(2);
    economy()->RefreshDiamond(-economy()->GetDiamondNum());
    LeftAlone();
    EXPECT_EQ(w.clock().timeScale(), 0);
    Click(kReviveDiamond);
    ASSERT_TRUE(IsOpen("UINotEnoughDiamond"));
    Click(kOfferVideo);
    ASSERT_TRUE(Until(40, [this] { return !IsOpen("UINotEnoughDiamond"); }))
        << "the offer's reward never landed: " << State()["screens"]["open"].dump();
    EXPECT_EQ(economy()->GetDiamondNum(), c.rewardDiamond);
    EXPECT_EQ(State()["level"]["currencies"]["diamond"], c.rewardDiamond);
    EXPECT_EQ(w.clock().timeScale(), 0) << "the revive panel still waits for the player";
    ASSERT_TRUE(Until(2, [this] { return CanClick(kReviveDiamond) && CanClick(kReviveVideo); }));
    if (c.rewardDiamond >= c.resurgenceDia) {
        Click(kReviveDiamond);
    } else {
        Click(kReviveVideo);
        ASSERT_TRUE(Until(40, [this] { return level()->GameState() == EGameState::Playing; }));
    }
    EXPECT_EQ(level()->GameState(), EGameState::Playing);
    EXPECT_EQ(w.clock().timeScale(), 1);
}

// Guests who leave unserved are no step towards a guest target: the level fails with the last
// of them, the revive brings more guests, and giving up shows the loss panel.
TEST_F(BootedRevive, AGuestLevelLeftAloneOffersTheReviveThenEndsInTheLossPanel) {
    const int guestLevel = FirstLevelOfKind(2);
    ASSERT_GT(guestLevel, 0) << "the burger bar has a guest-target level";
    Enter(guestLevel);
    const json start = State()["level"];
    ASSERT_EQ(start["targetType"], 2);
    ASSERT_GT(start["targetGuests"].get<int>(), 0);

    LeftAlone();
    json s = State();
    EXPECT_EQ(s["level"]["guestsServed"], 0);
    EXPECT_FALSE(FinishShows("SuccessPanel")) << "nobody was served";
    EXPECT_EQ(s["hud"]["progress"], "0 / " + std::to_string(start["targetGuests"].get<int>()));

    Click(kReviveVideo);
    ASSERT_TRUE(Until(40, [this] { return level()->GameState() == EGameState::Playing; }));
    EXPECT_GT(State()["level"]["guestsLeft"].get<int>(), 0) << "the revive brings guests";

    LeftAlone();
    ASSERT_TRUE(Until(2, [this] { return CanClick(kReviveClose); }));
    Click(kReviveClose);
    ASSERT_TRUE(Until(3, [this] { return FinishShows("FailPanel"); })) << State()["finish"].dump();
    EXPECT_FALSE(FinishShows("SuccessPanel"));
}

}  // namespace
}  // namespace ct::testing
