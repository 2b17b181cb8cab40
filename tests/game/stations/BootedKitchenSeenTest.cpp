// The kitchen as a player sees it in the booted game, in both restaurants and at a phone's and
// a tablet's aspect: every timed station's dial is drawn clear of the HUD, the cook waits beside
// a griddle or oven and a drink machine without hiding what is made there, and food parked on a
// tray lies on its plate.
#include <string>
#include <vector>

#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/UiDrawList.h"
#include "game/characters/PlayerController.h"
#include "game/config/DataManager.h"
#include "game/foods/FoodsBase.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/screens/BootedGameTestSupport.h"
#include "game/screens/BootedSightSupport.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/CookingTable.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/stations/PlaceTable.h"
#include "game/stations/ToppingTable.h"

namespace ct::testing {
namespace {

// A window size in pixels. The two sizes used at the end of the file are 1920x1080, which is 16:9,
// and 2048x1536, which is 4:3.
struct Screen {
    int width, height;
};

// The parameter pairs a restaurant index with a screen. Each test below runs once for every pair,
// so its checks must hold in both restaurants and at both aspects.
class BootedKitchenSeen : public BootedGameTest,
                          public ::testing::WithParamInterface<std::tuple<int, Screen>> {
  protected:
    void SetUp() override {
        const Screen s = std::get<1>(GetParam());
        // The size is set before the base SetUp runs, so everything built there already meets this
        // screen.
        w.SetScreenSize(s.width, s.height);
        BootedGameTest::SetUp();
    }
    int rt() const { return std::get<0>(GetParam()); }
    // Follows the existing controller without a check, so call it only when a restaurant is
    // loaded, as it is after StartLastLevel.
    Restaurant* restaurant() { return RestaurantCtrl::Existing(w)->currentRt.get(); }
    // The restaurant's last level: every station it opens is open.
    void StartLastLevel() {
        Command({{"cmd", "restaurant"}, {"index", rt()}});
        Advance(4);
        // Each restaurant has its own level dictionary. The key at its far end is the level to
        // play, so new levels are picked up without a change here.
        const auto& levels =
            rt() == 0 ? DataManager::Instance()._levelDic : DataManager::Instance()._levelDic2;
        const int last = levels.rbegin()->first;
        // Progress is moved to the last level first, and only then is that level asked for. The
        // reply must say ok, and the level gets up to ten seconds to reach Playing.
        Command({{"cmd", "progress"}, {"level", last}});
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", last}})["ok"], true);
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    }
    // The HUD's level panels: the clock, the target, the conditions, the guests left, pause.
    std::vector<eng::UiDrawItem> HudPanels() {
        // The result is a snapshot of what the two bars draw at this moment, so the tests call it
        // after their last Advance. Items elsewhere under UIGame, such as the pause menu, are left
        // out.
        std::vector<eng::UiDrawItem> out;
        eng::Node* hud = w.root()->FindDeep("UIGame");
        for (const char* bar : {"TopBar", "BottomBar"})
            for (const eng::UiDrawItem& d : UiItemsUnder(w, hud ? hud->Find(bar) : nullptr))
                out.push_back(d);
        return out;
    }
    // The base class is not used to reach the timer, so each timed type is tried in turn. Any
    // other station gives nullptr and the tests pass over it. A new kind of timed station needs a
    // line here, or its dial goes unchecked without a failure.
    static CraftingTimer* DialOf(CraftingTableBase* s) {
        if (auto* c = dynamic_cast<CookingTable*>(s)) return c->craftingTimer.get();
        if (auto* t = dynamic_cast<ToppingTable*>(s)) return t->craftingTimer.get();
        if (auto* b = dynamic_cast<BeverageMachine*>(s)) return b->craftingTimer.get();
        if (auto* m = dynamic_cast<MilkyTeaTable*>(s)) return m->craftingTimer.get();
        return nullptr;
    }
    // Returns 0.2 s after the tap, when the cook may still be walking. Callers therefore wait for
    // CookIdle, or for the dial, before they look at the result.
    void Tap(const std::string& object) {
        nlohmann::json r = Command({{"cmd", "tap"}, {"object", object}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        Advance(0.2);  // the tap is recognised and the cook sets off
    }
    // Used for failure messages only: int() drops the fractions, so a box from 10.7 to 30.7 prints
    // as 10..30 while the overlap test keeps the exact values.
    static std::string Describe(const eng::Rect& r) {
        return "[" + std::to_string(int(r.x)) + ".." + std::to_string(int(r.xMax())) + " x " +
               std::to_string(int(r.y)) + ".." + std::to_string(int(r.yMax())) + "]";
    }
    PlayerController* cook() { return PlayerController::Existing(w); }
    // Both conditions are needed: a cook still walking with an empty queue is not idle, and
    // neither is one standing still with work queued.
    bool CookIdle() { return cook()->queue.empty() && !cook()->isPathfinding; }
};

TEST_P(BootedKitchenSeen, EveryTimedStationsDialIsDrawnClearOfTheHud) {
    StartLastLevel();
    int dials = 0;
    for (CraftingTableBase* s : restaurant()->node().GetComponentsInChildren<CraftingTableBase>()) {
        // Locked stations and stations without a dial are skipped. The second loop uses the same
        // condition, so it visits the dials started here.
        CraftingTimer* dial = s->Unlock ? DialOf(s) : nullptr;
        if (!dial) continue;
        // Urgent: the largest look, with its fire over the dial.
        dial->StartTiming(30, TimerType::Urgent, nullptr);
        ++dials;
    }
    // Without this floor the test could pass by finding almost no dials. The 30 s given to each
    // dial outlast the one second of growth that follows, so all are still running when measured.
    ASSERT_GE(dials, 6) << "drinks, griddles or ovens and the cutting or topping tables";
    Advance(1);  // grown to full size
    const auto panels = HudPanels();
    ASSERT_FALSE(panels.empty());
    for (CraftingTableBase* s : restaurant()->node().GetComponentsInChildren<CraftingTableBase>()) {
        CraftingTimer* dial = s->Unlock ? DialOf(s) : nullptr;
        if (!dial) continue;
        SCOPED_TRACE(s->node().name);
        ScreenBox box = DrawnBox(w, dial->node());
        ASSERT_FALSE(box.empty()) << "the dial is drawn with the kitchen";
        EXPECT_TRUE(OnScreen(w, box));
        // Each dial is compared with every single panel item, not with one box around a whole bar,
        // so a dial may sit in a gap between panels.
        for (const eng::UiDrawItem& d : panels)
            EXPECT_FALSE(Overlap(box, d.screenRect))
                << "under " << d.node->name << " " << Describe(box.rect) << " / "
                << Describe(d.screenRect);
    }
}

TEST_P(BootedKitchenSeen, EveryTapMarkIsClearOfTheHud) {
    StartLastLevel();
    std::vector<eng::Node*> marks;
    for (CraftingTableBase* s : restaurant()->node().GetComponentsInChildren<CraftingTableBase>()) {
        if (!s->Unlock) continue;
        // rfind with position 0 matches only at the start of the name, so this is a prefix test
        // and numbered marks are found too.
        for (auto& c : s->node().children())
            if (c->name.rfind("checkmarks", 0) == 0) marks.push_back(c.get());
    }
    ASSERT_GE(marks.size(), 10u);
    for (eng::Node* m : marks) m->SetActive(true);  // every station tapped at once
    // Two frames at 60 per second, so that the marks just switched on are part of the picture when
    // it is measured.
    Advance(2.0 / 60);
    const auto panels = HudPanels();
    for (eng::Node* m : marks) {
        SCOPED_TRACE(m->parent()->name + "/" + m->name);
        ScreenBox box = DrawnBox(w, *m);
        ASSERT_FALSE(box.empty());
        EXPECT_TRUE(OnScreen(w, box));
        for (const eng::UiDrawItem& d : panels)
            EXPECT_FALSE(Overlap(box, d.screenRect))
                << "under " << d.node->name << " " << Describe(box.rect) << " / "
                << Describe(d.screenRect);
    }
}

// The marks are drawn at the HUD's slot for their layer: after the level panels, before the
// pause menu and every screen that opens over the level.
TEST_P(BootedKitchenSeen, TapMarksDrawOverTheLevelPanelsAndUnderOpenScreens) {
    StartLastLevel();
    // Locked stations are included here, unlike in the test above, because only the layer name of
    // each mark is read and nothing has to be visible.
    std::vector<const eng::SpriteRenderer*> marks;
    for (CraftingTableBase* s : restaurant()->node().GetComponentsInChildren<CraftingTableBase>())
        for (auto& c : s->node().children())
            if (c->name.rfind("checkmarks", 0) == 0)
                if (auto* r = c->GetComponent<eng::SpriteRenderer>()) marks.push_back(r);
    ASSERT_FALSE(marks.empty());
    // The pause menu has to be open, or there would be no PausePanel items to compare the marks'
    // slot with. The button check below confirms that it is.
    Click("UIGame/TopBar/btnPause");
    ASSERT_TRUE(CanClick("UIGame/PausePanel/Panel/btnContinue"));
    const std::vector<eng::UiDrawItem> items = eng::BuildUiDrawList(w);
    eng::Node* hud = w.root()->FindDeep("UIGame");
    // -1 means not found. The ASSERTs after the loop rely on it for slot and firstScreen, so a
    // missing item fails instead of comparing as a very early one.
    int slot = -1, lastPanel = -1, firstScreen = -1;
    for (const eng::UiDrawItem& d : items) {
        // A WorldLayer item marks the place in the UI order where the sprites of one world layer
        // are drawn. Every mark must name that same layer, or it would be drawn somewhere else.
        if (d.kind == eng::UiDrawItem::Kind::WorldLayer && Under(d.node, *hud)) {
            slot = d.order;
            for (const eng::SpriteRenderer* m : marks)
                EXPECT_EQ(m->sortingLayerName, d.worldLayer) << m->node().parent()->name;
        }
        // For the bars the highest order counts, for the pause menu the first item met. With bars
        // up to 40 and the menu from 42, only slot 41 would pass.
        if (Under(d.node, *hud->Find("TopBar")) || Under(d.node, *hud->Find("BottomBar")))
            lastPanel = std::max(lastPanel, d.order);
        if (firstScreen < 0 && Under(d.node, *hud->Find("PausePanel"))) firstScreen = d.order;
    }
    ASSERT_GE(slot, 0) << "the HUD draws the marks' layer";
    EXPECT_GT(slot, lastPanel);
    ASSERT_GE(firstScreen, 0);
    EXPECT_LT(slot, firstScreen);
}

TEST_P(BootedKitchenSeen, AFoodCookingShowsItsDialFillingOverTheStation) {
    StartLastLevel();
    const char* station = rt() == 0 ? "LuZao1" : "KaoXiang1";
    Tap(rt() == 0 ? "RouBing" : "YuanDanGao");
    Tap(station);
    auto* cooker = dynamic_cast<CookingTable*>(
        restaurant()->node().FindDeep(station)->GetComponent<CraftingTableBase>());
    ASSERT_TRUE(cooker);
    // The cook has to fetch the food and carry it over before the dial appears, so the wait is for
    // the dial itself and not for a fixed time.
    ASSERT_TRUE(
        Until(10, [&] { return cooker->craftingTimer && cooker->craftingTimer->IsShown(); }));
    Advance(1.5);
    const eng::SpriteRenderer* ring = cooker->craftingTimer->timeImage.get();
    ASSERT_TRUE(ring);
    // Looks for this very renderer in the draw list, because a timer that reports itself shown
    // could still be left out of the picture.
    bool drawn = false;
    for (const eng::DrawItem& d : eng::BuildDrawList(w))
        if (d.sprite == ring) drawn = true;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(ring->fillMethod, eng::SpriteFillMethod::Radial360);
    // Both bounds are strict: after 1.5 s the ring must have started to fill and must not be full
    // yet.
    EXPECT_GT(ring->fillAmount, 0.0f);
    EXPECT_LT(ring->fillAmount, 1.0f);
}

// The cook arrives at a griddle (an oven) and a drink machine: the food there stays in sight.
TEST_P(BootedKitchenSeen, TheCookWaitsBesideWhatCooksWithoutHidingIt) {
    StartLastLevel();
    struct Visit {
        const char* supply;  // what the cook takes first, if anything
        const char* station;
    };
    static constexpr Visit kBurgerBar[] = {{"RouBing", "LuZao1"},
                                           {"RouBing", "luZao2"},
                                           {nullptr, "YinLiao_KeLe"},
                                           {nullptr, "YinLiao_ChengZhi"}};
    static constexpr Visit kCafe[] = {{"YuanDanGao", "KaoXiang1"},
                                      {"FangDanGao", "KaoXiang2"},
                                      {nullptr, "YinLiao_XiGuaZhi"},
                                      {nullptr, "YinLiao_ChenZhi_2"}};
    // Both tables need the same number of rows. With equal lengths the conditional yields one
    // array type that the loop can walk; with different lengths it would decay to a pointer and
    // not compile.
    for (const Visit& v : rt() == 0 ? kBurgerBar : kCafe) {
        SCOPED_TRACE(v.station);
        for (const char* t : {v.supply, v.station}) {
            if (!t) continue;
            Tap(t);
            // Waiting after each tap makes sure the supply is in hand before the station is
            // tapped, and that the cook has stopped where he will be measured.
            ASSERT_TRUE(Until(10, [&] { return CookIdle(); }));
        }
        CraftingTableBase* s =
            restaurant()->node().FindDeep(v.station)->GetComponent<CraftingTableBase>();
        ASSERT_TRUE(s);
        std::vector<const FoodsBase*> held = s->HeldFoods();
        ASSERT_FALSE(held.empty()) << "the station works on something";
        ScreenBox food = DrawnBox(w, held.front()->node());
        ScreenBox body = DrawnBox(w, cook()->node());
        ASSERT_FALSE(food.empty());
        ASSERT_FALSE(body.empty());
        // A hand may brush its edge; the middle of the food stays clear of the cook.
        const float mid = food.rect.center().x;
        // The ends count as hidden. With a body from 100 to 180, a food centred at 150 or 180
        // fails and one at 190 passes. The message prints the cook's x to help move his standing
        // place.
        EXPECT_FALSE(mid >= body.rect.x && mid <= body.rect.xMax()) << cook()->node().position().x;
    }
}

TEST_P(BootedKitchenSeen, FoodParkedOnATrayLiesOnItsPlate) {
    StartLastLevel();
    const std::string trayName = rt() == 0 ? "TuoPan1" : "TuoPan1_2";
    const std::string supply = rt() == 0 ? "XiaoChi_ShuTiao" : "XiaoChi_DanTa";
    Tap(supply);
    // The food must be in hand before the tray is tapped, and laid down before the tray is read.
    ASSERT_TRUE(Until(10, [&] { return CookIdle(); }));
    Tap(trayName);
    ASSERT_TRUE(Until(10, [&] { return CookIdle(); }));
    auto* tray = dynamic_cast<PlaceTable*>(
        restaurant()->node().FindDeep(trayName)->GetComponent<CraftingTableBase>());
    ASSERT_TRUE(tray && tray->currentFoods);
    auto* plate = tray->node().GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(plate);
    const auto& layers = eng::SortingLayers::Of(w);
    // Layers are compared by their place in the sorting order, as names alone do not tell which is
    // drawn first.
    const int plateLayer = layers.SortIndex(plate->sortingLayerName);
    // Every picture of the food draws after the plate and after every other middle-table
    // picture at the plate's order.
    for (const eng::DrawItem& d : eng::BuildDrawList(w)) {
        // Keeps only sprites at or below the food's node, so a food made of several pictures has
        // each of them checked.
        if (!d.sprite || !Under(&d.renderer->node(), tray->currentFoods->node())) continue;
        // A later layer wins whatever its order. In the plate's own layer the order must be
        // strictly greater: for a plate at order 5, food at 5 fails and food at 6 passes.
        EXPECT_TRUE(d.layer > plateLayer ||
                    (d.layer == plateLayer && d.order > plate->sortingOrder))
            << d.sprite->sprite;
    }
    ScreenBox food = DrawnBox(w, tray->currentFoods->node());
    // The box comes from the plate's picture alone, placed by the tray's matrix. For a box at y
    // 200 that is 120 high, the food's y must be above 260.
    ScreenBox stand = PictureBox(w, plate->sprite, tray->node().WorldMatrix());
    ASSERT_FALSE(food.empty());
    ASSERT_FALSE(stand.empty());
    // On the plate (the top third of the tray's picture), not hanging below it.
    EXPECT_GT(food.rect.y, stand.rect.y + stand.rect.h * 0.5f);
}

// Two restaurants times two screens give four runs of each test.
INSTANTIATE_TEST_SUITE_P(RestaurantsAndScreens, BootedKitchenSeen,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(Screen{1920, 1080},
                                                              Screen{2048, 1536})),
                         [](const auto& info) {
                             // Builds names such as restaurant0_1920x1080. GoogleTest accepts only
                             // letters, digits and underscores here and needs each name to be
                             // unique, so a new screen must differ in width or height.
                             const Screen s = std::get<1>(info.param);
                             return "restaurant" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
}  // namespace ct::testing
