// The HUD's opening, marks, time display, switches and hints.
#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/BackKey.h"
#include "game/screens/level/LevelScreensTestSupport.h"

namespace ct::testing {
namespace {

using nlohmann::json;
using LevelHud = LevelScreensTest;

// Reads a HUD child's x relative to its anchor. For the marks that means a range centred on the
// bar, so a 600-wide field runs from -300 to 300.
float X(UIGame* hud, const char* name) {
    return eng::RectOf(hud->Child(name))->anchoredPosition().x;
}

// Opens a level with two extra conditions and plays the tutorial through hooks. The level must
// stay out of Playing from the moment the tutorial opens until the close action handed to
// SetNoviceCloseAction is called.
TEST_F(LevelHud, TwoExtraConditionsFillBothPanelsAndTheirTutorialStartsTheLevel) {
    std::vector<int> opened;
    bool running = false;
    std::function<void()> closeAction;
    auto& h = LevelHooks::inst();
    // Stands in for the tutorial screen: it records which tutorial was asked for and makes
    // IsNoviceRunning answer true, which is what holds the level back.
    h.OpenNovice = [&](int n) {
        opened.push_back(n);
        running = true;
    };
    h.IsNoviceRunning = [&] { return running; };
    LevelScreenHooks::inst().SetNoviceCloseAction = [&](std::function<void()> f) {
        closeAction = std::move(f);
    };

    // The level is selected before its guests are saved and before the HUD is shown, since Show
    // fills the condition panels from the level selected at that moment.
    level->SelectLevel(5);
    guests.SaveCurrentLevelGuest();
    hud->Show();
    EXPECT_TRUE(hud->Shown("Condition1"));
    EXPECT_TRUE(hud->Shown("Condition2"));
    EXPECT_EQ(hud->Child("imgCondition1")->GetComponent<eng::Image>()->sprite, "img_burn");
    EXPECT_EQ(hud->Child("imgCondition2")->GetComponent<eng::Image>()->sprite, "img_angry");
    EXPECT_EQ(hud->TextOf("txtCondition1"), "25");
    EXPECT_EQ(hud->TextOf("txtCondition2"), "27");
    // Two conditions give offsets of 30 and -10, where a level without conditions has 150 and 100.
    EXPECT_EQ(hud->_targetTop, 30);
    EXPECT_EQ(hud->_targetBottom, -10);
    EXPECT_TRUE(hud->Shown("btnHint1"));
    EXPECT_FALSE(hud->Shown("btnHint2"));
    EXPECT_TRUE(hud->Shown("btnHint3"));

    // Long enough for the opening to end and the tutorial to be requested. The last condition is
    // number 3, which ConditionGuide maps to tutorial 9; the first condition's tutorial is not
    // opened as well.
    world().RunSeconds(1.2);
    EXPECT_EQ(opened, std::vector<int>{9}) << "the last condition's tutorial";
    EXPECT_NE(level->GameState(), EGameState::Playing) << "waits for the tutorial";
    EXPECT_TRUE(Called("sound level_start"));
    ASSERT_TRUE(closeAction);
    // The flag drops before the close action runs, so code that asks IsNoviceRunning during the
    // call already sees the tutorial as finished.
    running = false;
    closeAction();
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    // The level music is not checked right at the start of play but after a further 2.1 s, by when
    // it must have been requested.
    world().RunSeconds(2.1);
    EXPECT_TRUE(Called("bgm 1 bgm_level"));

    std::string hint;
    LevelScreenHooks::inst().ShowBoxHint = [&](int kind, const std::string& key) {
        hint = std::to_string(kind) + " " + key;
    };
    // The second condition's button passes on that condition's own value: 27 is the number shown
    // in txtCondition2.
    Click("UIGame/BottomBar/Conditions/btnHint3");
    EXPECT_EQ(hint, "2 27");
}

TEST_F(LevelHud, NoConditionUsesTheFirstOffsetsAndStartsAtOnce) {
    StartLevel(1);
    EXPECT_FALSE(hud->Shown("Condition1"));
    EXPECT_FALSE(hud->Shown("Condition2"));
    EXPECT_EQ(hud->_targetTop, 150);
    EXPECT_EQ(hud->_targetBottom, 100);
}

// A mark sits at value / last key value * width - width / 2. Key 1 at 60 of 100 gives 0.6 * 600 -
// 300 = 60, while the target and key 2, both at 100, land on the right end at 300.
TEST_F(LevelHud, MarksSitOnTheBarAndPlayOnceEach) {
    StartLevel(1);  // target 100, keys at 60 and 100, a field of 600
    EXPECT_FLOAT_EQ(X(hud, "StarMark"), 300);
    EXPECT_FLOAT_EQ(X(hud, "Key1Mark"), 60);
    EXPECT_FLOAT_EQ(X(hud, "Key2Mark"), 300);
    // The star and the last key share a place: the key sits above the bar, not on the star.
    auto y = [this](const char* mark) {
        return eng::RectOf(hud->Child(mark))->anchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(y("StarMark"), 0);
    EXPECT_FLOAT_EQ(y("Key1Mark"), 0);
    EXPECT_GE(y("Key2Mark"), 56);
    auto barWidth = [this] { return eng::RectOf(hud->Child("imgProgress"))->size().x; };

    // 30 of 100 fills 180 of the 600 units. The next 30 bring the gold to exactly 60, and reaching
    // the key's value is enough to play its effect.
    level->RefreshGold(30);
    EXPECT_FLOAT_EQ(barWidth(), 180);
    EXPECT_FALSE(hud->_key1Effect);
    level->RefreshGold(30);
    EXPECT_TRUE(hud->_key1Effect);
    EXPECT_EQ(hud->anims["animKey1"], "xing2");
    // Dropping the recorded animation lets a replay show up as a new entry. Gold then goes 60, 40,
    // 60 and crosses the key's value a second time, but _key1Effect is already set.
    hud->anims.erase("animKey1");
    level->RefreshGold(-20);
    level->RefreshGold(20);
    EXPECT_EQ(hud->anims.count("animKey1"), 0u) << "not replayed after a drop";
    EXPECT_FALSE(hud->_starEffect);
    // Gold goes from 60 to 140, passing the target and the last key in one step, so both effects
    // must fire from a single refresh. Unclamped, the bar would be 840 wide.
    level->RefreshGold(80);
    EXPECT_TRUE(hud->_starEffect);
    EXPECT_TRUE(hud->_key2Effect);
    EXPECT_FLOAT_EQ(barWidth(), 600) << "clamped to the field";
    EXPECT_EQ(hud->TextOf("txtProgress"), "140 / 100");
}

// The bar is full at the 8 guests of the target, not at the last key's 10. So 4 guests give half
// the width, and 9 would give 675 but stop at 600.
TEST_F(LevelHud, GuestTargetsScaleTheBarByTheTargetCount) {
    StartLevel(2);  // 8 of 10 guests, keys at 6 and 10
    EXPECT_EQ(hud->TextOf("txtProgress"), "0 / 8");
    EXPECT_TRUE(hud->Shown("GuestTarget"));
    EXPECT_FALSE(hud->Shown("GoldTarget"));
    hud->RefreshGuestRatio(4, 8);
    EXPECT_FLOAT_EQ(eng::RectOf(hud->Child("imgProgress"))->size().x, 300);
    hud->RefreshGuestRatio(9, 8);
    EXPECT_FLOAT_EQ(eng::RectOf(hud->Child("imgProgress"))->size().x, 600);
    // Nine guests pass the target of 8 but not the second key at 10, so a full bar does not imply
    // that every key is lit.
    EXPECT_TRUE(hud->_starEffect);
    EXPECT_FALSE(hud->_key2Effect);
    // A negative guest count is shown as 0.
    hud->RefreshGuest(-2);
    EXPECT_EQ(hud->TextOf("txtGuest"), "0");
}

// The level lasts 60 s, and both colour and fill follow from time / 60: 20 s left is orange with a
// third of the bar filled. The times also go back up, because the colour has to recover when time
// is added.
TEST_F(LevelHud, TheTimeBarColoursAndFillsAndTheTextPulses) {
    StartLevel(1);
    struct Case {
        float time;
        const char* color;
    };
    auto* bar = hud->Child("imgTimeBar")->GetComponent<eng::Image>();
    // Down through every band, then back up (time added by a revive) and down again.
    for (Case c :
         {Case{35, "#6DD74F"}, Case{20, "#D97D19"}, Case{12, "#BC2935"}, Case{5, "#FE1600"},
          Case{40, "#6DD74F"}, Case{34, "#6DD74F"}, Case{5, "#FE1600"}}) {
        SCOPED_TRACE(c.time);
        hud->RefreshTimeRatio(c.time);
        EXPECT_EQ(State()["hud"]["timeColor"], c.color);
        EXPECT_EQ(bar->color, eng::Color::FromHex(c.color));
        EXPECT_FLOAT_EQ(bar->fillAmount, c.time / 60);
    }
    // The last case left the time at 5 s, which starts a pulse. The flag marks a pulse in progress
    // and clears itself within 1.1 s, after which a later refresh can start another.
    EXPECT_TRUE(hud->_isTimeEffect) << "pulsing below 11 s";
    world().RunSeconds(1.1);
    EXPECT_FALSE(hud->_isTimeEffect);
    hud->RefreshTimeRatio(5);
    // Below zero the text stops at 0:00 and no band applies, so the bar keeps the red that the
    // refresh at 5 s has just set.
    hud->RefreshTimeRatio(-1);
    EXPECT_EQ(hud->TextOf("txtTime"), "0:00");
    EXPECT_EQ(State()["hud"]["timeColor"], "#FE1600") << "a negative time colours nothing";
}

// The bars slide in from off the canvas and end flush with its top and bottom edges, in any
// window shape, also when the window changes size while they move.
TEST_F(LevelHud, OpeningSlideEndsWithTheBarsOnTheCanvasEdges) {
    // A resizeW of 0 means that the window keeps its size during the slide.
    struct Case {
        int w, h, resizeW, resizeH;
    };
    for (Case c : {Case{1920, 1080, 0, 0}, Case{1280, 720, 0, 0}, Case{1000, 1000, 0, 0},
                   Case{1280, 720, 2400, 1080}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " -> " +
                     std::to_string(c.resizeW));
        world().SetScreenSize(c.w, c.h);
        level->SelectLevel(1);
        guests.SaveCurrentLevelGuest();
        hud->Show();
        auto* top = eng::RectOf(hud->Child("TopBar"));
        auto* bottom = eng::RectOf(hud->Child("BottomBar"));
        auto* canvas = eng::RectOf(world().Find("Canvas"));
        // A tenth of a second into the slide both bars must still reach past the canvas edges; the
        // resize that follows therefore hits them while they are moving.
        world().RunSeconds(0.1);
        EXPECT_GT(top->CanvasRect().yMax(), canvas->CanvasRect().yMax()) << "starts above";
        EXPECT_LT(bottom->CanvasRect().y, canvas->CanvasRect().y) << "starts below";
        if (c.resizeW) world().SetScreenSize(c.resizeW, c.resizeH);
        world().RunSeconds(1.0);
        // The canvas rectangle is read again after the slide, because a resize changes the edges
        // the bars have to meet.
        eng::Rect area = canvas->CanvasRect();
        EXPECT_NEAR(top->CanvasRect().yMax(), area.yMax(), 0.5f);
        EXPECT_NEAR(bottom->CanvasRect().y, area.y, 0.5f);
        EXPECT_NEAR(top->CanvasRect().w, area.w, 0.5f) << "stretched across";
        // Hiding the HUD lets the next case's Show begin a new slide from off the canvas.
        hud->Hide();
    }
}

// An empty NoviceGuide list means no tutorial level counts as completed, so level 1 opens as a
// tutorial and its pause button can be neither seen nor clicked.
TEST_F(LevelHud, ATutorialLevelNotYetCompletedHidesThePauseButton) {
    UserData::inst()->set_NoviceGuide({});
    StartLevel(1);
    EXPECT_FALSE(hud->Shown("btnPause"));
    EXPECT_FALSE(eng::CanClickUi(world(), "UIGame/TopBar/btnPause"));
}

// Escape taps the pause button while a player could, and a second Escape closes the pause
// menu it opened; a tutorial level that hides the button is not paused by it.
TEST_F(LevelHud, TheBackKeyPausesAndASecondPressClosesThePauseMenu) {
    StartLevel(2);
    ASSERT_TRUE(PressBackKey(world()));
    // The key press is followed by two frames before the panel is checked. The second press has to
    // work as well, although the time scale is 0 by then.
    world().Step();
    world().Step();
    EXPECT_TRUE(hud->Shown("PausePanel"));
    EXPECT_EQ(world().clock().timeScale(), 0);
    EXPECT_EQ(level->GameState(), EGameState::Pause);
    ASSERT_TRUE(PressBackKey(world())) << "the pause menu's continue";
    world().Step();
    world().Step();
    EXPECT_FALSE(hud->Shown("PausePanel"));
    EXPECT_EQ(level->GameState(), EGameState::Playing);

    UserData::inst()->set_NoviceGuide({});
    StartLevel(1);
    // The result of the press is left unchecked on purpose of the rule tested here: what counts is
    // that the pause panel stays closed.
    PressBackKey(world());
    world().Step();
    EXPECT_FALSE(hud->Shown("PausePanel")) << "the tutorial level hides the button";
}

// The hooks keep both volumes in local variables, so each switch can be checked by its volume and
// by its animation: "steady" while on, "close" while off.
TEST_F(LevelHud, SoundAndMusicSwitches) {
    float sound = 1, music = 1;
    auto& sh = LevelScreenHooks::inst();
    sh.GetSoundVolume = [&] { return sound; };
    sh.SetSoundVolume = [&](float v) { sound = v; };
    sh.GetMusicVolume = [&] { return music; };
    sh.SetMusicVolume = [&](float v) { music = v; };
    StartLevel(2);
    EXPECT_EQ(hud->anims["animSound"], "steady");
    Click("UIGame/TopBar/btnPause");
    // Opening the pause menu may have recorded a click sound of its own; clearing the calls makes
    // the check below depend on the sound button alone.
    calls.clear();
    Click("UIGame/PausePanel/Panel/btnSound");
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(hud->anims["animSound"], "close");
    EXPECT_FALSE(Called("sound ui_click1")) << "turning sound off makes no click";
    Click("UIGame/PausePanel/Panel/btnSound");
    EXPECT_EQ(sound, 1);
    EXPECT_TRUE(Called("sound ui_click1"));
    Click("UIGame/PausePanel/Panel/btnMusic");
    EXPECT_EQ(music, 0);
    EXPECT_EQ(hud->anims["animMusic"], "close");
    Click("UIGame/PausePanel/Panel/btnClose");
    EXPECT_TRUE(Called("sound ui_click2"));
    EXPECT_EQ(level->GameState(), EGameState::Playing);
}

}  // namespace
}  // namespace ct::testing

namespace ct::testing {
namespace {

// The hook takes the place of the coin flight and keeps only the piece count and the target. It
// calls neither of the callbacks it is given, so nothing that depends on a coin landing happens
// here.
TEST_F(LevelHud, CollectedGoldFliesToTheProgressBar) {
    eng::Node* cam = world().CreateNode("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>();
    StartLevel(1);
    int pieces = 0;
    eng::Vec2 to;
    LevelScreenHooks::inst().FlyCoins = [&](eng::Vec2, eng::Vec2 target, int, int n, float,
                                            std::function<void(int)>, std::function<void()>) {
        pieces = n;
        to = target;
    };
    hud->PlayMoneyEffect({0, 0, 0});
    EXPECT_EQ(pieces, 8);
    // The flight's target is given in screen coordinates, so it is compared with the field's
    // ScreenCenter and not with its anchored position.
    eng::Vec2 field = eng::RectOf(hud->Child("ProgressField"))->ScreenCenter();
    EXPECT_FLOAT_EQ(to.x, field.x);
    EXPECT_FLOAT_EQ(to.y, field.y);
}

}  // namespace
}  // namespace ct::testing
