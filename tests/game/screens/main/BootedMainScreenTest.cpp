// The main screen's settings and texts in the booted game: the sound and music switches, the
// language list, the language a desktop locale reads, and a bubble that holds its text.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/config/DataManager.h"
#include "game/config/configJson.h"
#include "game/economy/GameConfig.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/BackKey.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/lists/LevelGridItem.h"
#include "game/screens/lists/UILevelList.h"

namespace ct::testing {
namespace {

using nlohmann::json;

constexpr const char* kSettingBtn = "UIMain/basePanel/basicsTopModel/settingBtn";
constexpr const char* kSettings = "UIMain/settingPanel/settingFrame";
constexpr const char* kLanguages = "UIMain/languagePanel/languageFrame";
constexpr const char* kDecorateBtn =
    "UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn";

class BootedMainScreen : public BootedGameTest {
  protected:
    // A player with `won` levels behind them, back on the burger bar's main screen.
    void ToMainScreen(int won) {
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", won + 1}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 1}})["ok"], true);
        Advance(4);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
        // Further on the prize wheel greets a returning player with its free spin: take it.
        ASSERT_TRUE(Until(10, [this] {
            return CanClick(kStart) || CanClick("UIPrizeWhell/Panel/startBtn");
        })) << Open().dump();
        if (CanClick("UIPrizeWhell/Panel/startBtn")) {
            Click("UIPrizeWhell/Panel/startBtn");
            Advance(12);  // the wheel turns, stops and pays
            ASSERT_TRUE(CanClick("UIPrizeWhell/Panel/closeBtn"));
            Click("UIPrizeWhell/Panel/closeBtn");
        }
        ASSERT_TRUE(Until(3, [this] { return CanClick(kStart); })) << Open().dump();
    }
    eng::SkeletonAnimation* Switch(const char* name) {
        eng::Node* n = eng::FindUi(w, std::string(kSettings) + "/" + name);
        return n ? n->GetComponent<eng::SkeletonAnimation>() : nullptr;
    }
    std::string Text(const std::string& path) {
        eng::Node* n = eng::FindUi(w, path);
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // The languages listed in Settings -> Language.
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        if (eng::Node* list = eng::FindUi(w, std::string(kLanguages) + "/languageList"))
            for (const auto& item : list->children()) out.push_back(item->name);
        return out;
    }
    void OpenLanguages() {
        Click(kSettingBtn);
        Click(std::string(kSettings) + "/languageBtn");
        ASSERT_TRUE(CanClick(std::string(kLanguages) + "/languageCloseBtn"));
    }
};

TEST_F(BootedMainScreen, SoundAndMusicSwitchesPlayTheirAnimationsAtDoubleSpeed) {
    ToMainScreen(2);
    Click(kSettingBtn);
    for (const char* name : {"audioBtn/audioAnim", "musicBtn/musicAnim"}) {
        eng::SkeletonAnimation* anim = Switch(name);
        ASSERT_TRUE(anim && anim->valid()) << name;
        EXPECT_EQ(anim->CurrentAnimationName(0), "steady") << name << ": on at the start";
        EXPECT_EQ(anim->timeScale, 2) << name;
    }
    const bool music[] = {false, true};
    const char* anims[] = {"audioBtn/audioAnim", "musicBtn/musicAnim"};
    const char* buttons[] = {"audioBtn", "musicBtn"};
    for (int i = 0; i < 2; ++i) {
        eng::SkeletonAnimation* anim = Switch(anims[i]);
        Click(std::string(kSettings) + "/" + buttons[i]);
        EXPECT_EQ(anim->CurrentAnimationName(0), "close") << buttons[i];
        EXPECT_EQ(ScreenVolume(w, music[i]), 0) << buttons[i];
        Click(std::string(kSettings) + "/" + buttons[i]);
        EXPECT_EQ(anim->CurrentAnimationName(0), "open") << buttons[i];
        EXPECT_EQ(ScreenVolume(w, music[i]), 1) << buttons[i];
        // Double speed: the animation is over in half its length.
        const float length = anim->AnimationDuration("open");
        ASSERT_GT(length, 0);
        Advance(length / 2 + 0.05);
        auto current = anim->state().GetCurrent(0);
        EXPECT_TRUE(!current || current->IsComplete()) << buttons[i];
        Click(std::string(kSettings) + "/" + buttons[i]);  // off again
    }
    // Shown again with both off, the switches rest on "close".
    Click(std::string(kSettings) + "/settingCloseBtn");
    Click(kLevelUpBtn);
    ASSERT_TRUE(UntilOpen("UILevelUp", 2));
    Advance(0.7);
    Click("UILevelUp/Panel/CloseBtn");
    ASSERT_TRUE(Until(2, [this] { return CanClick(kStart); }));
    for (const char* name : anims) EXPECT_EQ(Switch(name)->CurrentAnimationName(0), "close");
}

TEST_F(BootedMainScreen, TheLanguageListSwitchesAtOnceAndKeepsTheChoice) {
    ToMainScreen(2);
    const std::string lanSys = configJson::lan_sys();
    const std::string gems = "UIMain/StoreUI/gemBtn/label";
    EXPECT_EQ(Text(gems), "Free gems") << "English: the test device's language";
    OpenLanguages();
    auto listed = Listed();
    ASSERT_GE(listed.size(), 2u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "English"), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "ChineseSimplified"), listed.end());
    Click(std::string(kLanguages) + "/languageList/ChineseSimplified");
    EXPECT_EQ(Text(gems), "免费钻石") << "the shown texts change at once";
    EXPECT_EQ(w.Service<eng::Preferences>().GetString(GPLocalizeMgr::kLanguagePref),
              "ChineseSimplified");
    EXPECT_EQ(configJson::lan_sys(), lanSys) << "the configuration cache keeps its name";
    EXPECT_EQ(w.Service<eng::Preferences>().GetString("lan_sys"), lanSys);
    // Screens opened later read the new language.
    Click(std::string(kLanguages) + "/languageCloseBtn");
    Click(std::string(kSettings) + "/settingCloseBtn");
    Click(kStart);
    ASSERT_TRUE(IsOpen("UILevelList"));
    const int next = economy()->_currentLevel;
    EXPECT_EQ(Text("UILevelList/Panel/Details/TitleText"), "第" + std::to_string(next) + "关");
}

// The decoration button's bubble before decorating opens holds its whole text, in English and
// in Chinese: the bubble grows with its lines.
TEST_F(BootedMainScreen, TheDecorationBubbleHoldsItsTextInEveryLanguage) {
    ToMainScreen(GameConfig().zsLevel - 2);
    for (const char* language : {"English", "ChineseSimplified"}) {
        OpenLanguages();
        Click(std::string(kLanguages) + "/languageList/" + language);
        Click(std::string(kLanguages) + "/languageCloseBtn");
        Click(std::string(kSettings) + "/settingCloseBtn");
        Click(kDecorateBtn);
        EXPECT_FALSE(IsOpen("UIDecorate"));
        eng::Node* bubble = eng::FindUi(w, "UIMain/decorateHint/bubble");
        ASSERT_NE(bubble, nullptr);
        auto* hint = bubble->GetComponent<BoxHintCtrl>();
        ASSERT_TRUE(hint && hint->IsShowing()) << language;
        eng::Text* text = hint->textPanel.get();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, GPLocalizeMgr::Instance()->GetLocalizedValue(
                                  "1020", {std::to_string(GameConfig().zsLevel)}));
        Advance(2.0 / 60);  // the layout runs
        const float needed = text->preferredHeight();
        EXPECT_GE(eng::RectOf(&text->node())->size().y + 0.5f, needed) << language;
        EXPECT_GT(eng::RectOf(hint->framePanel.get())->size().y,
                  eng::RectOf(&text->node())->size().y)
            << language << ": the frame is around the text";
        Advance(3.5);
        EXPECT_FALSE(hint->IsShowing()) << "the bubble closes itself";
    }
}

// The box bubbles of the level list and of a restaurant card: the box's gold and diamonds as
// icon rows, no text, closing by themselves after 3 s.
TEST_F(BootedMainScreen, BoxBubblesShowTheirRewardsAsIconRowsAndCloseThemselves) {
    ToMainScreen(2);
    Click(kStart);
    ASSERT_TRUE(IsOpen("UILevelList"));
    const std::vector<int> level = economy()->GetLevelBoxReward();
    ASSERT_EQ(level.size(), 2u);
    const auto& shop = DataManager::Instance().shopDic.begin()->second;
    const auto& cardBox = DataManager::Instance().shopBoxDic.at(shop.boxId.at(0));
    struct Case {
        std::string button, bubble;
        int gold, diamonds;
    };
    const Case cases[] = {
        {"UILevelList/Panel/KeyProgress/BoxBtn", "UILevelList/Panel/Hint/bubble", level[0],
         level[1]},
        {"RestaurantUI/Panel/List/Viewport/Content/Rt0/Page/UnLockPanel/BoxBtn",
         "RestaurantUI/Panel/Hint/bubble", cardBox.glod, cardBox.gem},
    };
    for (const Case& c : cases) {
        if (c.bubble.rfind("RestaurantUI", 0) == 0) {
            Click("UILevelList/Panel/CloseBtn");
            Click(kRestaurantBtn);
            ASSERT_TRUE(UntilOpen("RestaurantUI", 2));
            Advance(0.2);
        }
        Click(c.button);
        auto* hint = eng::FindUi(w, c.bubble)->GetComponent<BoxHintCtrl>();
        ASSERT_TRUE(hint && hint->IsShowing()) << c.button;
        EXPECT_FALSE(hint->textPanel->node().activeSelf()) << c.button;
        EXPECT_EQ(hint->glodPanel->activeSelf(), c.gold > 0) << c.button;
        EXPECT_EQ(hint->diamondPanel->activeSelf(), c.diamonds > 0) << c.button;
        if (c.gold > 0) {
            EXPECT_EQ(hint->glodText->text, std::to_string(c.gold));
        }
        if (c.diamonds > 0) {
            EXPECT_EQ(hint->diamondText->text, std::to_string(c.diamonds));
        }
        // It points at its box from above.
        const eng::Rect box = eng::RectOf(eng::FindUi(w, c.button))->ScreenRect();
        const eng::Rect frame = eng::RectOf(hint->framePanel.get())->ScreenRect();
        EXPECT_NEAR(frame.y, box.yMax(), 2) << c.button;
        EXPECT_TRUE(frame.x <= box.center().x && box.center().x <= frame.xMax()) << c.button;
        Advance(2.5);
        EXPECT_TRUE(hint->IsShowing());
        Advance(1);
        EXPECT_FALSE(hint->IsShowing()) << c.button << ": closed after its time";
    }
}

// A level that opens a station without a tip picture shows no tip on its card (a blank white
// bubble otherwise); a level that opens one with a picture shows it. Every station the shipped
// levels open has its picture, so the first such level is made to open one that has none (a
// station of the first level's).
class BootedLevelTips : public BootedMainScreen {
  protected:
    static int FirstTipLevel(const json& levels) {
        for (const auto& l : levels) {
            const auto& u = l["unlockCrafting"];
            if (l["id"] != 1 && !u.empty() && u[0] != -1 &&
                !LevelGridItem::SpiteName(u[0].get<int>()).empty())
                return l["id"];
        }
        return 0;
    }
    void Fixture(std::map<std::string, std::string>& t) override {
        json levels = json::parse(t["level"]);
        bareLevel = FirstTipLevel(levels);
        for (auto& l : levels) {
            if (l["id"] == 1)
                for (const auto& station : l["unlockCrafting"])
                    if (LevelGridItem::SpiteName(station.get<int>()).empty()) bareStation = station;
        }
        for (auto& l : levels)
            if (l["id"] == bareLevel) l["unlockCrafting"] = {bareStation};
        pictured = FirstTipLevel(levels);
        t["level"] = levels.dump();
    }
    int bareLevel = 0, bareStation = 0, pictured = 0;
};

TEST_F(BootedLevelTips, ALevelWhoseStationHasNoTipPictureShowsNoTip) {
    ASSERT_GT(bareLevel, 0);
    ASSERT_GT(bareStation, 0) << "the first level opens a station without a tip picture";
    ASSERT_GT(pictured, bareLevel);
    for (int target : {bareLevel, pictured}) {
        ToMainScreen(target - 1);
        Click(kStart);
        ASSERT_TRUE(IsOpen("UILevelList"));
        Advance(0.2);
        LevelGridItem* card = nullptr;
        for (LevelGridItem* c :
             eng::FindUi(w, "UILevelList/Panel/Grid")->GetComponentsInChildren<LevelGridItem>())
            if (c->model.levelData.id == target) card = c;
        ASSERT_NE(card, nullptr) << "level " << target << " is in view";
        EXPECT_EQ(card->tipObj->activeSelf(), target == pictured) << "level " << target;
        Click("UILevelList/Panel/CloseBtn");
    }
}

// Escape as a desktop player expects it: it closes what it opened, on the main screen it opens
// the settings, in a level it pauses and a second press goes on, and where nothing of that
// applies (the loading screen) it asks before quitting.
TEST_F(BootedMainScreen, EscapeClosesWhatItOpenedAndAsksBeforeQuitting) {
    ToMainScreen(2);
    auto escape = [this] {
        json r = Command({{"cmd", "key"}, {"name", "Escape"}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        Advance(2.0 / 60);
    };
    auto settingsOpen = [this] { return CanClick(std::string(kSettings) + "/settingCloseBtn"); };
    escape();
    EXPECT_TRUE(settingsOpen()) << "the main screen's Escape opens the settings";
    escape();
    EXPECT_FALSE(settingsOpen());
    EXPECT_TRUE(CanClick(kStart));
    // Settings -> Language: Escape steps back to the settings, then closes them.
    Click(kSettingBtn);
    Click(std::string(kSettings) + "/languageBtn");
    escape();
    EXPECT_TRUE(settingsOpen());
    escape();
    EXPECT_FALSE(settingsOpen());
    // Screens opened from the main screen close with it.
    Click(kStart);
    ASSERT_TRUE(IsOpen("UILevelList"));
    escape();
    EXPECT_FALSE(IsOpen("UILevelList"));
    Click(kLevelUpBtn);
    ASSERT_TRUE(UntilOpen("UILevelUp", 2));
    Advance(0.7);
    escape();
    EXPECT_FALSE(IsOpen("UILevelUp"));
    ASSERT_TRUE(Until(2, [this] { return CanClick(kStart); }));
    EXPECT_FALSE(State()["screens"]["quitAsk"]);

    // In a level: pause, then go on.
    EnterLevelFromMain();
    escape();
    EXPECT_EQ(level()->GameState(), EGameState::Pause);
    EXPECT_TRUE(CanClick("UIGame/PausePanel/Panel/btnContinue"));
    escape();
    EXPECT_EQ(level()->GameState(), EGameState::Playing);
    EXPECT_FALSE(State()["screens"]["quitAsk"]);

    // Nothing to close on the loading screen: Escape asks, a second Escape keeps playing.
    Click("UIGame/TopBar/btnPause");
    Click("UIGame/PausePanel/Panel/btnQuit");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    ASSERT_TRUE(UntilOpen("UILoading", 2));
    escape();
    ASSERT_TRUE(State()["screens"]["quitAsk"]);
    const eng::UiClickResult no = eng::CanClickUi(w, "QuitAsk/Panel/NoBtn");
    EXPECT_TRUE(no) << no.reason << ": the question is over the loading screen";
    escape();
    EXPECT_FALSE(State()["screens"]["quitAsk"]);
    EXPECT_FALSE(State()["screens"]["quitRequested"]);
    ASSERT_TRUE(UntilOpen("UIMain", 10));
    // Asked again, "Quit" ends the run.
    ASSERT_TRUE(Until(3, [this] { return CanClick(kStart); }));
    AskBeforeQuitting(w);
    Advance(2.0 / 60);
    EXPECT_FALSE(eng::CanClickUi(w, kStart)) << "the question covers the screen";
    Click("QuitAsk/Panel/YesBtn");
    EXPECT_TRUE(State()["screens"]["quitRequested"]);
}

// A desktop locale without a column of its own reads English; Simplified Chinese keeps Chinese.
struct LocaleCase {
    const char* locale;
    const char* gems;  // the store strip's free-gems label
};

class BootedLocale : public BootedGameTest, public ::testing::WithParamInterface<LocaleCase> {
  protected:
    void SetUp() override {
        w.Service<eng::SystemInfo>().systemLanguage =
            eng::SystemInfo::LanguageFromLocale(GetParam().locale);
        BootedGameTest::SetUp();
    }
};

TEST_P(BootedLocale, ReadsItsLanguageOrElseEnglish) {
    ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 3}})["ok"], true);
    ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 1}})["ok"], true);
    Advance(4);
    ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
    ASSERT_TRUE(Until(10, [this] { return CanClick(kStart); }));
    eng::Node* label = eng::FindUi(w, "UIMain/StoreUI/gemBtn/label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<eng::Text>()->text, GetParam().gems) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, BootedLocale,
                         ::testing::Values(LocaleCase{"de_DE.UTF-8", "Free gems"},
                                           LocaleCase{"fr_FR.UTF-8", "Free gems"},
                                           LocaleCase{"zh_CN.UTF-8", "免费钻石"},
                                           LocaleCase{"zh_TW.UTF-8", "Free gems"},
                                           LocaleCase{"en_GB.UTF-8", "Free gems"}));

}  // namespace
}  // namespace ct::testing
