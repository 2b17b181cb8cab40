// The decoration as a player reaches it in the booted game: from the main screen's button
// through the missions paid in decoration coins, the decoration box the keys open, and the hold
// on a decorated point that previews its other style.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/decor/DirectionalShader.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/presentation/TweenUtility.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/decoration/UIDecorate.h"
#include "game/screens/decoration/UIDecorateCards.h"
#include "game/screens/main/UIMain.h"

namespace ct::testing {
namespace {

using json = nlohmann::json;

class BootedDecoration : public BootedGameTest {
  protected:
    static constexpr const char* kDecorateBtn =
        "UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn";
    static constexpr const char* kFirstMission = "UIDecorate/TaskPanel/Tasks/Task2/Lock";
    static constexpr const char* kSecondMission = "UIDecorate/TaskPanel/Tasks/Task3/Lock";

    // A player past the level that opens decorating, on the main screen of the burger bar.
    void ToMainScreen() {
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 4}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 1}})["ok"], true);
        Advance(4);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
        ASSERT_TRUE(Until(10, [this] { return CanClick(kDecorateBtn); }));
        ASSERT_EQ(economy()->LevelIndex(), 4);
    }
    UIDecorate& screen() { return *FindScreen<UIDecorate>(w); }
    DecorateController& deco() {
        auto* r = RestaurantCtrl::Existing(w)->currentRt.get();
        return *dynamic_cast<DecorateController*>(r->decorateCtrl());
    }
    std::string Sprite(int point) { return deco().GetPoint(point)->FirstSprite(); }
    json Decoration() { return State()["decoration"]; }
    void OpenMission(const char* card) {
        Click(kDecorateBtn);
        ASSERT_TRUE(UntilOpen("UIDecorate", 2));
        ASSERT_TRUE(CanClick(card));
        Click(card);
    }
};

TEST_F(BootedDecoration, MissionsArePaidOnceInCoinsEarnAKeyAndTheBoxOpensByItself) {
    ToMainScreen();
    // Without coins the mission shows the notice and costs nothing.
    OpenMission(kFirstMission);
    EXPECT_TRUE(screen()._hintPanel->activeSelf());
    EXPECT_FALSE(screen()._decorateDetailPanel->activeSelf());
    Click("UIDecorate/HintPanel/CloseBtn");
    Click("UIDecorate/TaskPanel/CloseBtn");
    ASSERT_TRUE(UntilOpen("UIMain", 2));
    EXPECT_TRUE(Sprite(1).empty());

    ASSERT_EQ(Command({{"cmd", "decorate"}, {"coins", 2}})["decorateCoin"], 2);
    OpenMission(kFirstMission);
    ASSERT_TRUE(screen()._decorateDetailPanel->activeSelf());
    EXPECT_EQ(Sprite(1), "zs_zhuozi_1") << "style 1 is previewed";
    // Backing out of the style view costs nothing and leaves the point bare.
    Click("UIDecorate/DetailPanel/CloseBtn");
    EXPECT_TRUE(screen()._decorateTaskPanel->activeSelf());
    EXPECT_TRUE(Sprite(1).empty());
    EXPECT_EQ(economy()->GetDecorateCoinNum(), 2);
    Click(kFirstMission);
    ASSERT_TRUE(screen()._decorateDetailPanel->activeSelf());
    EXPECT_TRUE(CanClick("UIDecorate/DetailPanel/ConfirmBtn")) << "a first gold style is free";
    const int gold = economy()->GetGoldNum();
    const int diamonds = economy()->GetDiamondNum();
    screen().ClickConfirmBtn();
    screen().ClickConfirmBtn();  // a second press of the same showing does nothing
    EXPECT_EQ(economy()->GetDecorateCoinNum(), 1);
    EXPECT_EQ(economy()->GetDecorateBoxKey(), 1);
    EXPECT_EQ(economy()->GetGoldNum(), gold);
    const DecorateData& saved = user()->Decorate().Data().at(0);
    EXPECT_EQ(saved.SceneDecorateData[0], 1);
    EXPECT_EQ(saved.SceneUnlockData.at(1), (std::vector<int>{1, 0}));
    ASSERT_TRUE(UntilOpen("UIMain", 3));
    EXPECT_EQ(Sprite(1), "zs_zhuozi_1");

    // The first box costs one key: it opens by itself and pays its gold and diamond once.
    const auto& box = DataManager::Instance().placeBoxDic.at(1);
    ASSERT_EQ(box.consumeNum, 1);
    ASSERT_TRUE(Until(10, [&] { return economy()->GetGoldNum() != gold; }));
    Advance(5);
    EXPECT_EQ(economy()->GetGoldNum(), gold + box.rewardGold[0]);
    EXPECT_EQ(economy()->GetDiamondNum(), diamonds + box.rewardDiamond[0]);
    EXPECT_EQ(economy()->GetDecorateBoxKey(), 0);
    EXPECT_EQ(economy()->GetDecorateBoxIndex(), 2);
    EXPECT_FALSE(FindScreen<UIMain>(w)->node().FindDeep("rewardPanel")->activeSelf());

    // The group's second mission finishes it: the next group's missions come up.
    EXPECT_EQ(Decoration()["group"], 1);
    OpenMission(kSecondMission);
    Click("UIDecorate/DetailPanel/ConfirmBtn");
    EXPECT_EQ(economy()->GetDecorateCoinNum(), 0);
    EXPECT_EQ(Decoration()["group"], 2);
    EXPECT_EQ(Sprite(2), "zs_penzai_1");
    ASSERT_TRUE(UntilOpen("UIMain", 3));
    ASSERT_TRUE(Until(12, [this] { return CanClick(kDecorateBtn); })) << "the next box has shut";
    Click(kDecorateBtn);
    ASSERT_TRUE(UntilOpen("UIDecorate", 2));
    EXPECT_EQ(screen()._taskContentList[2]->m_Tpl->id, 3);
    EXPECT_EQ(screen()._taskContentList[3]->m_Tpl->id, 4);
    EXPECT_FALSE(screen()._taskContentList[0]->node().activeSelf());
}

// After a confirm the main screen zooms out; the emoji starts from the point on screen once the
// camera is there and lands on the resting emoji at the start of the box bar. Point 1 bounces;
// point 2 is framed by its camera anchor, does not bounce, and a light sweeps over it for 5 s.
TEST_F(BootedDecoration, AConfirmSweepsPointsTwoAndThreeAndTheEmojiWaitsForTheCamera) {
    ToMainScreen();
    ASSERT_EQ(Command({{"cmd", "decorate"}, {"coins", 2}})["ok"], true);
    DecorateScenePoint* one = deco().GetPoint(1);
    DecorateScenePoint* two = deco().GetPoint(2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->_directionalShader.get(), nullptr) << "the burger bar sweeps points 2 and 3";
    ASSERT_NE(two->_directionalShader.get(), nullptr);
    eng::Node* effects = TweenUtility::EffectRoot(w);
    auto emoji = [&] { return effects ? effects->Find("emoji_kaixin") : nullptr; };

    OpenMission(kFirstMission);
    eng::Node& picture = one->_currentSpriteList.at(0)->node();
    Click("UIDecorate/DetailPanel/ConfirmBtn");
    float biggest = 1;
    ASSERT_TRUE(Until(2, [&] {
        biggest = std::max(biggest, picture.localScale.x);
        return IsOpen("UIMain");
    }));
    EXPECT_NEAR(biggest, 1.5f, 0.05f) << "point 1 bounces before the main screen shows";
    ASSERT_TRUE(Until(12, [&] { return CanClick(kDecorateBtn) && !emoji(); }));

    OpenMission(kSecondMission);
    eng::Node& plant = two->_currentSpriteList.at(0)->node();
    auto* camera = eng::Camera::Main(w);
    ASSERT_NE(camera, nullptr);
    Advance(1.1);  // the camera has come to the point
    Click("UIDecorate/DetailPanel/ConfirmBtn");
    ASSERT_TRUE(IsOpen("UIMain")) << "point 2 shows the main screen at once, without a bounce";
    EXPECT_FLOAT_EQ(plant.localScale.x, 1.0f);
    DirectionalShader* sweep = two->_directionalShader.get();
    EXPECT_TRUE(sweep->playing());
    EXPECT_EQ(sweep->node().GetComponent<eng::SpriteRenderer>()->sprite, "zs_penzai_1");
    // The screen slides in (0.6 s), then the camera zooms out over 0.5 s: no emoji before.
    const float before = camera->orthographicSize;
    ASSERT_TRUE(Until(1.5, [&] { return camera->orthographicSize != before; }));
    EXPECT_EQ(emoji(), nullptr) << "the emoji waits for the camera";
    ASSERT_TRUE(Until(0.6, [&] { return emoji() != nullptr; }));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10) << "it starts once the camera is there";
    eng::Node* idle = FindScreen<UIMain>(w)->node().FindDeep("smileEmojiHint");
    ASSERT_NE(idle, nullptr);
    eng::Vec3 last = emoji()->position();
    ASSERT_TRUE(Until(2, [&] {
        if (eng::Node* e = emoji()) last = e->position();
        return !emoji();
    }));
    EXPECT_NEAR(last.x, idle->position().x, 30.0f) << "it lands on the resting emoji";
    EXPECT_NEAR(last.y, idle->position().y, 30.0f);
    EXPECT_GT(sweep->Strength(), 0.5f) << "the sweep is still passing";
    ASSERT_TRUE(Until(4, [&] { return !sweep->playing(); }));
    EXPECT_EQ(sweep->fade(), DirectionalShader::kOff);
    EXPECT_EQ(sweep->Strength(), 0);
}

TEST_F(BootedDecoration, HoldingADecoratedPointPreviewsItsStylesAndClosingRestoresIt) {
    ToMainScreen();
    ASSERT_EQ(Command({{"cmd", "decorate"}, {"coins", 1}})["ok"], true);
    OpenMission(kFirstMission);
    Click("UIDecorate/DetailPanel/ConfirmBtn");
    ASSERT_TRUE(UntilOpen("UIMain", 3));
    Advance(8);  // the emoji, the box and its panel

    const std::string point = Decoration()["points"][0]["path"];
    json r = Command({{"cmd", "press"}, {"object", point}, {"seconds", 3}});
    ASSERT_EQ(r["ok"], true) << r.dump();
    ASSERT_TRUE(UntilOpen("UIDecorate", 2));
    EXPECT_FALSE(IsOpen("UIMain"));
    EXPECT_FALSE(screen().isTask);
    EXPECT_TRUE(screen()._decorateDetailPanel->activeSelf());
    // The diamond style is previewed, not owned: it asks for diamonds or a video.
    Click("UIDecorate/DetailPanel/Items/Item1");
    EXPECT_EQ(Sprite(1), "zs_zhuozi_2");
    EXPECT_TRUE(CanClick("UIDecorate/DetailPanel/DiamondBtn"));
    EXPECT_TRUE(CanClick("UIDecorate/DetailPanel/VideoBtn"));
    EXPECT_FALSE(CanClick("UIDecorate/DetailPanel/ConfirmBtn"));
    Click("UIDecorate/DetailPanel/CloseBtn");
    ASSERT_TRUE(UntilOpen("UIMain", 2));
    EXPECT_EQ(Sprite(1), "zs_zhuozi_1") << "the stored style is back";
    EXPECT_EQ(user()->Decorate().Data().at(0).SceneDecorateData[0], 1);
}

TEST_F(BootedDecoration, InChangeModeOwnedStylesApplyFreeAndAGoldStyleNeedsItsPrice) {
    ToMainScreen();
    // Point 1 owns its gold style, point 2 only its diamond style (a video at its first unlock).
    deco().SaveSceneUnlockData(1, 1, 1);
    deco().SaveSceneStateData(1, 1);
    deco().SaveSceneUnlockData(2, 2, 1);
    deco().SaveSceneStateData(2, 2);
    const std::string base = "UIDecorate/DetailPanel/";
    struct Case {
        int point;
        int card;  // 0: the gold style, 1: the diamond style
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {1, 0, {"ConfirmBtn"}},              // owned
        {1, 1, {"DiamondBtn", "VideoBtn"}},  // diamond style not owned
        {2, 1, {"ConfirmBtn"}},              // owned
        {2, 0, {"GoldBtn"}},                 // gold style, the point already has a style
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point) + "/" + std::to_string(c.card));
        FindScreen<UIMain>(w)->Hide();
        screen().Show();
        screen().OpenDetailPanelByGold(c.point);
        Advance(1.2);
        Click(base + "Items/Item" + std::to_string(c.card));
        for (const char* b : {"ConfirmBtn", "GoldBtn", "DiamondBtn", "VideoBtn"}) {
            const bool want = std::count(c.shown.begin(), c.shown.end(), b) > 0;
            EXPECT_EQ(CanClick(base + b), want) << b;
        }
        Click(base + "CloseBtn");
        ASSERT_TRUE(UntilOpen("UIMain", 2));
    }
    // The gold style of point 2: refused without its price, then bought and placed.
    const int price = DataManager::Instance().decorationItemDic.at(103).goldCoins;
    economy()->AddGold(price - 1 - economy()->GetGoldNum());
    FindScreen<UIMain>(w)->Hide();
    screen().Show();
    screen().OpenDetailPanelByGold(2);
    Advance(1.2);
    Click(base + "Items/Item0");
    EXPECT_EQ(Sprite(2), "zs_penzai_1") << "previewed";
    Click(base + "GoldBtn");
    EXPECT_TRUE(IsOpen("UINotEnoughGold"));
    EXPECT_FALSE(deco().GetUnlockState(2, 1));
    EXPECT_EQ(economy()->GetGoldNum(), price - 1);
    Click("UINotEnoughGold/hintPanel/closeGoldBtn");
    economy()->AddGold(1);
    Click(base + "GoldBtn");
    EXPECT_EQ(economy()->GetGoldNum(), 0);
    EXPECT_TRUE(deco().GetUnlockState(2, 1));
    ASSERT_TRUE(CanClick(base + "ConfirmBtn"));
    Click(base + "ConfirmBtn");
    ASSERT_TRUE(UntilOpen("UIMain", 2));
    EXPECT_EQ(Sprite(2), "zs_penzai_1");
    EXPECT_EQ(user()->Decorate().Data().at(0).SceneDecorateData[1], 1);
}

// Two boxes: the first pays no diamond, the second is the last and repeats.
class BootedDecorationBoxes : public BootedDecoration {
  protected:
    void Fixture(std::map<std::string, std::string>& t) override {
        t["pbox"] = R"([{"id":1,"consumeNum":1,"rewardGold":[100,7],"rewardDiamond":[0]},
                        {"id":2,"consumeNum":2,"rewardGold":[50],"rewardDiamond":[3,9]}])";
    }
};

TEST_F(BootedDecorationBoxes, KeysForTwoBoxesOpenThemOneAfterTheOtherAndTheLastRepeats) {
    ToMainScreen();
    eng::Node* panel = FindScreen<UIMain>(w)->node().FindDeep("rewardPanel");
    ASSERT_TRUE(Until(15, [&] { return !panel->activeSelf() && CanClick(kDecorateBtn); }));
    const int gold = economy()->GetGoldNum();
    const int diamonds = economy()->GetDiamondNum();
    economy()->RefreshDecorateKey(4);
    // The main screen's bar sees the keys when it shows again.
    Click(kDecorateBtn);
    Click("UIDecorate/TaskPanel/CloseBtn");
    ASSERT_TRUE(Until(3, [&] { return panel->activeSelf(); })) << "the first box opens";
    eng::Node* diamondRow = panel->FindDeep("DiamondRow");
    eng::Node* goldRow = panel->FindDeep("GoldRow");
    ASSERT_TRUE(Until(3, [&] { return goldRow->activeSelf(); }));
    EXPECT_FALSE(diamondRow->activeSelf()) << "no diamond row for a box without diamonds";
    auto* burst = panel->FindDeep("boomEffect")->GetComponent<eng::SkeletonAnimation>();
    EXPECT_EQ(burst->CurrentAnimationName(0), "play") << "the box bursts open at \"tanchu\"";
    EXPECT_EQ(economy()->GetDecorateBoxKey(), 3);
    EXPECT_EQ(economy()->GetDecorateBoxIndex(), 2);
    // One second after the first, the surplus opens the second box.
    ASSERT_TRUE(Until(5, [&] { return economy()->GetDecorateBoxKey() == 1; }));
    ASSERT_TRUE(Until(3, [&] { return diamondRow->activeSelf(); }));
    ASSERT_TRUE(Until(15, [&] { return !panel->activeSelf(); }));
    Advance(3);
    EXPECT_EQ(economy()->GetGoldNum(), gold + 100 + 50) << "each box's first amounts, once";
    EXPECT_EQ(economy()->GetDiamondNum(), diamonds + 0 + 3);
    EXPECT_EQ(economy()->GetDecorateBoxIndex(), 2) << "past the last box it comes again";
    EXPECT_EQ(economy()->GetDecorateBoxKey(), 1) << "one key short of the next";
}

}  // namespace
}  // namespace ct::testing
