// The tutorials a guest's written order starts.
#include <gtest/gtest.h>

#include "game/characters/GuestHooks.h"
#include "game/characters/GuestTestSupport.h"

namespace ct::test {
namespace {

// Sends one guest per case through the line until its order is written, then compares which hooks
// that order fired. Each case first resets the level, bar, save data and hooks it shares with the
// others, and locals captured by the hooks record what was called.
TEST_F(GuestTest, AnOrderOpensTheLevelsGuideItsScriptedStepOrTheWeakHand) {
    // Both levels are searched for, not fixed: burger is the first whose guide is 4, later the
    // next one whose guide is negative, and 60 bounds each search.
    int burger = 1;  // the hamburger guide's level, and a later one without a guide
    while (burger < 60 && LevelGuide(0, burger) != 4) ++burger;
    int later = burger + 1;
    while (later < 60 && LevelGuide(0, later) >= 0) ++later;
    struct Case {
        const char* what;
        int level;
        std::vector<int> finished;
        bool guideOpens;  // the tutorials can open a guide now
        // With 1 the order calls GiveColaGuide, with 2 InvokeClick10, and the signal must be back
        // at 0 afterwards. A case with 0 starts with no guide running.
        int step;         // the running guide's step signal
        std::vector<int> opened;
        bool paused, weakHand;
        const char* stepRun;
    } cases[] = {
        {"first level, guide not done", 1, {}, true, 0, {1}, true, false, ""},
        {"the guide cannot open", 1, {}, false, 0, {1}, false, true, ""},
        {"guide done", 1, {1}, true, 0, {}, false, true, ""},
        {"hamburger level", burger, {}, true, 0, {4}, true, false, ""},
        {"later level", later, {}, true, 0, {}, false, false, ""},
        {"cola step", 2, {}, true, 1, {}, true, false, "GiveColaGuide"},
        {"click step", 2, {}, true, 2, {}, true, false, "InvokeClick10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        line->ClearLevelGuests();
        bar->ClearSeatsAndCoins();
        // An earlier case may have left the level paused, and a guest only arrives while it is
        // playing.
        level->SetGameState(EGameState::Playing, "test");
        level->SelectLevel(c.level);
        UserData::inst()->set_NoviceGuide(c.finished);
        bool running = c.step != 0;
        int step = c.step;
        bool input = false, weak = false;
        std::string stepRun;
        opened.clear();
        auto& lh = LevelHooks::inst();
        // The request is recorded even when the guide cannot open. Running then stays false, so
        // the second case expects the weak hand and an unpaused level.
        lh.OpenNovice = [&](int n) {
            opened.push_back(n);
            if (c.guideOpens) running = true;
        };
        lh.IsNoviceRunning = [&] { return running; };
        lh.SetSceneInputActive = [&](bool on) { input = on; };
        auto& gh = GuestHooks::inst();
        gh.guideStep = [&] { return step; };
        gh.setGuideStep = [&](int s) { step = s; };
        gh.GiveColaGuide = [&] { stepRun = "GiveColaGuide"; };
        gh.InvokeClick10 = [&] { stepRun = "InvokeClick10"; };
        gh.ShowWeakHandGuid = [&] { weak = true; };
        ASSERT_TRUE(DataManager::Instance().ReadGuestJson(
            "{\"level_" + std::to_string(c.level) + "\": [" + Record(1, "3") + "]}", 1));
        line->Init();
        line->StartGuestQueue();
        ASSERT_NE(Ordering(0), nullptr);
        EXPECT_EQ(opened, c.opened);
        if (!c.opened.empty()) {
            EXPECT_TRUE(input);
        }
        EXPECT_EQ(level->GameState() == EGameState::Pause, c.paused);
        EXPECT_EQ(weak, c.weakHand);
        EXPECT_EQ(stepRun, c.stepRun);
        EXPECT_EQ(step, 0);
    }
    // The hooks above point into this test's frame.
    LevelHooks::inst().IsNoviceRunning = nullptr;
    LevelHooks::inst().SetSceneInputActive = nullptr;
    LevelHooks::inst().OpenNovice = nullptr;
    GuestHooks::inst() = GuestHooks{};
}

}  // namespace
}  // namespace ct::test
