// The developer aids: silent without the developer mode; with it, the frame-rate line, the
// cheat buttons clicked through the real input path, and the idle watcher.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/boot/ButtonGUI.h"
#include "game/boot/CoreComponents.h"
#include "game/boot/FPS.h"
#include "game/boot/FunManager.h"
#include "game/core/LongTimeNoOperation.h"
#include "game/core/globalData.h"
#include "game/economy/NumericalValueManager.h"
#include "game/save/SaveTestSupport.h"

namespace ct::testing {
namespace {

// Eight hours ahead of the server time that the frame-rate test sets, so its expected text can't
// pass by showing this clock instead.
const eng::DateTime kDay = eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0);
// The text says that nothing was done for a long time and that idle monitoring starts over. The
// tests search the world's log for it, so it has to match what the watcher writes, character for
// character.
constexpr const char* kIdle = "长时间无操作,接下来重新进行无操作监测";

using DeveloperAids = SaveTest;

TEST_F(DeveloperAids, DoNothingWithoutTheDeveloperMode) {
    DB& db = Start(kDay);
    eng::World& w = world();
    auto* fps = w.CreateNode("FPS")->AddComponent<FPS>();
    auto* gui = w.CreateNode("ButtonGUI")->AddComponent<ButtonGUI>();
    auto* idle = w.CreateNode("Idle")->AddComponent<LongTimeNoOperation>();
    // The watcher is allowed to check, so its silence during the 35 s can't be explained by this
    // switch being off.
    idle->isAllowCheck = true;
    w.RunSeconds(35);
    EXPECT_TRUE(fps->node().children().empty());
    EXPECT_TRUE(gui->node().children().empty());
    EXPECT_EQ(fps->text(), "");
    EXPECT_FALSE(w.Logs().Contains(kIdle));
    EXPECT_FALSE(eng::CanClickUi(w, "ButtonGUI/ButtonGUICanvas/金币"));
    EXPECT_EQ(db.user->gold(), 300);

    // Start-up may switch the mode on after the aids started: they appear from then on.
    globalData::inst().developerMode = true;
    // The same components are kept, and one step is enough for both to build their canvases. They
    // therefore have to look at the flag while running, not just once when they are created.
    w.Step();
    EXPECT_NE(w.Find("FPS/FPSCanvas/FPSText"), nullptr);
    EXPECT_TRUE(eng::CanClickUi(w, "ButtonGUI/ButtonGUICanvas/金币"));
}

TEST_F(DeveloperAids, FrameRateLineShowsTheRateQualityAndServerClock) {
    NewRun(kDay);
    eng::World& w = world();
    globalData::inst().developerMode = true;
    // The first argument is the time type, which the line prints as `t:1`. The 1.01 s run that
    // follows carries the server clock from 01:00:00 to 01:00:01.
    FunManager::Instance()->SetServerTime(1, eng::DateTime::FromParts(2026, 3, 10, 1, 0, 0));
    auto* fps = w.CreateNode("FPS")->AddComponent<FPS>();
    w.RunSeconds(1.01);
    EXPECT_NEAR(fps->shownRate(), 60, 0.5);
    EXPECT_EQ(fps->text(), "FPS:60 , Quality:2 , t:1,2026-03-10 01:00:01 ");
    eng::Node* label = w.Find("FPS/FPSCanvas/FPSText");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<eng::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, fps->text());
    EXPECT_EQ(text->fontSize, 36);
    EXPECT_EQ(text->color, (eng::Color{1, 0, 0, 1}));
    // Screen y grows upwards, so the distance from the top edge is checked on yMax against the
    // screen height.
    const eng::Rect r = eng::RectOf(label)->ScreenRect();  // 20, 5 from the top left
    EXPECT_NEAR(r.x, 20, 0.5);
    EXPECT_NEAR(r.yMax(), w.screenHeight() - 5, 0.5);
    EXPECT_NEAR(r.w, 680, 0.5);

    // A pause freezes the clock part but not the rate.
    w.clock().SetTimeScale(0);
    // The server clock counts real ticks even in a pause, so an unchanged 01:00:01 means that this
    // part of the text is not refreshed, not that the clock stopped.
    w.RunSeconds(2);
    EXPECT_NEAR(fps->shownRate(), 60, 0.5);
    EXPECT_NE(fps->text().find("t:1,2026-03-10 01:00:01 "), std::string::npos);
}

TEST_F(DeveloperAids, CheatButtonsChangeTheRecords) {
    DB& db = Start(kDay);
    eng::World& w = world();
    globalData::inst().developerMode = true;
    // Two locked tools and a single shop give the unlock and shop buttons something to change.
    // With a restaurant count of 2, the shop button has to add entry 1 and leave entry 0 as it is.
    db.user->set_CarftingUnlock({{1, false}, {2, false}});
    db.user->set_restaurantPro({{0, 0}});
    int reinit = 0, viaEconomy = 0;
    ButtonGUIActions::inst().reinitStations = [&] { ++reinit; };
    ButtonGUIActions::inst().restaurantCount = [] { return 2; };
    w.CreateNode("ButtonGUI")->AddComponent<ButtonGUI>();
    w.Step();
    // The caption is also the button's node name below the canvas. A failed ASSERT leaves only
    // this lambda, so the test goes on to the next click and the message has to name the caption.
    auto click = [&](const char* caption) {
        auto r = eng::ClickUi(w, std::string("ButtonGUI/ButtonGUICanvas/") + caption);
        ASSERT_TRUE(r.ok) << caption << ": " << r.reason;
        w.RunFrames(2);
    };
    click("金币");
    click("装饰币");
    click("钻石");
    // No currency hook is set yet, so the clicks land in the user record: 300 gold at the start
    // plus 100000.
    EXPECT_EQ(db.user->gold(), 300 + 100000);
    EXPECT_EQ(db.user->decorateCoin(), 1000);
    EXPECT_EQ(db.user->diamond(), 10000);

    click("解锁");
    EXPECT_EQ(db.user->CarftingUnlock(), (std::map<int, bool>{{1, true}, {2, true}}));
    EXPECT_EQ(reinit, 1);
    EXPECT_TRUE(w.Logs().Contains("<color=#FF6969>-----解锁了所有工具-----</color>"));

    // The guide list may already hold entries, so the growth is measured against its size before
    // the click. The hundred added entries end with 99.
    const size_t guides = UserData::inst()->NoviceGuide().size();
    click("引导");
    ASSERT_EQ(UserData::inst()->NoviceGuide().size(), guides + 100);
    EXPECT_EQ(UserData::inst()->NoviceGuide().back(), 99);

    click("店铺");
    EXPECT_EQ(db.user->restaurantPro(), (std::map<int, int>{{0, 0}, {1, 1}}));

    // With the economy wired in, currencies go through it.
    ButtonGUIActions::inst().addGold = [&](int n) { viaEconomy += n; };
    click("金币");
    click("Null");
    // The hook takes the place of the direct write: it receives the 100000 while the record keeps
    // its gold from the first click. The "Null" button adds nothing to either.
    EXPECT_EQ(viaEconomy, 100000);
    EXPECT_EQ(db.user->gold(), 300 + 100000);
}

TEST_F(DeveloperAids, CurrencyCheatsGoThroughTheEconomyWhenItRuns) {
    DB& db = Start(kDay);
    eng::World& w = world();
    globalData::inst().developerMode = true;
    // No hook is set by hand here. Once the economy runs, the cheats have to reach it by
    // themselves, and Press does so without any canvas or click.
    NumericalValueManager* economy = NumericalValueManager::Instance(w);
    economy->Init();
    ButtonGUI::Press("金币");
    ButtonGUI::Press("钻石");
    EXPECT_EQ(economy->GetGoldNum(), 300 + 100000);
    EXPECT_EQ(economy->GetDiamondNum(), 10000);
    // Had the cheat changed only the record, the economy would still count from 300, and this
    // small addition could overwrite the cheated gold with 305.
    economy->AddGold(5);  // the economy's own copy and the record agree
    EXPECT_EQ(db.user->gold(), 300 + 100000 + 5);
}

TEST_F(DeveloperAids, IdleWatcherLogsAfterTheQuietTimeUntilATouch) {
    NewRun(kDay);
    eng::World& w = world();
    globalData::inst().developerMode = true;
    auto* idle = w.CreateNode("Idle")->AddComponent<LongTimeNoOperation>();
    EXPECT_EQ(LongTimeNoOperation::inst(), idle);
    idle->isAllowCheck = true;
    // With a limit of 5 s, the touch at 4 s restarts the count. The 4.5 s after it stay below the
    // limit although more than 8 s have passed in all; one more second makes about 5.5 s and the
    // line appears.
    idle->maxTimeOffset = 5;
    eng::Input& input = w.System<eng::Input>();
    w.RunSeconds(4);
    input.TouchDown(1, {100, 100});
    w.RunFrames(3);
    input.TouchUp(1);
    w.RunSeconds(4.5);
    EXPECT_FALSE(w.Logs().Contains(kIdle));
    EXPECT_NEAR(idle->lastTouchTime(), 4, 0.1);
    w.RunSeconds(1);
    EXPECT_TRUE(w.Logs().Contains(kIdle));

    // Contains searches the whole log, so the line from the first part must go before its absence
    // can be checked.
    w.Logs().Clear();
    idle->isAllowCheck = false;
    w.RunSeconds(2);
    EXPECT_FALSE(w.Logs().Contains(kIdle));
}

TEST(CoreComponents, PrefabsCanNameTheCoreBehaviours) {
    // A fresh registry holds just what RegisterCoreComponents puts in. Prefabs look behaviours up
    // by these strings, so a changed or dropped name makes Create return null.
    eng::ComponentRegistry r;
    RegisterCoreComponents(r);
    for (const char* name : {"FunManager", "FPS", "ButtonGUI", "LongTimeNoOperation"})
        EXPECT_NE(r.Create(name), nullptr) << name;
}

}  // namespace
}  // namespace ct::testing
