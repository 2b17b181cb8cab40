// A level entered, played, paused, retried, quit, revived and finished in the booted game, only
// through screen buttons, each loop followed to the screen it hands over to.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioDevice.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/ui/UiClick.h"
#include "game/economy/GameConfig.h"
#include "game/screens/level/LevelScreenHooks.h"

namespace ct::testing {
namespace {

using nlohmann::json;
using BootedLevelLoops = BootedGameTest;

constexpr const char* kPause = "UIGame/TopBar/btnPause";
constexpr const char* kContinue = "UIFinish/SuccessPanel/btnVideoContinue";
constexpr const char* kByDiamonds = "UIGame/RevivePanel/Panel/btnReviveDiamond";
constexpr const char* kClose = "UIGame/RevivePanel/Panel/btnReviveClose";
constexpr const char* kFailContinue = "UIFinish/FailPanel/btnFailContinue";

// A new player is taken straight into level 1; the first win brings the main screen.
TEST_F(BootedLevelLoops, ANewPlayerWinsLevelOneAndLandsOnTheMainScreen) {
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    EXPECT_EQ(level()->CurrentLevelIndex(), 1);
    json hud = State()["hud"];
    EXPECT_EQ(hud["open"], true);
    int gold = economy()->GetGoldNum(), diamonds = economy()->GetDiamondNum();
    int target = static_cast<int>(level()->_targetGold);

    WinLevel();
    // Level 1 is below the doubling video's first level: continue shows at once.
    ASSERT_TRUE(Until(8, [this] { return CanClick(kContinue); })) << State()["finish"].dump();
    json fin = State()["finish"];
    EXPECT_EQ(fin["panels"]["SuccessPanel"], true);
    EXPECT_EQ(fin["total"], std::to_string(target));
    EXPECT_EQ(fin["diamondPaid"], true);
    EXPECT_EQ(economy()->GetGoldNum(), gold + target);
    EXPECT_EQ(economy()->GetDiamondNum(), diamonds + 1);

    Click(kContinue);
    // The level's gold flies to the gold counter as coins, each adding its share on landing.
    ASSERT_TRUE(Until(0.5, [this] { return eng::FindUi(w, "CoinEffect") != nullptr; }));
    const std::string shownBefore = State()["finish"]["curGold"];
    ASSERT_TRUE(
        Until(2, [this, &shownBefore] { return State()["finish"]["curGold"] != shownBefore; }));
    ASSERT_TRUE(UntilOpen("UILoading", 15));
    ASSERT_TRUE(UntilOpen("UIMain", 5));
    json s = State();
    EXPECT_EQ(s["screens"]["open"], json::array({"UIMain"}));
    EXPECT_EQ(s["level"]["unlockedLevel"], 2);
    EXPECT_EQ(s["level"]["state"], "Start");
    EXPECT_EQ(s["screens"]["main"]["level"], "2");
    EXPECT_EQ(s["screens"]["main"]["gold"], std::to_string(economy()->GetGoldNum()));
    EXPECT_EQ(s["screens"]["main"]["hearts"], "5");
    EXPECT_EQ(s["screens"]["main"]["heartTime"], "FULL");
    EXPECT_EQ(s["screens"]["main"]["levelUpBtn"], true) << "upgrades open from level 2 on";

    // The analytics file holds what the loop caused.
    auto text = eng::File::ReadAll(data_.File("analytics/events.jsonl"));
    ASSERT_TRUE(text.has_value());
    for (const char* event : {"\"page\":\"level\"", "logTaskEventWithPage", "\"moneyid\":0"})
        EXPECT_NE(text->find(event), std::string::npos) << event;

    // The loop's music and effects played on the headless device, yet none was ever made into
    // samples: only their lengths were needed.
    ASSERT_NE(eng::GetNullAudioDevice(w), nullptr);
    EXPECT_GT(eng::GetNullAudioDevice(w)->startedCount(), 5);
    auto& clips = eng::AudioClips::Of(w);
    for (const std::string& name : clips.Names())
        EXPECT_FALSE(clips.Find(name)->SamplesMade()) << name;
}

TEST_F(BootedLevelLoops, PauseRetryCostsAHeartAndOpensTheMainAndUpgradeScreens) {
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    ASSERT_TRUE(Until(2, [this] { return CanClick(kPause); }));
    Click(kPause);
    EXPECT_EQ(w.clock().timeScale(), 0);
    EXPECT_EQ(State()["hud"]["panels"]["PausePanel"], true);
    Click("UIGame/PausePanel/Panel/btnRetry");
    Click("UIGame/RetryPanel/Panel/btnRetryNo");
    EXPECT_EQ(State()["hud"]["panels"]["PausePanel"], true);
    Click("UIGame/PausePanel/Panel/btnRetry");
    Click("UIGame/RetryPanel/Panel/btnRetryYes");
    EXPECT_EQ(economy()->GetHeartNum(), 4);
    EXPECT_EQ(State()["hud"]["panels"]["EnergyLossPanel"], true);
    ASSERT_TRUE(UntilOpen("UILevelUp", 3));
    EXPECT_TRUE(IsOpen("UIMain"));
    EXPECT_FALSE(IsOpen("UIGame"));
    EXPECT_EQ(State()["screens"]["main"]["hearts"], "4");
}

TEST_F(BootedLevelLoops, PauseContinueThenQuitGoesBackToTheRestaurant) {
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    ASSERT_TRUE(Until(2, [this] { return CanClick(kPause); }));
    Click(kPause);
    Click("UIGame/PausePanel/Panel/btnContinue");
    EXPECT_EQ(w.clock().timeScale(), 1);
    EXPECT_EQ(level()->GameState(), EGameState::Playing);
    Click(kPause);
    Click("UIGame/PausePanel/Panel/btnQuit");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    EXPECT_EQ(economy()->GetHeartNum(), 4) << "the heart goes before the loading screen";
    ASSERT_TRUE(UntilOpen("UILoading", 3));
    ASSERT_TRUE(UntilOpen("UIMain", 5));
    EXPECT_FALSE(IsOpen("UILevelUp"));
    EXPECT_EQ(level()->GameState(), EGameState::Start);
}

TEST_F(BootedLevelLoops, TimeOutReviveByDiamondsThenByVideoThenGiveUp) {
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    const configJson& c = GameConfig();
    economy()->RefreshDiamond(c.resurgenceDia - economy()->GetDiamondNum());

    EarnAndTimeOut(0);
    ASSERT_TRUE(Until(1, [this] { return CanClick(kByDiamonds); }));
    EXPECT_EQ(w.clock().timeScale(), 0);
    Click(kByDiamonds);
    EXPECT_EQ(economy()->GetDiamondNum(), 0);
    EXPECT_EQ(level()->GameState(), EGameState::Playing);
    EXPECT_NEAR(level()->_levelTime, c.resurgenceTime, 1);

    // Again, now without diamonds: the diamond offer opens over the revive panel.
    EarnAndTimeOut(0);
    ASSERT_TRUE(Until(1, [this] { return CanClick(kByDiamonds); }));
    Click(kByDiamonds);
    EXPECT_TRUE(IsOpen("UINotEnoughDiamond"));
    EXPECT_EQ(State()["hud"]["panels"]["RevivePanel"], true);
    Click("UINotEnoughDiamond/hintPanel/closeDiaBtn");
    EXPECT_FALSE(IsOpen("UINotEnoughDiamond"));

    Click("UIGame/RevivePanel/Panel/btnReviveVideo");
    EXPECT_EQ(State()["ads"]["rewardType"], 4);
    // The stand-in video counts down in unscaled time while the level stands still.
    ASSERT_TRUE(Until(40, [this] { return level()->GameState() == EGameState::Playing; }));
    EXPECT_EQ(w.clock().timeScale(), 1);

    EarnAndTimeOut(0);
    ASSERT_TRUE(Until(1, [this] { return CanClick(kClose); }));
    Click(kClose);
    ASSERT_TRUE(Until(3, [this] { return CanClick(kFailContinue); }));
    EXPECT_EQ(State()["finish"]["panels"]["FailPanel"], true);
    ASSERT_TRUE(Until(2, [this] { return economy()->GetHeartNum() == 4; }));
    Click(kFailContinue);
    ASSERT_TRUE(UntilOpen("UILoading", 2));
    ASSERT_TRUE(UntilOpen("UILevelUp", 5)) << "a loss hands over to the upgrade screen";
    EXPECT_FALSE(IsOpen("UIGame"));
    EXPECT_FALSE(IsOpen("UIFinish"));
}

// Coins of a payout land piece by piece and the last one ends it; a payout of nothing ends at
// once, so a win whose gold went to 0 never waits for coins.
TEST_F(BootedLevelLoops, CoinBurstsPayTheirSharesAndABurstOfNothingEndsAtOnce) {
    auto& fly = LevelScreenHooks::inst().FlyCoins;
    ASSERT_TRUE(fly);
    int paid = 0, landed = 0;
    bool done = false;
    fly(
        {100, 100}, {900, 900}, 100, 10, 1.2f, [&](int share) { paid += share, ++landed; },
        [&] { done = true; });
    EXPECT_EQ(paid, 0);
    ASSERT_TRUE(Until(0.8, [&] { return paid > 0; }));
    EXPECT_FALSE(done);
    ASSERT_TRUE(Until(1, [&] { return done; }));
    EXPECT_EQ(paid, 100);
    EXPECT_EQ(landed, 10);

    done = false;
    fly(
        {100, 100}, {900, 900}, 0, 10, 1.2f, [&](int) { ++landed; }, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(landed, 10);
}

}  // namespace
}  // namespace ct::testing
