// The guests as a player sees and touches them in the booted game: strolling guests sit at the
// tables the player placed, the guest on the first bar seat is not behind the HUD, a tap on an
// order bubble is a tap on its guest, and the coins a guest leaves land in front of that guest
// and float their value up when collected.
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/characters/PlayerController.h"
#include "game/characters/StrollGuest.h"
#include "game/characters/StrollGuestController.h"
#include "game/characters/StrollPoints.h"
#include "game/foods/Money.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/screens/BootedGameTestSupport.h"
#include "game/screens/BootedSightSupport.h"
#include "game/screens/common/ShowNumberUI.h"

namespace ct::testing {
namespace {

class BootedGuestsSeen : public BootedGameTest {
  protected:
    Restaurant* restaurant() { return RestaurantCtrl::Existing(w)->currentRt.get(); }
    std::vector<StrollGuest*> Sitting() {
        std::vector<StrollGuest*> out;
        auto* c = dynamic_cast<StrollGuestController*>(restaurant()->strollGuestCtrl());
        for (StrollGuest* g : c ? c->ActiveGuests() : std::vector<StrollGuest*>{})
            if (g->_type == EStrollType::Sit) out.push_back(g);
        return out;
    }
    // The first guest of the level with its order written, once one is.
    Guest* Ordering(double seconds = 30) {
        Guest* found = nullptr;
        Until(seconds, [&] {
            for (Guest* g : w.root()->GetComponentsInChildren<Guest>())
                if (g->ordering() && g->_demandCanvas && g->_demandCanvas->activeSelf()) found = g;
            return found != nullptr;
        });
        return found;
    }
    void StartLevel(int rt, int index) {
        Command({{"cmd", "restaurant"}, {"index", rt}});
        Advance(4);
        Command({{"cmd", "progress"}, {"level", index}});
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", index}})["ok"], true);
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    }
};

TEST_F(BootedGuestsSeen, StrollingGuestsSitAtATableOnceThePlayerPlacedIt) {
    ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 4}})["ok"], true);
    Command({{"cmd", "restaurant"}, {"index", 1}});
    Advance(4);
    Command({{"cmd", "restaurant"}, {"index", 0}});
    Advance(4);
    EXPECT_TRUE(Sitting().empty()) << "no table stands in a new player's hall";

    // The first mission is a table: placed through the decoration screen.
    const char* kDecorateBtn =
        "UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn";
    ASSERT_TRUE(Until(10, [&] { return CanClick(kDecorateBtn); }));
    ASSERT_EQ(Command({{"cmd", "decorate"}, {"coins", 1}})["ok"], true);
    Click(kDecorateBtn);
    ASSERT_TRUE(UntilOpen("UIDecorate", 2));
    Click("UIDecorate/TaskPanel/Tasks/Task2/Lock");
    Click("UIDecorate/DetailPanel/ConfirmBtn");
    ASSERT_TRUE(UntilOpen("UIMain", 3));
    Advance(8);
    // The hall fills again when the player comes back to it.
    Command({{"cmd", "restaurant"}, {"index", 1}});
    Advance(4);
    Command({{"cmd", "restaurant"}, {"index", 0}});
    Advance(4);

    std::vector<StrollGuest*> sitting = Sitting();
    ASSERT_FALSE(sitting.empty());
    EXPECT_LE(sitting.size(), 2u) << "one table seats a pair";
    for (StrollGuest* g : sitting) {
        ASSERT_TRUE(g->_sitPoint && g->_sitPoint->_bindPoint);
        EXPECT_EQ(g->_sitPoint->_bindPoint->name, "DecoratePoint1");
        auto* body = g->body ? g->body->GetComponent<eng::SkeletonAnimation>() : nullptr;
        ASSERT_TRUE(body);
        EXPECT_EQ(body->CurrentAnimationName(0), "zuo");
    }
}

// Restaurant by restaurant: the seat's guest is drawn clear of the HUD, its bubble takes the
// tap, and its coins land under it.
class BootedSeats : public BootedGuestsSeen, public ::testing::WithParamInterface<int> {};

TEST_P(BootedSeats, TheFirstSeatsGuestIsClearOfTheHud) {
    StartLevel(GetParam(), 3);
    Guest* g = nullptr;
    ASSERT_TRUE(Until(90, [&] {
        for (Guest* o : w.root()->GetComponentsInChildren<Guest>())
            if (o->_currentSeatIndex == 0 && o->ordering() && !o->walking()) g = o;
        return g != nullptr;
    }));
    ScreenBox body = DrawnBox(w, g->node());
    ASSERT_FALSE(body.empty());
    for (const char* bar : {"TopBar", "BottomBar"})
        for (const eng::UiDrawItem& d : UiItemsUnder(w, w.root()->FindDeep("UIGame")->Find(bar)))
            EXPECT_FALSE(Overlap(body, d.screenRect)) << d.node->name;
}

TEST_P(BootedSeats, ATapOnTheOrderBubbleIsATapOnItsGuest) {
    StartLevel(GetParam(), 3);
    Guest* g = Ordering();
    ASSERT_TRUE(g && g->_demandBgFrame);
    ASSERT_TRUE(Until(3, [&] { return g->ordering(); }));
    PlayerController* cook = PlayerController::Existing(w);
    const eng::Vec3 from = cook->node().position();
    // The middle of the bubble's picture, above the guest's body.
    ScreenBox bubble = DrawnBox(w, g->_demandBgFrame->node());
    ASSERT_FALSE(bubble.empty());
    eng::Vec2 at = bubble.rect.center();
    eng::Vec3 world = eng::Camera::Main(w)->ScreenToWorldPoint(at);
    ASSERT_GT(world.y, g->node().position().y + 3) << "clear of the body";
    nlohmann::json r = Command({{"cmd", "tap"}, {"screen", {at.x, at.y}}});
    ASSERT_EQ(r["ok"], true) << r.dump();
    Advance(0.5);
    // The cook sets off toward the guest's serving point.
    EXPECT_TRUE(cook->isPathfinding || !cook->queue.empty() ||
                eng::Vec2::Distance(cook->node().position().xy(), from.xy()) > 0.1f);
}

TEST_P(BootedSeats, CoinsLandUnderTheGuestWhoPaidAndFloatTheirValueWhenCollected) {
    StartLevel(GetParam(), 3);
    BarController* bar = BarController::Existing(w);
    ASSERT_TRUE(bar);
    const auto& seats = bar->Seats();
    ASSERT_GE(seats.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        BarSeat* seat = seats[i].get();
        bar->SettleAccounts(seat->_seatIndex, 12 + static_cast<int>(i), false);
        ASSERT_FALSE(bar->_sceneMoneyList.empty());
        Money* pile = bar->_sceneMoneyList.back().get();
        ASSERT_TRUE(pile);
        const float x = pile->node().position().x;
        const float own = seat->node().position().x;
        // Nearer its own seat than halfway to the next one.
        for (const auto& other : seats) {
            if (other.get() == seat) continue;
            EXPECT_LT(std::abs(x - own), std::abs(x - other->node().position().x) / 2)
                << "seat " << i;
        }
    }
    // The player taps the first pile: "+12" floats up over it.
    Money* first = nullptr;
    for (auto& m : bar->_sceneMoneyList)
        if (m && m->_seatIndex == 0) first = m.get();
    ASSERT_TRUE(first);
    const eng::Vec3 at = first->node().position();
    nlohmann::json r = Command({{"cmd", "tap"}, {"world", {at.x, at.y + 0.3f}}});
    ASSERT_EQ(r["ok"], true) << r.dump();
    Advance(0.3);
    std::vector<std::string> floating;
    const eng::Vec2 pile = eng::Camera::Main(w)->WorldToScreenPoint(at);
    for (ShowNumberUI* n : w.root()->GetComponentsInChildren<ShowNumberUI>()) {
        if (auto* t = n->node().GetComponentInChildren<eng::Text>()) floating.push_back(t->text);
        // Over the pile: drifted up a little and jittered, not somewhere else on the screen.
        auto* rect = eng::RectOf(&n->node());
        ASSERT_TRUE(rect);
        const eng::Vec2 seen = rect->LocalToScreenPoint({0, 0});
        EXPECT_NEAR(seen.x, pile.x, 0.05f * w.screenWidth());
        EXPECT_GT(seen.y, pile.y - 0.05f * w.screenHeight());
        EXPECT_LT(seen.y, pile.y + 0.2f * w.screenHeight());
    }
    EXPECT_EQ(floating, std::vector<std::string>{"+12"});
}

INSTANTIATE_TEST_SUITE_P(BothRestaurants, BootedSeats, ::testing::Values(0, 1));

}  // namespace
}  // namespace ct::testing
