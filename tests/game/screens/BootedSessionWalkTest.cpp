// A player's session through the booted game, one screen after another, with the start-up's
// wiring checked after each step: no hook it should have filled is empty, and nothing called
// through an empty one. A new screen joins the walk as one more row of kWalk.
#include "game/screens/BootedGameTestSupport.h"

#include "game/economy/GameConfig.h"

#include <functional>
#include <string>
#include <vector>

namespace ct::testing {
namespace {

using nlohmann::json;

// The step table is a static member, so the lambdas in its initialiser may use these protected
// helpers through the reference they are handed. An ASSERT_ macro returns only from the function
// it stands in: a failed helper ends itself, and the step that called it goes on.
class BootedSessionWalk : public BootedGameTest {
  protected:
    // The path of a button a click reaches now, under `screen` and named `leaf`; "" when none.
    std::string Button(const std::string& screen, const std::string& leaf) {
        // Kept in a local of its own, so the loop does not depend on how long the snapshot it came
        // from lives.
        const json buttons = State()["screens"]["buttons"];
        for (const auto& b : buttons) {
            const std::string path = b;
            // Both ends match whole path segments: "UIMain" does not accept "UIMainX/...", and the
            // slash put before the leaf keeps "closeBtn" from matching "xcloseBtn". The size check
            // must come before compare; with equal lengths the start position would wrap around
            // and compare would throw.
            if (path.rfind(screen + "/", 0) == 0 && path.size() > leaf.size() &&
                path.compare(path.size() - leaf.size() - 1, std::string::npos, "/" + leaf) == 0)
                return path;
        }
        return "";
    }
    void ClickButton(const std::string& screen, const std::string& leaf, double within = 3) {
        // The screen may be a longer path, such as UIGame/RevivePanel, which narrows the search to
        // one panel. Waiting comes first because a button can become clickable some time after its
        // screen opens.
        ASSERT_TRUE(Until(within, [&] { return !Button(screen, leaf).empty(); }))
            << screen << " has no " << leaf << " to click: " << State()["screens"].dump();
        Click(Button(screen, leaf));
    }
    // Opens a screen from a button of the main screen and closes it again by its own button.
    void OpenAndClose(const std::string& button, const std::string& screen,
                      const std::string& closeLeaf) {
        ASSERT_TRUE(Until(5, [&] { return CanClick(button); })) << State()["screens"].dump();
        Click(button);
        ASSERT_TRUE(UntilOpen(screen, 3)) << State()["screens"]["open"].dump();
        ClickButton(screen, closeLeaf);
        // The closing is awaited by itself, so a screen that stays open fails here and not in some
        // later step.
        ASSERT_TRUE(Until(3, [&] { return !IsOpen(screen); }));
        ASSERT_TRUE(UntilOpen("UIMain", 5));
    }
    bool Panel(const char* section, const char* panel) {
        const json p = State()[section]["panels"][panel];
        // A missing or null entry counts as a hidden panel, so a wait may poll this before the
        // section is filled; get<bool> on a null would throw.
        return p.is_boolean() && p.get<bool>();
    }
    // Back on the main screen from a result, past the notices a level can bring.
    void ToMain() {
        // The condition does the work as well as the check: each poll closes whatever notice can
        // be clicked, so they may come in any order or not at all. The wait ends only when the
        // main screen is open and its start button can be clicked.
        ASSERT_TRUE(Until(30, [this] {
            if (IsOpen("UILevelUp") && CanClick("UILevelUp/Panel/CloseBtn"))
                Click("UILevelUp/Panel/CloseBtn");
            if (CanClick("RtNewTipsUI/Panel/CloseBtn")) Click("RtNewTipsUI/Panel/CloseBtn");
            if (CanClick("UIInfinitePower/nextBtn")) Click("UIInfinitePower/nextBtn");
            return IsOpen("UIMain") && CanClick(kStart);
        })) << State()["screens"].dump();
    }
    void StartFromList() {
        // Two clicks lead to a level: the start button of the main screen opens the list, and the
        // list's own start button begins to play.
        ASSERT_TRUE(Until(5, [this] { return CanClick(kStart); }));
        Click(kStart);
        ASSERT_TRUE(UntilOpen("UILevelList", 2));
        Click(kListStart);
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }))
            << State()["screens"].dump();
    }
    // The level left alone until its clock runs out.
    void TimeRunsOut() {
        // Two signs end the wait, because an offer can stop the clock while the state is still
        // Playing. The limit is worked out once, before waiting: a level time of 60 gives 65
        // seconds.
        ASSERT_TRUE(Until(level()->_levelTime + 5, [this] {
            return level()->GameState() != EGameState::Playing || w.clock().timeScale() == 0;
        }));
    }

    // The fixture is passed in as an argument because the table is built once, with no fixture
    // object to capture. The name becomes the trace shown with a failure.
    struct Step {
        const char* name;
        std::function<void(BootedSessionWalk&)> act;
    };
    static const std::vector<Step> kWalk;
};

constexpr const char* kSettingBtn = "UIMain/basePanel/basicsTopModel/settingBtn";
constexpr const char* kDecorateBtn =
    "UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn";

// The rows share one game and run from top to bottom, so each starts from what the earlier ones
// left: money, hearts, level and open screen. The two rows that end by leaving a result panel are
// each followed by a ToMain row; the others finish on the main screen, and a new row should too.
const std::vector<BootedSessionWalk::Step> BootedSessionWalk::kWalk = {
    {"a new player's first level, won by the bot, and its result screen",
     [](BootedSessionWalk& t) {
         // A new player: the level's guide runs (its steps hold the clock), and the bot follows
         // it; the target is set for that first play.
         UserData::inst()->set_NoviceGuide({});
         // Nothing here starts the level: the boot itself has to bring a new player into play.
         ASSERT_TRUE(t.Until(10, [&] { return t.level()->GameState() == EGameState::Playing; }));
         t.Command({{"cmd", "autoplay"}, {"on", true}});
         ASSERT_TRUE(t.Until(t.level()->_levelTime + 10,
                             [&] { return t.Panel("finish", "SuccessPanel"); }));
         // Switched off so that no bot plays the level which a later step leaves to run out.
         t.Command({{"cmd", "autoplay"}, {"on", false}});
         UserData::inst()->set_NoviceGuide(AllGuidesDone());  // the main screen's guides too
         ASSERT_TRUE(t.Until(10, [&] {
             return t.CanClick("UIFinish/SuccessPanel/btnVideoContinue") ||
                    t.CanClick("UIFinish/SuccessPanel/btnSuccessContinue");
         }));
         // Either button may be the one on offer; the video one is taken when both can be clicked.
         t.Click(t.CanClick("UIFinish/SuccessPanel/btnVideoContinue")
                     ? "UIFinish/SuccessPanel/btnVideoContinue"
                     : "UIFinish/SuccessPanel/btnSuccessContinue");
     }},
    {"the main screen", [](BootedSessionWalk& t) { t.ToMain(); }},
    {"the upgrade screen",
     [](BootedSessionWalk& t) { t.OpenAndClose(kLevelUpBtn, "UILevelUp", "CloseBtn"); }},
    {"the level list",
     [](BootedSessionWalk& t) { t.OpenAndClose(kStart, "UILevelList", "CloseBtn"); }},
    {"a level lost: the revive offer, the diamond offer over it, the loss panel",
     [](BootedSessionWalk& t) {
         t.StartFromList();
         // Adding the negated balance empties the purse (40 held, -40 added, 0 left), so the
         // revive button has to lead to the diamond offer.
         t.economy()->RefreshDiamond(-t.economy()->GetDiamondNum());
         t.TimeRunsOut();
         ASSERT_TRUE(t.Panel("hud", "RevivePanel")) << t.State()["hud"].dump();
         t.ClickButton("UIGame/RevivePanel", "btnReviveDiamond");
         ASSERT_TRUE(t.UntilOpen("UINotEnoughDiamond", 2));
         t.ClickButton("UINotEnoughDiamond", "closeDiaBtn");
         // Turning down the revive is what brings the loss panel, so the diamond offer above it
         // has to be closed first.
         t.ClickButton("UIGame/RevivePanel", "btnReviveClose");
         ASSERT_TRUE(t.Until(3, [&] { return t.Panel("finish", "FailPanel"); }));
         t.ClickButton("UIFinish/FailPanel", "btnFailContinue");
     }},
    {"back on the main screen after the loss", [](BootedSessionWalk& t) { t.ToMain(); }},
    {"the restaurant list",
     [](BootedSessionWalk& t) { t.OpenAndClose(kRestaurantBtn, "RestaurantUI", "CloseBtn"); }},
    {"the gold offer",
     [](BootedSessionWalk& t) {
         t.OpenAndClose("UIMain/basePanel/basicsTopModel/goldDisplay/getGoldBtn", "UINotEnoughGold",
                        "closeGoldBtn");
     }},
    {"the diamond offer",
     [](BootedSessionWalk& t) {
         t.OpenAndClose("UIMain/basePanel/basicsTopModel/diamondDisplay/getDiamondBtn",
                        "UINotEnoughDiamond", "closeDiaBtn");
     }},
    {"the energy offer, a heart short after the loss",
     [](BootedSessionWalk& t) { t.OpenAndClose(kPowerPlus, "UINotEnougtPower", "closeGoldBtn"); }},
    {"the energy offer at the start with no heart left",
     [](BootedSessionWalk& t) {
         while (t.economy()->GetHeartNum() > 0) t.economy()->PhysicalPowerReduce(1);
         t.Advance(0.1);
         ASSERT_TRUE(t.Until(5, [&] { return t.CanClick(kStart); }));
         t.Click(kStart);
         t.Click(kListStart);
         // With no heart left, the list's start button must bring the offer instead of a level.
         ASSERT_TRUE(t.UntilOpen("UINotEnougtPower", 2));
         t.ClickButton("UINotEnougtPower", "closeGoldBtn");
         ASSERT_TRUE(t.Until(3, [&] { return !t.IsOpen("UINotEnougtPower"); }));
         // The list may or may not still be open under the offer; both are accepted.
         if (t.IsOpen("UILevelList")) t.ClickButton("UILevelList", "CloseBtn");
         t.ToMain();
     }},
    {"a player past the level that opens the prize wheel: its free first spin",
     [](BootedSessionWalk& t) {
         // One past the threshold: a prizeLevel of 10 would give 11.
         const int level = GameConfig().prizeLevel + 1;
         ASSERT_EQ(t.Command({{"cmd", "progress"}, {"level", level}})["ok"], true);
         // Going to the other restaurant and back enters the main screen again with the new
         // progress. The pause gives the first switch time to finish before the second is sent.
         ASSERT_EQ(t.Command({{"cmd", "restaurant"}, {"index", 1}})["ok"], true);
         t.Advance(4);
         ASSERT_EQ(t.Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
         // The store strip opens the wheel by itself on its first showing.
         ASSERT_TRUE(t.UntilOpen("UIPrizeWhell", 10)) << t.State()["screens"].dump();
         t.ClickButton("UIPrizeWhell", "startBtn", 10);
         // The close button answers once the prize has flown to its counter.
         ASSERT_TRUE(t.Until(20, [&] {
             // Tried again at every poll, since a click made too early leaves the wheel open.
             if (t.CanClick("UIPrizeWhell/Panel/closeBtn")) t.Click("UIPrizeWhell/Panel/closeBtn");
             return !t.IsOpen("UIPrizeWhell");
         }));
         t.ToMain();
     }},
    {"the decoration screen",
     [](BootedSessionWalk& t) { t.OpenAndClose(kDecorateBtn, "UIDecorate", "CloseBtn"); }},
    {"the prize wheel from the store strip",
     [](BootedSessionWalk& t) {
         t.OpenAndClose("UIMain/StoreUI/prizeWhellBtn", "UIPrizeWhell", "closeBtn");
     }},
    {"the settings: the switches, the language list in Chinese and back in English",
     [](BootedSessionWalk& t) {
         const std::string frame = "UIMain/settingPanel/settingFrame/";
         const std::string list = "UIMain/languagePanel/languageFrame/";
         ASSERT_TRUE(t.Until(5, [&] { return t.CanClick(kSettingBtn); }));
         t.Click(kSettingBtn);
         // Clicked twice, so the audio setting ends as it began.
         t.Click(frame + "audioBtn");
         t.Click(frame + "audioBtn");
         t.Click(frame + "languageBtn");
         t.Click(list + "languageList/ChineseSimplified");
         // English is chosen last, so the remaining steps do not run in Chinese.
         t.Click(list + "languageList/English");
         t.Click(list + "languageCloseBtn");
         t.Click(frame + "settingCloseBtn");
         t.ToMain();
     }},
    {"the level list's box bubble",
     [](BootedSessionWalk& t) {
         t.Click(kStart);
         ASSERT_TRUE(t.UntilOpen("UILevelList", 2));
         t.Click("UILevelList/Panel/KeyProgress/BoxBtn");
         t.Advance(3.5);  // it closes by itself
         t.ClickButton("UILevelList", "CloseBtn");
         t.ToMain();
     }},
    {"Escape on the main screen: the settings open and close",
     [](BootedSessionWalk& t) {
         // The first press opens the settings and the second closes them. The advance of 2/60 s,
         // about 0.033 s, lets the game handle one press before the next.
         for (int i = 0; i < 2; ++i) {
             ASSERT_EQ(t.Command({{"cmd", "key"}, {"name", "Escape"}})["ok"], true);
             t.Advance(2.0 / 60);
         }
         t.ToMain();
     }},
};

TEST_F(BootedSessionWalk, EveryHookIsWiredAtEveryStepOfASession) {
    // Index of the first log line not yet checked. From 0, the first step also answers for the
    // lines logged during the boot.
    int64_t logFrom = 0;
    for (const Step& step : kWalk) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        // Later rows build on this one's end state, so a fatal failure stops the walk. The ASSERT_
        // inside the step left only its lambda.
        if (HasFatalFailure()) return;
        // This sees the hooks that are empty now, while the log search below also catches a call
        // made through one that has been filled since. A missing list would be null, which does
        // not equal an empty array.
        EXPECT_EQ(State()["wiring"]["unbound"], json::array());
        for (const eng::LogLine& l : w.Logs().Since(logFrom))
            EXPECT_EQ(l.text.find("unbound slot called"), std::string::npos) << l.text;
        logFrom = w.Logs().NextIndex();
    }
}

}  // namespace
}  // namespace ct::testing
