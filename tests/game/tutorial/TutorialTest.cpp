// The tutorials in the booted game: which level opens which guide for whom, that a running
// guide lets only its own target be tapped, the rules that keep a guide from opening, the
// trash-can guide, the weak hint hand and the decoration guide of the main screen.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClick.h"
#include "game/characters/BarController.h"
#include "game/characters/Guest.h"
#include "game/characters/GuestGuide.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/config/DataManager.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/BuffController.h"
#include "game/economy/GameConfig.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/screens/BootedGameTestSupport.h"
#include "game/screens/UIController.h"
#include "game/tutorial/DressUpGuide.h"
#include "game/tutorial/LevelGuides.h"
#include "game/tutorial/NoviceGuideController.h"
#include "game/tutorial/WeakHandGuide.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class Tutorial : public BootedGameTest {
  protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // A new player: nothing finished yet (level 1 is still on its loading screen).
        UserData::inst()->set_NoviceGuide({});
    }
    NoviceGuideController* guides() { return NoviceGuideController::Existing(w); }
    json Guide() { return State()["guide"]; }
    std::string Running() {
        json g = Guide();
        return g["running"].is_null() ? "" : g["running"].get<std::string>();
    }
    // Steps until a guide runs, or the level has played `seconds` without one.
    std::string GuideWithin(double seconds) {
        Until(seconds, [this] { return guides()->IsRunning(); });
        return Running();
    }
    void StartLevel(int index) {
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", index}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", index}})["ok"], true);
    }
    void Tap(const std::string& object) {
        json r = Command({{"cmd", "tap"}, {"object", object}});
        ASSERT_EQ(r["ok"], true) << r.dump();
    }
    PlayerHands* hands() { return PlayerController::Instance(w)->hands; }
    // Every guide finished but those listed.
    static std::vector<int> AllDoneBut(std::vector<int> open) {
        std::vector<int> done;
        for (int n : AllGuidesDone())
            if (std::find(open.begin(), open.end(), n) == open.end()) done.push_back(n);
        return done;
    }
    // Out of the first level onto the main screen of the first restaurant, as a player who
    // has won its first levels: then the main screen shown again as after a level, at `index`.
    void OnMainScreen() {
        UserData::inst()->set_NoviceGuide(AllGuidesDone());
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 4}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 1}})["ok"], true);
        Advance(4);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
        Advance(6);
        ASSERT_TRUE(IsOpen("UIMain"));
    }
    void BackOnMainScreen(int levelIndex, const std::vector<int>& finished) {
        economy()->SetLevelIndex(levelIndex);
        UserData::inst()->set_NoviceGuide(finished);
        UIController::Existing(w)->ShowScreen("UIMain", {2});
        Advance(1);  // the slide-in
    }
};

// The first burger-bar level that opens a guide.
int GuideLevel(NoviceNum guide) {
    for (int l = 1; l <= 60; ++l)
        if (LevelGuide(0, l) == static_cast<int>(guide)) return l;
    return 0;
}

TEST_F(Tutorial, EachGuideOpensOnItsLevelForANewPlayerAndNeverOnceFinished) {
    const int burger = GuideLevel(NoviceNum::HamburgerGuide),
              snack = GuideLevel(NoviceNum::SnackGuide), tray = GuideLevel(NoviceNum::PlaceGuide);
    ASSERT_TRUE(burger && snack && tray);
    struct Case {
        int level;
        std::vector<int> finished;
        const char* opens;  // "" for none
    } cases[] = {
        {burger, {}, "HamburgerGuide"},  // with the first guest's order
        {burger, {4}, ""},               //
        {snack, {}, "SnackGuide"},       //
        {snack, {17}, ""},               //
        {tray, {}, "PlaceGuide"},        // at the level's start
        {tray, {3}, ""},                 //
        {12, {}, "NoThrowingGuide"},     // the rule's notice, before the level starts
        {12, {6}, ""},                   //
        {2, {}, ""},                     // a level without a guide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StartLevel(c.level);
        UserData::inst()->set_NoviceGuide(c.finished);
        EXPECT_EQ(GuideWithin(20), c.opens);
        if (*c.opens) {
            if (c.level != 12) {
                EXPECT_EQ(level()->GameState(), EGameState::Pause) << "the level waits for it";
            }
            Advance(0.5);  // the box pops up
            EXPECT_EQ(State()["screens"]["buttons"].size(), 1u) << "only the guide answers";
        } else {
            EXPECT_EQ(level()->GameState(), EGameState::Playing);
        }
    }
}

// The burger and hot-dog guides show their pictures: the burger on its first box, then its two
// builds; the hot dog on its first box and, at the end, beside what the cook holds.
TEST_F(Tutorial, TheBurgerAndHotDogGuidesShowTheirPictures) {
    auto levelOf = [](int guide) {
        for (int l = 1; l <= 60; ++l)
            if (OrderGuide(0, l) == guide) return l;
        return 0;
    };
    struct Case {
        const char* guide;
        int number;
        // The picture each step shows ("" none), up to the last checked step.
        std::vector<std::string> pictures;
    } cases[] = {
        {"HamburgerGuide", 4, {"click1Panel", "array/1", "array/2", ""}},
        {"HotDogGuide", 5, {"click1Panel", "", "", "", "", "array/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        const int at = levelOf(c.number);
        ASSERT_GT(at, 0);
        StartLevel(at);
        UserData::inst()->set_NoviceGuide(AllDoneBut({c.number}));
        ASSERT_EQ(GuideWithin(20), c.guide);
        const std::string root = std::string("NoviceGuideUI/") + c.guide + "/";
        auto shown = [&](const std::string& part) {
            eng::Node* n = eng::FindUi(w, root + part);
            return n && n->activeInHierarchy();
        };
        for (size_t k = 0; k < c.pictures.size(); ++k) {
            ASSERT_TRUE(Until(15,
                              [&] {
                                  return Guide()["step"] == static_cast<int>(k) &&
                                         !Guide()["tap"].is_null();
                              }))
                << "step " << k << ": " << Guide().dump();
            for (const char* part : {"click1Panel", "array/1", "array/2"})
                EXPECT_EQ(shown(part), c.pictures[k] == part) << "step " << k << " " << part;
            if (k + 1 == c.pictures.size()) break;
            Click(Guide()["tap"].get<std::string>());
            Advance(0.2);
        }
        if (std::string(c.guide) == "HotDogGuide") {
            // 200 to the right of the cook's right hand.
            eng::Node* picture = eng::FindUi(w, root + "array/1");
            eng::Vec2 handLocal;
            auto* parent = eng::RectOf(picture->parent());
            ASSERT_TRUE(parent->WorldToLocalPoint(CookRightHand(w)->position(), handLocal));
            const eng::Vec2 local = eng::RectOf(picture)->anchoredPosition();
            EXPECT_NEAR(local.x - handLocal.x, 200, 1);
            EXPECT_NEAR(local.y, handLocal.y, 1);
        }
        guides()->CloseNovice();
        EXPECT_FALSE(shown("click1Panel") || shown("array/1") || shown("array/2"));
    }
}

TEST_F(Tutorial, OnlyTheGuidedTargetAnswersAndItsTapTakesTheStep) {
    // Level 1 opens by itself; its guide with the first guest's order.
    ASSERT_EQ(GuideWithin(20), "FirstShopGuide");
    ASSERT_TRUE(
        Until(1, [this] { return Guide()["tap"] == "Main/Canvas/NoviceGuideUI/Dialog/Box"; }));
    Click("NoviceGuideUI/Dialog/Box");
    ASSERT_TRUE(Until(1, [this] { return Guide()["hand"] == true; }));
    ASSERT_EQ(Guide()["step"], 1) << "the hand on the patties";

    struct Case {
        const char* tap;
        bool takesStep;
    } cases[] = {
        {"MianBao", false},       // another station
        {"LaJiTong", false},      // the trash can
        {"YinLiao_KeLe", false},  // the drink machine
        {"RouBing", true},        // the station the hand points at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        Tap(c.tap);
        Advance(3);
        const json kitchen = State()["kitchen"];
        if (c.takesStep) {
            EXPECT_EQ(Guide()["step"], 2) << "the hand moves on to the griddle";
            EXPECT_EQ(kitchen["hands"]["count"], 1) << kitchen["hands"].dump();
        } else {
            EXPECT_EQ(Guide()["step"], 1);
            EXPECT_EQ(kitchen["hands"]["count"], 0);
            EXPECT_FALSE(kitchen["cook"]["walking"]);
            EXPECT_EQ(kitchen["cook"]["queue"], 0);
        }
    }
    EXPECT_EQ(level()->GameState(), EGameState::Pause);
}

TEST_F(Tutorial, AGuideDoesNotOpenLateInALevelForItsLastGuestOrWhenAnotherRuns) {
    ASSERT_EQ(GuideWithin(20), "FirstShopGuide");
    auto* c = guides();
    struct Case {
        const char* what;
        float timeLeft;
        int guestsToCome;
        bool anotherRuns;
        int guide;
        bool opens;
    } cases[] = {
        {"a rule notice in play", 60, 3, false, 8, true},
        {"fewer than 5 s left", 4, 3, false, 7, false},
        {"the last guest to come", 60, 1, false, 7, false},
        {"another guide runs", 60, 3, true, 7, false},
        {"no guide object for it", 60, 3, false, 12, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c->CloseNovice();
        level()->SetGameState(EGameState::Playing, "test");
        level()->_levelTime = k.timeLeft;
        level()->_goldModelGuestCount = k.guestsToCome;
        Advance(1.0 / 60);
        if (k.anotherRuns) c->OpenNovice(9);
        c->OpenNovice(k.guide);
        EXPECT_EQ(c->currentNovice == k.guide, k.opens);
        EXPECT_EQ(c->IsRunning(), k.opens || k.anotherRuns);
    }
    // A notice closed is finished, and opens no more.
    c->CloseNovice();
    c->OpenNovice(7);
    ASSERT_EQ(c->currentNovice, 7);
    c->CloseNovice();
    EXPECT_TRUE(NoviceGuideController::IsFinished(7));
    c->OpenNovice(7);
    EXPECT_FALSE(c->IsRunning());
}

TEST_F(Tutorial, TheFirstBurntFoodIsThrownAwayWithTheCooksItemsPutAsideMeanwhile) {
    StartLevel(2);
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    // Two patties taken, one put on the griddle and left there until it burns.
    Tap("RouBing");
    Tap("RouBing");
    Tap("LuZao1");
    ASSERT_EQ(GuideWithin(40), "TrashCanGuide");
    EXPECT_EQ(level()->GameState(), EGameState::Pause);
    EXPECT_EQ(hands()->HeldCount(), 0) << "the raw patty is put aside";
    std::vector<std::string> tapped;
    while (guides()->IsRunning() && tapped.size() < 6) {
        ASSERT_TRUE(Until(5, [this] { return guides()->TapTarget() != nullptr; }));
        tapped.push_back(guides()->TapTarget()->name);
        Click(guides()->TapTarget()->Path());
        Advance(0.5);
    }
    EXPECT_EQ(tapped, (std::vector<std::string>{"Box", "Hand", "Hand", "Box"}));
    EXPECT_EQ(level()->GameState(), EGameState::Playing);
    EXPECT_EQ(hands()->HeldCount(), 1) << "the raw patty is back";
    EXPECT_TRUE(NoviceGuideController::IsFinished(11)) << "marked when it closes";
    const json lu = State()["kitchen"]["stations"][5];
    EXPECT_EQ(lu["name"], "LuZao1");
    EXPECT_TRUE(lu["food"].is_null()) << "the burnt patty is gone";
}

TEST_F(Tutorial, TheWeakHandWalksANewPlayerThroughTheFirstBurgerOfLevelTwo) {
    StartLevel(2);
    std::vector<std::string> pointed;
    auto target = [this]() -> eng::Node* {
        WeakHandGuide* h = guides()->weakHand.get();
        return h && h->Showing() ? h->Target() : nullptr;
    };
    for (int i = 0; i < 8 && pointed.size() < 5; ++i) {
        // It points once the cook has stood still a moment; it hides while the patty cooks.
        ASSERT_TRUE(Until(20, [&] { return target() != nullptr; }))
            << "after " << ::testing::PrintToString(pointed);
        eng::Node* t = target();
        pointed.push_back(t->name);
        if (t->GetComponentInParent<Guest>()) break;
        Tap(t->Path());
        ASSERT_TRUE(Until(10, [&] { return target() != t; })) << t->name;
    }
    EXPECT_EQ(pointed,
              (std::vector<std::string>{"RouBing", "LuZao1", "LuZao1", "MianBao", "food_40"}));
    EXPECT_FALSE(guides()->IsRunning()) << "a hint, not a guide";
}

TEST_F(Tutorial, TheWeakHandHidesUnderThePauseMenuAndPointsAgainAfterIt) {
    StartLevel(2);
    auto target = [this]() -> eng::Node* {
        WeakHandGuide* h = guides()->weakHand.get();
        return h && h->Showing() ? h->Target() : nullptr;
    };
    ASSERT_TRUE(Until(20, [&] { return target() != nullptr; }));
    Click("UIGame/TopBar/btnPause");
    ASSERT_TRUE(Until(2, [&] { return target() == nullptr; })) << "the hand over the menu";
    Click("UIGame/PausePanel/Panel/btnContinue");
    EXPECT_TRUE(Until(20, [&] { return target() != nullptr; })) << "it points again";
}

// The first burger-bar level past the hint hand's with no guide and no extra rule, where four
// seats are open.
int PlainFourSeatLevel() {
    for (const auto& [id, l] : *DataManager::Instance().levelDic(0))
        if (id > GameConfig().weakGuidLevel && LevelGuide(0, id) < 0 && l.barCounterNum == 4 &&
            l.specialFail == std::vector<int>{-1})
            return id;
    return 0;
}

TEST_F(Tutorial, AFullCounterWaitsForASwipeOverItsCoinsByThePlayerOrTheBot) {
    const int plain = PlainFourSeatLevel();
    ASSERT_GT(plain, 0);
    StartLevel(plain);
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    auto* bar = BarController::Instance(w);
    for (const char* who : {"player", "bot"}) {
        SCOPED_TRACE(who);
        UserData::inst()->set_NoviceGuide({});
        bar->ForcingGuestsToLeave();  // the counter clear, then four piles on it
        for (int seat = 0; seat < 4; ++seat) bar->SettleAccounts(seat, 10, false);
        level()->_goldModelGuestCount = 5;  // guests still to come
        guides()->OpenNovice(10);
        ASSERT_EQ(Running(), "BarGlodFullGuide");
        Advance(0.5);
        EXPECT_EQ(level()->GameState(), EGameState::Pause);
        EXPECT_TRUE(Guide()["tap"].is_null()) << "nothing to tap: it waits for a swipe";
        const std::vector<eng::Vec3> path = guides()->SwipePath();
        ASSERT_EQ(path.size(), 4u);
        if (std::string(who) == "player") {
            json points = json::array();
            for (eng::Vec3 p : path) points.push_back({p.x, p.y});
            ASSERT_EQ(Command({{"cmd", "swipe"}, {"world", points}})["ok"], true);
        } else {
            ASSERT_EQ(Command({{"cmd", "autoplay"}, {"on", true}})["ok"], true);
        }
        ASSERT_TRUE(Until(3, [this] { return !guides()->IsRunning(); }));
        Command({{"cmd", "autoplay"}, {"on", false}});
        EXPECT_EQ(level()->GameState(), EGameState::Playing);
        EXPECT_TRUE(NoviceGuideController::IsFinished(10));
        Advance(1);
        EXPECT_LT(State()["guests"]["coins"].size(), 4u) << "the swipe collected coins";
    }
}

// The drink-upgrade guide after the first win, followed tap by tap: each step's hand is on
// screen and takes the tap, through the upgrade screen and into the next level.
TEST_F(Tutorial, TheDrinkUpgradeGuideFollowedTapByTapUpgradesTheColaMachineAndStartsLevelTwo) {
    OnMainScreen();
    BackOnMainScreen(2, AllDoneBut({2}));
    ASSERT_EQ(Running(), "BeverageGuide");
    std::vector<std::string> taps;
    for (int i = 0; i < 10 && guides()->IsRunning(); ++i) {
        ASSERT_TRUE(
            Until(3, [this] { return !guides()->IsRunning() || !Guide()["tap"].is_null(); }))
            << "a step with nothing to tap after " << ::testing::PrintToString(taps);
        if (!guides()->IsRunning()) break;
        Advance(1);  // whatever slides in has settled, or the hand has followed it
        const std::string tap = Guide()["tap"];
        taps.push_back(tap.substr(tap.rfind('/') + 1));
        Click(tap);
        Advance(0.2);
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"Hand", "Hand", "Hand", "Hand"}))
        << "upgrade button, pay, close, start";
    EXPECT_TRUE(NoviceGuideController::IsFinished(2));
    EXPECT_TRUE(Until(12, [this] { return IsOpen("UIGame"); })) << State()["screens"]["open"];
}

TEST_F(Tutorial, TheDecorationGuideOpensOnTheMainScreenOnceTheDecorationOpens) {
    OnMainScreen();
    struct Case {
        const char* who;
        int levelIndex;
        bool seen;
        bool opens;
    } cases[] = {
        {"a player who just reached the decoration", 4, false, true},
        {"a returning player", 4, true, false},
        {"a level before the decoration", 3, false, false},
        {"a level past it", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        guides()->CloseNovice();
        BackOnMainScreen(c.levelIndex, c.seen ? AllGuidesDone() : AllDoneBut({0}));
        EXPECT_EQ(Running(), c.opens ? "DressUpGuide" : "");
        if (c.opens) {
            Advance(0.5);
            EXPECT_EQ(Guide()["tap"], "Main/Canvas/NoviceGuideUI/Dialog/Box")
                << "the box tells of the decoration coins";
        }
    }
}

// A level that grants infinite energy ends on the main screen with its offer up: the
// decoration guide waits under it and opens once the player has taken it.
TEST_F(Tutorial, TheDecorationGuideWaitsForTheInfiniteEnergyOffer) {
    OnMainScreen();
    BuffController::Existing(w)->PowerBuff = true;
    BackOnMainScreen(4, AllDoneBut({0}));
    ASSERT_TRUE(IsOpen("UIInfinitePower"));
    EXPECT_EQ(Running(), "") << "no guide over the offer";
    Click("UIInfinitePower/nextBtn");
    EXPECT_TRUE(Until(3, [this] { return Running() == "DressUpGuide"; }))
        << State()["screens"]["open"];
}

// Followed tap by tap, the player picks the point's second style on the guide's toggles: the
// opening star and light, the dark mask with its hole over the brush and the arrow, then the
// toggles, one per style of the point.
TEST_F(Tutorial, TheDecorationGuideLetsThePlayerChooseAStyleOfTheFirstPointForOneCoin) {
    OnMainScreen();
    ASSERT_EQ(Command({{"cmd", "decorate"}, {"coins", 3}})["ok"], true);
    const json before = State()["decoration"];
    BackOnMainScreen(4, AllDoneBut({0}));
    ASSERT_EQ(Running(), "DressUpGuide");
    const std::string guide = "NoviceGuideUI/DressUpGuide/";
    auto shown = [&](const std::string& part) {
        eng::Node* n = eng::FindUi(w, guide + part);
        return n && n->activeInHierarchy();
    };
    Advance(0.6);
    EXPECT_TRUE(shown("starImage") && shown("lightImage")) << "the opening star in its light";
    std::vector<std::string> taps;
    json after;
    for (int i = 0; i < 10 && guides()->IsRunning(); ++i) {
        ASSERT_TRUE(
            Until(3, [this] { return !guides()->IsRunning() || !Guide()["tap"].is_null(); }))
            << "a step with nothing to tap after " << ::testing::PrintToString(taps);
        if (!guides()->IsRunning()) break;
        const int step = Guide()["step"];
        if (step == 1) {
            EXPECT_TRUE(shown("bg") && shown("jianTou2")) << "the mask's hole over the brush";
            Advance(2.1);
            EXPECT_FALSE(shown("starImage")) << "the star has flown into the coins";
        }
        if (step == 3) {
            EXPECT_TRUE(shown("click3Panel") && shown("bgRect"));
            const int styles =
                static_cast<int>(DressUpGuide::Decoration()->GetPoint(1)->_typeSpriteList.size());
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(shown("click3Panel/point" + std::to_string(k)), k <= styles) << k;
            EXPECT_EQ(State()["decoration"]["points"][0]["sprite"], "zs_zhuozi_1")
                << "toggle 1 is on at first";
            Click(guide + "click3Panel/point2");
            EXPECT_EQ(State()["decoration"]["points"][0]["sprite"], "zs_zhuozi_2");
            EXPECT_TRUE(shown("click3Panel/point2/guangBiao"));
            EXPECT_FALSE(shown("click3Panel/point1/guangBiao"));
        }
        const std::string tap = Guide()["tap"];
        taps.push_back(tap.substr(tap.rfind('/') + 1));
        if (step == 4) after = State()["decoration"];  // before the box key is used
        Click(tap);
        Advance(0.2);
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"Box", "Box", "Hand", "Hand", "Box"}))
        << "coins, brush, point, the chosen style's confirm, the last word";
    EXPECT_FALSE(guides()->IsRunning());
    EXPECT_TRUE(NoviceGuideController::IsFinished(0));
    ASSERT_TRUE(UntilOpen("UIMain"));
    EXPECT_FALSE(IsOpen("UIDecorate"));
    EXPECT_EQ(after["coins"], before["coins"].get<int>() - 1) << "one coin, whatever the price";
    EXPECT_EQ(after["keys"], before["keys"].get<int>() + 1);
    EXPECT_EQ(after["group"], before["group"]) << "the mission group does not advance";
    const json point = after["points"][0];
    EXPECT_EQ(point["style"], 2) << point.dump();
    EXPECT_EQ(point["owned"], json::array({0, 1})) << point.dump();
    EXPECT_EQ(State()["decoration"]["points"][0]["style"], 2) << "still shown on the main screen";
    ASSERT_NE(DressUpGuide::Decoration(), nullptr);
    EXPECT_FALSE(DressUpGuide::Decoration()->CheckRedPointState(1)) << "its red point seen";
    EXPECT_FALSE(shown("bg") || shown("bgRect") || shown("click3Panel"));
    // Shown again, the main screen opens no guide.
    BackOnMainScreen(4, UserData::inst()->NoviceGuide());
    EXPECT_EQ(Running(), "");
}

}  // namespace
}  // namespace ct::testing
