// The level list: cards of won, open and locked levels, the recycling grid, the selection and
// the details of a level.
#include <gtest/gtest.h>

#include "engine/ui/RecyclingList.h"
#include "game/core/SceneSwitches.h"
#include "game/level/SceneController.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/UpgradeScreenTestSupport.h"
#include "game/screens/lists/UILevelList.h"

namespace ct::testing {
namespace {

// Runs the level list on forty made-up levels and checks its cards, its recycling grid and its
// details panel. Each test gives Open the current level and the keys of the won levels, which go
// into the economy before the screen is spawned and shown. The grid holds nodes only for the rows
// in view and refills them while scrolling, so a card must be looked up again by level after each
// scroll. Levels count from 1, grid indexes and checkTemp from 0.
const std::string kList = "Canvas/UILevelList/Panel/";

// Levels 6 and 7 differ from the plain ones, so that tips, fail conditions and the other kind of
// target can be seen.
class LevelListScreen : public UpgradeScreenTest {
  protected:
    void SetUp() override {
        BootScreens([](tbl_user&) {});
        auto& levels = DataManager::Instance()._levelDic;
        levels.clear();
        // Forty levels make ten rows of four, far more than fit in view, so the grid has to
        // recycle.
        for (int id = 1; id <= 40; ++id) {
            LevelData d;
            d.id = id;
            d.targetAmount = 100 * id;
            // A single -1 stands for an empty list, here and in unlockCrafting: such a level shows
            // no fail icons and no tip.
            d.specialFail = {-1};
            d.unlockCrafting = {-1};
            // Every fifth level is hard, which gives level 5 its other background.
            d.hardType = id % 5 == 0 ? 1 : 0;
            levels[id] = d;
        }
        levels[6].unlockCrafting = {4};  // brings the sausage station
        levels[6].specialFail = {1, 4};
        // Without an amount the target is the number below, so the details show 7 with the other
        // icon.
        levels[6].targetAmount = 0;
        levels[6].targetNum = 7;
        levels[7].unlockCrafting = {33};
        // The placeholder takes the level number, so level 8 is titled "Level 8".
        GPLocalizeMgr::Instance()->localizedText["1201"] = "Level {0}";
        GPLocalizeMgr::Instance()->localizedText["28"] = "no rubbish";
    }
    // A level listed with 0 keys still counts as won. The current level is left out of the map, as
    // it is yet to be played.
    void Open(int current, std::map<int, int> won) {
        for (auto& [level, keys] : won) economy->SaveLevelKeyCount(level, keys);
        economy->SetLevelIndex(current);
        screenNode = Spawn("ui/UILevelList");
        ASSERT_TRUE(screenNode);
        screen = screenNode->GetComponent<UILevelList>();
        screen->Show();
        world().Step();
    }
    eng::RecyclingList* Grid() { return screen->grid.get(); }
    // Null while the level is out of view. The node may stand for another level after a scroll, so
    // do not keep it.
    eng::Node* CardOf(int level) { return Grid()->CardAt(level - 1); }
    // False for a missing card or child too, and for a child that is active under a hidden parent.
    bool On(eng::Node* card, const std::string& child) {
        eng::Node* n = card ? card->Find(child) : nullptr;
        return n && n->activeInHierarchy();
    }

    eng::Node* screenNode = nullptr;
    UILevelList* screen = nullptr;
};

TEST_F(LevelListScreen, CardsShowKeysLocksAndTheNextLevel) {
    // Level 5 comes right after the won ones, so it is open, and 6 is the first locked level.
    Open(5, {{1, 2}, {2, 1}, {3, 0}, {4, 2}});
    struct Case {
        int level;
        bool open, star, key1, key2;
    } cases[] = {
        {1, true, true, true, true},      // two keys
        {2, true, true, true, false},     // one key
        {3, true, true, false, false},    // won without keys
        {5, true, false, false, false},   // the level to play next: open, no star
        {6, false, false, false, false},  // locked
    };
    for (const auto& c : cases) {
        // Names the level in a failure, as the checks are the same for each case.
        SCOPED_TRACE(c.level);
        eng::Node* card = CardOf(c.level);
        ASSERT_TRUE(card);
        EXPECT_EQ(On(card, "UnLockPanel"), c.open);
        EXPECT_EQ(On(card, "LockPanel"), !c.open);
        EXPECT_EQ(On(card, "UnLockPanel/Star"), c.star);
        EXPECT_EQ(On(card, "UnLockPanel/Key1"), c.key1);
        EXPECT_EQ(On(card, "UnLockPanel/Key2"), c.key2);
        EXPECT_EQ(upui::TextOf(card->Find("LevelNum")), std::to_string(c.level));
    }
    // The current level is the one selected on opening.
    EXPECT_TRUE(On(CardOf(5), "CheckObj"));
    EXPECT_EQ(upui::SpriteOf(CardOf(5)->Find("UnLockPanel")), "level_unlock_bg2");  // hard
    // What a level brings shows on a level not yet won.
    EXPECT_TRUE(On(CardOf(6), "TipObj"));
    // The picture follows the first station in unlockCrafting: 4 gives the hot dog, 33 on level 7
    // the other one.
    EXPECT_EQ(upui::SpriteOf(CardOf(6)->Find("TipObj/TipImage")), "level_tip_hotdog");
    EXPECT_EQ(upui::SpriteOf(CardOf(7)->Find("TipObj/TipImage")), "level_tip_naicha");
    EXPECT_FALSE(On(CardOf(8), "TipObj"));
    // A locked card's bubble.
    sounds.clear();
    // The path is built from the node's own name, because recycled nodes are not named here after
    // their level.
    ASSERT_TRUE(Click(kList + "Grid/Viewport/Content/" + CardOf(6)->name + "/LockPanel/LockBtn"));
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_click3"});
    EXPECT_TRUE(Shown(kList + "Hint/bubble/framePanel"));
}

TEST_F(LevelListScreen, EveryCardShowsTwoKeysWhenAllIsUnlocked) {
    // Set before Open, since the cards are filled when the list is shown. No level is won, so the
    // keys can come only from this switch.
    SceneSwitches::inst().allUnLock = true;
    Open(1, {});
    for (int level : {2, 3, 8}) {
        EXPECT_TRUE(On(CardOf(level), "UnLockPanel/Key2")) << level;
        EXPECT_TRUE(On(CardOf(level), "UnLockPanel/Key1")) << level;
    }
}

TEST_F(LevelListScreen, TheGridMakesOnlyVisibleCardsAndRebindsThemWhileScrolling) {
    Open(1, {});
    // Four cards a row, 180 + 20 a row, a view of 780: four rows show (the fourth in part).
    int made = Grid()->createdCount();
    // 780 / 200 is 3.9, so four rows of four cards are needed.
    EXPECT_EQ(made, 16);
    EXPECT_EQ(screen->gridAdapter->created, made);
    // Level 20 ends the fifth row, just below the view, and has no node yet.
    EXPECT_FALSE(CardOf(20));
    eng::Node* first = CardOf(1);
    // Index 20 is level 21, and 20 / 4 gives row 5, counting rows from 0.
    Grid()->ScrollToIndex(20);  // row 5 at the top
    world().Step();
    EXPECT_EQ(Grid()->createdCount(), made);  // no new card, the old ones refilled
    ASSERT_TRUE(CardOf(21));
    EXPECT_EQ(upui::TextOf(CardOf(21)->Find("LevelNum")), "21");
    EXPECT_FALSE(CardOf(1));
    // The node that showed level 1 is either hidden or refilled for another level; it must not
    // still pass as level 1.
    EXPECT_FALSE(first->activeSelf() && CardOf(1) == first);
    // Scrolling back refills a card with level 1 again.
    Grid()->ScrollToIndex(0);
    world().Step();
    EXPECT_EQ(upui::TextOf(CardOf(1)->Find("LevelNum")), "1");
    EXPECT_EQ(Grid()->createdCount(), made);
}

TEST_F(LevelListScreen, OpeningOnLevelThirteenPutsRowTwoAtTheTop) {
    Open(13, {});
    // Level 13 is index 12 in row 3. The list starts one row earlier, at index 2 * 4 = 8, so its
    // offset is 2 * 200 = 400.
    EXPECT_EQ(Grid()->firstBound(), 8);  // levels 9 to 12 lead
    EXPECT_FLOAT_EQ(Grid()->scrollRect()->content->anchoredPosition().y, 400);
    // The same level in both countings: index 12 in the list, level 13 in the controller.
    EXPECT_EQ(screen->checkTemp, 12);
    EXPECT_EQ(SceneController::Instance()->CurrentLevelIndex(), 13);
}

TEST_F(LevelListScreen, SelectingACardFillsTheDetailsAndPicksTheLevel) {
    // Levels 1 to 7 are won, so card 6 is open and can be selected; a locked card would only show
    // its bubble.
    Open(8, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}});
    EXPECT_EQ(upui::TextOf(world().Find(kList + "Details/TitleText")), "Level 8");
    EXPECT_EQ(upui::SpriteOf(world().Find(kList + "Details/TargetPanel/TargetIcon")),
              "level_icon_glod");
    // Level 8 has only the -1 entry, so not even the first icon shows.
    EXPECT_FALSE(Shown(kList + "Details/SpecialPanel/Special0"));
    ASSERT_TRUE(Click(kList + "Grid/Viewport/Content/" + CardOf(6)->name));
    EXPECT_EQ(SceneController::Instance()->CurrentLevelIndex(), 6);
    EXPECT_EQ(screen->checkTemp, 5);
    EXPECT_TRUE(On(CardOf(6), "CheckObj"));
    EXPECT_FALSE(On(CardOf(8), "CheckObj"));
    EXPECT_EQ(upui::TextOf(world().Find(kList + "Details/TitleText")), "Level 6");
    EXPECT_EQ(upui::SpriteOf(world().Find(kList + "Details/TargetPanel/TargetIcon")),
              "level_icon_man");
    EXPECT_EQ(upui::TextOf(world().Find(kList + "Details/TargetPanel/TargetText")), "7");
    EXPECT_EQ(upui::SpriteOf(world().Find(kList + "Details/SpecialPanel/Special0")),
              "level_icon_notBurn");
    EXPECT_EQ(upui::SpriteOf(world().Find(kList + "Details/SpecialPanel/Special1")),
              "level_icon_notRubbish");
    // Two fail conditions fill the first two icons in order, and the third stays hidden.
    EXPECT_FALSE(Shown(kList + "Details/SpecialPanel/Special2"));
    ASSERT_TRUE(Click(kList + "Details/SpecialPanel/Special1/Button_boxHint"));
    EXPECT_TRUE(Shown(kList + "Hint/bubble/framePanel"));
    // Text 28 explains the second condition of level 6, number 4.
    EXPECT_EQ(upui::TextOf(world().Find(kList + "Hint/bubble/framePanel/textPanel")), "no rubbish");
    // Start runs the main screen's start and closes the list.
    int starts = 0;
    // The hook replaces the main screen's start, so the test can count the call without entering a
    // level.
    UpgradeScreenHooks::inst().ClickBaseStartBtn = [&starts] { ++starts; };
    ASSERT_TRUE(Click(kList + "StartBtn"));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(screenNode->activeSelf());
}

}  // namespace
}  // namespace ct::testing
