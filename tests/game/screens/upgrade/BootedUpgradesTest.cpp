// The kitchen upgrades in the booted game on the shipped tables, through the screen buttons:
// every step of every card up to its top, and the second tray opening in the next level.
#include "game/screens/BootedGameTestSupport.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/lists/LevelGridItem.h"
#include "game/screens/lists/UILevelList.h"
#include "game/screens/upgrade/UILevelUp.h"
#include "game/stations/CraftingName.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class BootedUpgrades : public BootedGameTest {
  protected:
    // The first level of the restaurant whose record unlocks the station.
    static int FirstLevelUnlocking(int restaurant, CraftingName station) {
        const auto& levels = restaurant == 0 ? DataManager::Instance()._levelDic
                                             : DataManager::Instance()._levelDic2;
        for (const auto& [id, l] : levels)
            for (int s : l.unlockCrafting)
                if (s == static_cast<int>(station)) return id;
        return 0;
    }

    // A player who has won the levels before `level`, now playing it.
    void PlayLevel(int index) {
        json r = Command({{"cmd", "progress"}, {"level", index}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        r = Command({{"cmd", "level"}, {"index", index}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        ASSERT_EQ(level()->CurrentLevelIndex(), index);
    }
    // Wins the level being played and follows the result screen back to the main screen,
    // closing the notices that may come up there.
    void WinToMain() {
        WinLevel();
        ASSERT_TRUE(Until(10, [this] {
            return CanClick("UIFinish/SuccessPanel/btnVideoContinue") ||
                   CanClick("UIFinish/SuccessPanel/btnSuccessContinue");
        })) << State()["finish"].dump();
        Click(CanClick("UIFinish/SuccessPanel/btnVideoContinue")
                  ? "UIFinish/SuccessPanel/btnVideoContinue"
                  : "UIFinish/SuccessPanel/btnSuccessContinue");
        ASSERT_TRUE(UntilMainSettles()) << State()["screens"].dump();
    }
    json Station(const char* name) {
        const json stations = State()["kitchen"]["stations"];
        for (const auto& s : stations)
            if (s["name"] == name) return s;
        return json();
    }
    std::string Loc(const std::string& key, std::vector<std::string> args = {}) {
        return GPLocalizeMgr::Existing(w)->GetLocalizedValue(key, args);
    }
    // The screen rect of an interface node.
    eng::Rect ScreenRect(const std::string& path) {
        eng::Node* n = eng::FindUi(w, path);
        auto* r = n ? eng::RectOf(n) : nullptr;
        return r ? r->ScreenRect() : eng::Rect{};
    }
    // Drags the card strip by dx screen pixels, as a finger does.
    void DragStrip(float dx) {
        const float y = 540, x0 = 960 - dx / 2;
        json r = Command({{"cmd", "swipe"}, {"screen", {{x0, y}, {x0 + dx / 2, y}, {x0 + dx, y}}}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        Advance(1.5);
    }
    // Buys the card's next step with its pay button, dragging the strip to reach it.
    bool PayStep(int id) {
        const json card = Card(id);
        const std::string btn = card["path"].get<std::string>() + "/UnLockPanel/Btn";
        // The card's tab leads to the first card of its kind; the strip drags on from there.
        const std::string type = card["type"];
        const char* tab = type == "Crafting" ? "KitchenwareBtn"
                          : type == "Space"  ? "SpaceBtn"
                                             : "FoodsBtn";
        if (!CanClick(btn)) {
            Click(std::string("UILevelUp/Panel/Bottom/") + tab);
            Advance(0.5);
        }
        for (int i = 0; i < 12 && !CanClick(btn); ++i) DragStrip(-400.0f);
        if (!CanClick(btn)) return false;
        Click(btn);
        return true;
    }
};

// The tray card has a price from the first level that opens the tray; bought, it opens the
// second tray in the next level.
TEST_F(BootedUpgrades, TheSecondTrayIsBoughtAndOpensInTheNextLevel) {
    const int first = FirstLevelUnlocking(0, CraftingName::TuoPan1);
    ASSERT_GT(first, 0) << "a level of the burger bar opens the tray";
    PlayLevel(first);
    EXPECT_EQ(Station("TuoPan1")["unlocked"], true);
    EXPECT_EQ(Station("TuoPan2")["unlocked"], false);
    WinToMain();

    economy()->AddGold(-economy()->GetGoldNum());
    economy()->RefreshDiamond(-economy()->GetDiamondNum());
    OpenUpgradeScreen();
    json tray = Card(6);
    const CraftingTableData& rec = DataManager::Instance().craftingTableDic.at(6);
    ASSERT_EQ(tray["unlocked"], true) << tray.dump();
    EXPECT_EQ(tray["type"], "Space");
    EXPECT_EQ(tray["videoButton"], true) << "short of the price: the video offers the step";
    EXPECT_EQ(tray["gold"], rec.upGoldAry.at(0));
    EXPECT_EQ(tray["diamond"], rec.upDiamondsAry.at(0));

    Click("UILevelUp/Panel/CloseBtn");
    ASSERT_TRUE(Until(2, [this] { return CanClick(kLevelUpBtn); }));
    economy()->AddGold(rec.upGoldAry.at(0));
    economy()->RefreshDiamond(rec.upDiamondsAry.at(0));
    OpenUpgradeScreen();
    tray = Card(6);
    EXPECT_EQ(tray["payButton"], true) << tray.dump();
    EXPECT_EQ(tray["videoButton"], false);
    ASSERT_TRUE(PayStep(6)) << State()["screens"]["buttons"].dump();
    tray = Card(6);
    EXPECT_EQ(tray["level"], rec.maxLevel + 1);
    EXPECT_EQ(tray["payButton"], false) << "at its top";
    EXPECT_EQ(tray["videoButton"], false);
    EXPECT_EQ(economy()->GetGoldNum(), 0);
    EXPECT_EQ(economy()->GetDiamondNum(), 0);
    Click("UILevelUp/Panel/CloseBtn");

    EnterLevelFromMain();
    EXPECT_EQ(level()->CurrentLevelIndex(), first + 1);
    EXPECT_EQ(Station("TuoPan1")["unlocked"], true);
    EXPECT_EQ(Station("TuoPan2")["unlocked"], true) << Station("TuoPan2").dump();
}

// At the last level of each restaurant every card is open; a player with the money buys every
// step of every card, and each ends at its top after maxLevel steps.
TEST_F(BootedUpgrades, EveryCardOfBothRestaurantsTakesEveryStepUpToItsTop) {
    for (int rt : {0, 1}) {
        SCOPED_TRACE(rt);
        if (rt == 1) {
            json r = Command({{"cmd", "restaurant"}, {"index", 1}});
            ASSERT_EQ(r["ok"], true) << r.dump();
            ASSERT_TRUE(Until(10, [this] { return !IsOpen("UILoading"); }));
        }
        const auto& levels =
            rt == 0 ? DataManager::Instance()._levelDic : DataManager::Instance()._levelDic2;
        PlayLevel(levels.rbegin()->first);
        WinToMain();
        economy()->AddGold(100000);
        economy()->RefreshDiamond(1000);
        OpenUpgradeScreen();
        const json cards = State()["screens"]["levelUp"]["cards"];
        ASSERT_FALSE(cards.empty());
        for (const json& c : cards) {
            const int id = c["id"];
            SCOPED_TRACE(id);
            EXPECT_EQ(c["unlocked"], true) << c.dump();
            const int top = c["maxLevel"].get<int>() + 1;
            for (int step = c["level"]; step < top; ++step) {
                ASSERT_TRUE(PayStep(id)) << Card(id).dump();
                ASSERT_EQ(Card(id)["level"], step + 1);
            }
            const json done = Card(id);
            EXPECT_EQ(done["payButton"], false) << done.dump();
            EXPECT_EQ(done["videoButton"], false);
            EXPECT_EQ(DB::inst()->user->CraftingLv().at(id), top);
            const std::string max = done["path"].get<std::string>() + "/UnLockPanel/MaxText";
            EXPECT_TRUE(UiShown(max)) << "a card at its top says so";
            EXPECT_EQ(UiText(max), Loc("upgrade_max"));
        }
        Click("UILevelUp/Panel/CloseBtn");
        ASSERT_TRUE(Until(2, [this] { return CanClick(kLevelUpBtn); }));
    }
}

// A locked card names its station, shows a padlock and the level that opens it; the first
// level that opens the tray is the one the tray card names.
TEST_F(BootedUpgrades, LockedCardsSayWhatTheyAreAndWhenTheyOpen) {
    const int tray = FirstLevelUnlocking(0, CraftingName::TuoPan1);
    ASSERT_GT(tray, 1);
    PlayLevel(tray - 1);
    WinToMain();
    OpenUpgradeScreen();
    const json cards = State()["screens"]["levelUp"]["cards"];
    int locked = 0;
    for (const json& c : cards) {
        if (c["unlocked"] == true) continue;
        ++locked;
        const int id = c["id"];
        SCOPED_TRACE(id);
        const std::string card = c["path"].get<std::string>() + "/LockPanel";
        EXPECT_EQ(UiText(card + "/NameText"),
                  Loc(DataManager::Instance().craftingTableDic.at(id).name));
        EXPECT_TRUE(UiShown(card + "/Padlock"));
        EXPECT_FALSE(UiShown(c["path"].get<std::string>() + "/UnLockPanel"));
        const std::string opens = UiText(card + "/LeveText");
        EXPECT_NE(opens, "") << "every card of the burger bar opens at some level";
        if (id == 6) {
            EXPECT_EQ(opens, Loc("upgrade_opens_at", {std::to_string(tray)}));
        }
    }
    EXPECT_GT(locked, 0);
}

// The strip shows whole cards: opened, on every tab and after a drag, each card is either all
// inside the view or all outside it. Every card's picture keeps its shape.
TEST_F(BootedUpgrades, TheStripNeverCutsACard) {
    PlayLevel(DataManager::Instance()._levelDic.rbegin()->first);
    WinToMain();
    OpenUpgradeScreen();
    const std::string view = "UILevelUp/Panel/Scroll View";
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const eng::Rect v = ScreenRect(view);
        int inside = 0;
        const json cards = State()["screens"]["levelUp"]["cards"];
        for (const json& c : cards) {
            const eng::Rect r = ScreenRect(c["path"]);
            const bool in = r.x >= v.x - 1 && r.xMax() <= v.xMax() + 1;
            const bool out = r.xMax() <= v.x + 1 || r.x >= v.xMax() - 1;
            EXPECT_TRUE(in || out) << c["id"] << " from " << r.x << " to " << r.xMax()
                                   << " in a view from " << v.x << " to " << v.xMax();
            inside += in;
        }
        EXPECT_GT(inside, 3);
    };
    check("opened");
    for (const char* tab : {"SpaceBtn", "FoodsBtn", "KitchenwareBtn"}) {
        Click(std::string("UILevelUp/Panel/Bottom/") + tab);
        Advance(0.5);
        check(tab);
    }
    for (float dx : {-450.0f, -130.0f, 290.0f}) {
        DragStrip(dx);
        check("dragged");
    }
    auto* up = FindScreen<UILevelUp>(w);
    ASSERT_NE(up, nullptr);
    for (auto& card : up->itemtList)
        for (eng::Node* icon : {card->iconImage.get(), card->lockIcon.get()}) {
            auto* img = icon ? icon->GetComponent<eng::Image>() : nullptr;
            ASSERT_NE(img, nullptr) << card->id;
            EXPECT_TRUE(img->preserveAspect) << card->id;
        }
}

// The level list opens with the current level in view, however it was left; its badges are one
// size in both restaurants and clear of the level numbers.
TEST_F(BootedUpgrades, TheLevelListOpensAtTheCurrentLevelWithEvenBadges) {
    std::optional<eng::Vec2> badgeSize;
    for (int rt : {0, 1}) {
        SCOPED_TRACE(rt);
        if (rt == 1) {
            ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 1}})["ok"], true);
            ASSERT_TRUE(Until(10, [this] { return !IsOpen("UILoading"); }));
        }
        const auto& levels = *DataManager::Instance().levelDic(rt);
        for (int current : {3, static_cast<int>(levels.size()) - 2}) {
            SCOPED_TRACE(current);
            PlayLevel(current);
            WinToMain();
            const int next = current + 1;
            for (int look = 0; look < 2; ++look) {
                Click(kStart);
                ASSERT_TRUE(UntilOpen("UILevelList", 1));
                Advance(0.5);
                const eng::Rect grid = ScreenRect("UILevelList/Panel/Grid");
                bool seen = false;
                for (auto* cell :
                     FindScreen<UILevelList>(w)->node().GetComponentsInChildren<LevelGridItem>(
                         false)) {
                    auto* r = eng::RectOf(&cell->node());
                    const eng::Rect at = r->ScreenRect();
                    const bool inView = at.y >= grid.y - 1 && at.yMax() <= grid.yMax() + 1;
                    if (cell->model.itemIndex == next && inView) seen = true;
                    if (!cell->tipObj || !cell->tipObj->activeInHierarchy()) continue;
                    const eng::Rect badge = eng::RectOf(cell->tipImage.get())->ScreenRect();
                    const eng::Rect number = eng::RectOf(cell->levelNum.get())->ScreenRect();
                    if (!badgeSize) badgeSize = eng::Vec2{badge.w, badge.h};
                    EXPECT_NEAR(badge.w, badgeSize->x, 0.5) << cell->model.itemIndex;
                    EXPECT_NEAR(badge.h, badgeSize->y, 0.5) << cell->model.itemIndex;
                    const float overlapX =
                        std::min(badge.xMax(), number.xMax()) - std::max(badge.x, number.x);
                    const float overlapY =
                        std::min(badge.yMax(), number.yMax()) - std::max(badge.y, number.y);
                    EXPECT_FALSE(overlapX > 1 && overlapY > 1)
                        << "the badge of level " << cell->model.itemIndex << " covers its number";
                }
                EXPECT_TRUE(seen) << "level " << next << " in view, look " << look;
                // Scrolled far from it, then closed: the next look starts at it again.
                const float dy = next > 12 ? -900.0f : 900.0f;
                const float x = grid.center().x, y = grid.center().y;
                ASSERT_EQ(Command({{"cmd", "swipe"},
                                   {"screen", {{x, y - dy / 2}, {x, y}, {x, y + dy / 2}}}})["ok"],
                          true);
                Advance(1.5);
                Click("UILevelList/Panel/CloseBtn");
                ASSERT_TRUE(Until(2, [this] { return CanClick(kStart); }));
            }
        }
    }
    EXPECT_TRUE(badgeSize.has_value()) << "some level brings a station";
}

}  // namespace
}  // namespace ct::testing
