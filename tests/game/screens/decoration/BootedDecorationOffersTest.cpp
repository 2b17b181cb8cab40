// The decoration screen's money in the booted game on the shipped tables: the offers opened
// from its style view pay into it, and a mission is only ever finished by paying for it.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/economy/GameConfig.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class BootedDecorationOffers : public BootedGameTest {
  protected:
    static constexpr const char* kDecorateBtn =
        "UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn";
    static constexpr const char* kGoldPlus = "UIDecorate/DetailPanel/GoldBar/PlusBtn";
    static constexpr const char* kDiamondPlus = "UIDecorate/DetailPanel/DiamondBar/PlusBtn";

    // A player at the first level that opens the decoration, back on the main screen with
    // `coins` decoration coins.
    void ReachDecoration(int coins) {
        const int first = GameConfig().zsLevel;
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", first}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", first}})["ok"], true);
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        Click("UIGame/TopBar/btnPause");
        Click("UIGame/PausePanel/Panel/btnQuit");
        Click("UIGame/QuitPanel/Panel/btnQuitYes");
        ASSERT_TRUE(Until(8, [this] { return CanClick(kDecorateBtn); }))
            << State()["screens"].dump();
        ASSERT_EQ(Command({{"cmd", "decorate"}, {"coins", coins}})["ok"], true);
    }
    // The mission view, then the style view of the mission card `task`.
    void OpenMission(const std::string& task) {
        Click(kDecorateBtn);
        ASSERT_TRUE(UntilOpen("UIDecorate", 1));
        Advance(0.5);
        OpenTask(task);
    }
    void OpenTask(const std::string& task) {
        const std::string lock = "UIDecorate/TaskPanel/Tasks/" + task + "/Lock";
        ASSERT_TRUE(CanClick(lock)) << State()["screens"]["buttons"].dump();
        Click(lock);
        Advance(1.2);
        ASSERT_TRUE(CanClick("UIDecorate/DetailPanel/ConfirmBtn") ||
                    CanClick("UIDecorate/DetailPanel/VideoBtn"))
            << State()["screens"]["buttons"].dump();
    }
};

// Gold and diamonds for a video from the style view: the coins fly into the style view's
// display, which counts up to the new total; its plus buttons are back afterwards.
TEST_F(BootedDecorationOffers, OffersFromTheStyleViewPayIntoIt) {
    ReachDecoration(1);
    OpenMission("Task2");
    struct Case {
        const char* plus;
        const char* offer;
        const char* effect;
        const char* piece;  // what flies
        const char* text;
    } cases[] = {
        {kGoldPlus, "UINotEnoughGold", "goldEffect", "Coin", "UIDecorate/DetailPanel/GoldBar/Text"},
        {kDiamondPlus, "UINotEnoughDiamond", "diamondEffect", "Diamond",
         "UIDecorate/DetailPanel/DiamondBar/Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        const bool gold = std::string(c.offer) == "UINotEnoughGold";
        const int before = gold ? economy()->GetGoldNum() : economy()->GetDiamondNum();
        const int reward = gold ? GameConfig().rewardGold : GameConfig().rewardDiamond;
        EXPECT_EQ(UiText(c.text), std::to_string(before));
        Click(c.plus);
        ASSERT_TRUE(IsOpen(c.offer));
        EXPECT_FALSE(UiShown(c.plus)) << "hidden while its offer is open";
        Click(std::string(c.offer) + "/hintPanel/videoBtn");
        ASSERT_TRUE(Until(40, [&] { return UiShown(std::string(c.offer) + "/rewardPanel"); }))
            << "after its video";
        eng::Node* effect = eng::FindUi(w, std::string(c.offer) + "/rewardPanel/" + c.effect);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(Until(1.5, [&] { return effect->FindDeep(c.piece) != nullptr; }))
            << "the coins fly to the style view's display";
        // The count runs up in the style view's display.
        ASSERT_TRUE(Until(3, [&] { return UiText(c.text) != std::to_string(before); }));
        ASSERT_TRUE(Until(4, [&] { return !IsOpen(c.offer); }));
        const int after = gold ? economy()->GetGoldNum() : economy()->GetDiamondNum();
        EXPECT_EQ(after, before + reward);
        EXPECT_EQ(UiText(c.text), std::to_string(after));
        EXPECT_TRUE(CanClick(c.plus)) << "its plus button is back";
        EXPECT_TRUE(IsOpen("UIDecorate"));
    }
}

json Point(const json& state, int index) {
    for (const auto& p : state["decoration"]["points"])
        if (p["index"] == index) return p;
    return json();
}

// A style bought in a mission's style view (by video or diamonds) is the mission's only once it
// is confirmed: leaving the style view gives it up, diamonds back, and the mission stays open.
TEST_F(BootedDecorationOffers, AMissionIsOnlyFinishedByPayingForIt) {
    ReachDecoration(1);
    OpenMission("Task2");
    const json start = State();
    const int point = 1;  // the first mission's point
    ASSERT_EQ(Point(start, point)["owned"], json({0, 0})) << Point(start, point).dump();

    // The second style costs diamonds: bought by video, then the player goes back.
    Click("UIDecorate/DetailPanel/Items/Item1");
    ASSERT_TRUE(CanClick("UIDecorate/DetailPanel/VideoBtn"))
        << State()["screens"]["buttons"].dump();
    Click("UIDecorate/DetailPanel/VideoBtn");
    ASSERT_TRUE(Until(40, [this] { return CanClick("UIDecorate/DetailPanel/ConfirmBtn"); }));
    Click("UIDecorate/DetailPanel/CloseBtn");
    Advance(1);
    ASSERT_TRUE(CanClick("UIDecorate/TaskPanel/Tasks/Task2/Lock")) << "the mission is still open";
    EXPECT_EQ(Point(State(), point)["owned"], json({0, 0}));

    // Bought with diamonds, then left: the diamonds come back.
    OpenTask("Task2");
    const int price = DataManager::Instance()
                          .decorationItemDic
                          .at(DataManager::Instance().decorationMissonDic.at(1).describeId.at(1))
                          .goldCoins;
    economy()->RefreshDiamond(price - economy()->GetDiamondNum());
    Click("UIDecorate/DetailPanel/Items/Item1");
    Click("UIDecorate/DetailPanel/DiamondBtn");
    EXPECT_EQ(economy()->GetDiamondNum(), 0);
    ASSERT_TRUE(CanClick("UIDecorate/DetailPanel/ConfirmBtn"));
    Click("UIDecorate/DetailPanel/CloseBtn");
    Advance(1);
    EXPECT_EQ(economy()->GetDiamondNum(), price);
    EXPECT_EQ(Point(State(), point)["owned"], json({0, 0}));

    // The other mission of the group, paid with the coin: the group is not done.
    OpenTask("Task3");
    Click("UIDecorate/DetailPanel/ConfirmBtn");
    Advance(8);
    const json after = State();
    EXPECT_EQ(after["decoration"]["coins"], 0);
    EXPECT_EQ(Point(after, 2)["owned"], json({1, 0})) << "the mission paid";
    EXPECT_EQ(after["decoration"]["group"], start["decoration"]["group"]);
    EXPECT_EQ(Point(after, point)["owned"], json({0, 0}));
    EXPECT_EQ(Point(after, point)["sprite"], "");
    Click(kDecorateBtn);
    ASSERT_TRUE(UntilOpen("UIDecorate", 1));
    Advance(0.5);
    EXPECT_TRUE(UiShown("UIDecorate/TaskPanel/Tasks/Task2/Lock")) << "not finished";
    EXPECT_FALSE(UiShown("UIDecorate/TaskPanel/Tasks/Task2/Unlock"));
}

// A style bought by video in a mission's style view and confirmed is owned with the mission.
TEST_F(BootedDecorationOffers, AStyleBoughtByVideoIsOwnedWhenTheMissionIsConfirmed) {
    ReachDecoration(1);
    OpenMission("Task2");
    Click("UIDecorate/DetailPanel/Items/Item1");
    Click("UIDecorate/DetailPanel/VideoBtn");
    ASSERT_TRUE(Until(40, [this] { return CanClick("UIDecorate/DetailPanel/ConfirmBtn"); }));
    Click("UIDecorate/DetailPanel/ConfirmBtn");
    Advance(8);
    const json p = Point(State(), 1);
    EXPECT_EQ(p["owned"], json({0, 1})) << p.dump();
    EXPECT_EQ(p["style"], 2);
    EXPECT_EQ(State()["decoration"]["coins"], 0);
}

}  // namespace
}  // namespace ct::testing
