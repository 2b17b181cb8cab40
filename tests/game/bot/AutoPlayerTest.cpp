/*
 * Checks how the bot turns a picture of the kitchen into a single tap. The recipe tables and
 * station list built here feed the planner, which is tested alone on finding the stations that
 * lead from a held item, or an empty hand, to a dish. They also feed the player, which looks at a
 * View of stations, hands, coins and guests and answers with a tap on a named target or with
 * waiting. The decision cases share one player but get a fresh View each, so plans it keeps must
 * not carry over wrongly; the last test changes the stations under a player that has already
 * planned.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/bot/AutoPlayer.h"
#include "game/bot/RecipePlanner.h"

namespace ct::bot {
namespace {

// A small burger bar: patty 23, bun 9, lettuce 50, burger 40 = 23+9, lettuce burger 41,
// cola 1, fries 3.
Recipes BurgerBar() {
    // The two tables mirror each other: compositeOf gives the parts of a dish, with "-1" for an
    // item not made from others, and dishOf finds the dish from its parts. The part string is the
    // key, so its order counts: lettuce stands between patty and bun in "23,50,9", although the
    // plan below adds it last.
    Recipes r;
    r.compositeOf = {{1, "-1"},  {3, "-1"},    {9, "-1"},      {23, "-1"},
                     {50, "-1"}, {40, "23,9"}, {41, "23,50,9"}};
    r.dishOf = {{"23,9", 40}, {"23,50,9", 41}};
    return r;
}

// Each entry gives name, kind, the item it hands out or adds (-1 for none), state and the item
// lying on it. The order matters: steps refer to stations by index, and the tests use 3 for the
// bun, 4 for the lettuce and 5 for the drink.
std::vector<Station> Kitchen() {
    return {
        {"RouBing", StationKind::Supply, 23, StationState::Idle, {}},
        {"LuZao1", StationKind::Cooker, -1, StationState::Idle, {}},
        {"luZao2", StationKind::Cooker, -1, StationState::Idle, {}},
        {"MianBao", StationKind::Adder, 9, StationState::Idle, {}},
        {"Qie_ShengCai", StationKind::Topping, 50, StationState::Idle, {}},
        {"YinLiao_KeLe", StationKind::Drink, 1, StationState::Idle, {}},
        {"XiaoChi_ShuTiao", StationKind::Supply, 3, StationState::Idle, {}},
        {"LaJiTong", StationKind::Trash, -1, StationState::Idle, {}},
    };
}

TEST(RecipePlanner, FindsTheStationsThatBuildADish) {
    Recipes r = BurgerBar();
    std::vector<Station> st = Kitchen();
    RecipePlanner planner(r, st);

    // An empty hand is passed as nullopt, so the plan has to begin at a supply station.
    auto plan = planner.Plan(std::nullopt, 41);
    ASSERT_TRUE(plan);
    std::vector<std::string> names;
    for (const Step& s : *plan) names.push_back(st[s.station].name);
    // Either griddle would do; the expected plan takes the one listed first.
    EXPECT_EQ(names, (std::vector<std::string>{"RouBing", "LuZao1", "MianBao", "Qie_ShengCai"}));
    EXPECT_EQ(plan->back().result.id, 41);

    // From a held cooked patty only the bun and the lettuce are left; a raw one needs cooking.
    EXPECT_EQ(planner.Plan(Item{23, ItemState::Cooked}, 41)->size(), 2u);
    // Three steps: griddle, bun, lettuce. The cooked patty above saves the first of them.
    EXPECT_EQ(planner.Plan(Item{23, ItemState::Raw}, 41)->size(), 3u);
    // An empty plan means that the dish is already in hand, which differs from no plan at all, as
    // for the burnt patty and dish 99 below.
    EXPECT_TRUE(planner.Plan(Item{41, ItemState::Ready}, 41)->empty());
    // Burnt food, a raw patty at the bun, a second lettuce, a dish nobody can make.
    EXPECT_FALSE(planner.Plan(Item{23, ItemState::Burnt}, 41));
    EXPECT_FALSE(planner.Apply(st[3], Item{23, ItemState::Raw}));
    EXPECT_FALSE(planner.Apply(st[4], Item{41, ItemState::Ready}));
    EXPECT_FALSE(planner.Plan(std::nullopt, 99));
}

TEST(AutoPlayer, DecidesLikeACarefulCook) {
    // Shared by all cases on purpose: the kitchens differ in state and guests, so an answer
    // remembered from an earlier case would show up as a wrong tap.
    AutoPlayer bot(BurgerBar());
    struct Case {
        const char* what;
        std::function<void(View&)> setup;
        const char* tap;         // nullptr: wait
        const char* focus = "";  // the guest a person works for
    };
    // The name is built from the list size before the push, so guests are called Guest0, Guest1
    // and so on in the order they are added. A lower patience means a more urgent guest.
    auto guest = [](View& v, std::vector<int> demands, float patience = 30) {
        v.guests.push_back(
            {"Guest" + std::to_string(v.guests.size()), std::move(demands), patience});
    };
    auto station = [](View& v, const char* name) -> Station& {
        for (Station& s : v.stations)
            if (s.name == name) return s;
        // A misspelt station name stops the test here; otherwise the setup would change nothing
        // and the case would check the wrong kitchen. Names are compared exactly, and the two
        // griddles differ in the case of their first letter.
        throw std::logic_error(name);
    };
    const Case cases[] = {
        {"coins first, even while walking",
         [](View& v) {
             v.coins = {"Money0"};
             v.cookIdle = false;
         },
         "Money0"},
        {"nothing while the cook walks",
         [&](View& v) {
             v.cookIdle = false;
             guest(v, {1});
         },
         nullptr},
        {"serves a held drink",
         [&](View& v) {
             // The drink is the second of Guest0's demands, so the whole order has to be searched,
             // not just its first entry.
             v.right = Item{1, ItemState::Ready};
             guest(v, {40, 1});
         },
         "Guest0"},
        {"a raw patty goes on the free griddle",
         [&](View& v) {
             v.right = Item{23, ItemState::Raw};
             // Two burgers are wanted and one patty is already cooking, so the held one is still
             // needed and has to go to the other griddle.
             station(v, "LuZao1").state = StationState::Busy;
             station(v, "LuZao1").item = Item{23, ItemState::Raw};
             guest(v, {40});
             guest(v, {40});
         },
         "luZao2"},
        {"a cooked patty is taken off the griddle",
         [&](View& v) {
             station(v, "LuZao1").state = StationState::Waiting;
             station(v, "LuZao1").item = Item{23, ItemState::Cooked};
             guest(v, {40});
         },
         "LuZao1"},
        {"the most impatient guest's order starts first",
         [&](View& v) {
             guest(v, {40}, 30);
             guest(v, {1}, 10);
         },
         "YinLiao_KeLe"},
        {"a drink being poured covers its order",
         [&](View& v) {
             // Demand 1 counts as under way while the drink station is busy, so the next tap
             // starts the patty for demand 40 and not a second drink.
             station(v, "YinLiao_KeLe").state = StationState::Busy;
             guest(v, {1, 40});
         },
         "RouBing"},
        {"burnt food is thrown away",
         [&](View& v) {
             // There are no guests, and the burger in the right hand is still good; the burnt
             // patty alone sends the cook to the trash can.
             v.right = Item{40, ItemState::Ready};
             v.left = Item{23, ItemState::Burnt};
         },
         "LaJiTong"},
        {"full hands of nothing anyone wants",
         [&](View& v) {
             v.right = Item{1, ItemState::Ready};
             v.left = Item{3, ItemState::Ready};
             guest(v, {40});
         },
         "LaJiTong"},
        {"full hands of nothing anyone wants park on a free tray before the trash can",
         [&](View& v) {
             v.right = Item{1, ItemState::Ready};
             v.left = Item{3, ItemState::Ready};
             // The tray comes last in the list, after the trash can, so picking the first station
             // that empties a hand would fail this case.
             v.stations.push_back({"TuoPan1", StationKind::Tray, -1, StationState::Idle, {}});
             guest(v, {40});
         },
         "TuoPan1"},
        {"a burger gets its bun",
         [&](View& v) {
             // The bun comes before the lettuce: 23 and 9 make 40, and 40 with 50 makes 41.
             v.right = Item{23, ItemState::Cooked};
             guest(v, {41});
         },
         "MianBao"},
        {"a burger waits for the busy lettuce table",
         [&](View& v) {
             // The held burger lacks only lettuce, but that table is busy with another burger.
             // Guest1 also wants the fries in the left hand, so serving them is the useful tap
             // meanwhile.
             v.right = Item{40, ItemState::Ready};
             v.left = Item{3, ItemState::Ready};
             station(v, "Qie_ShengCai").state = StationState::Busy;
             station(v, "Qie_ShengCai").item = Item{40, ItemState::Ready};
             guest(v, {41});
             guest(v, {41, 3});
         },
         "Guest1"},
        {"where throwing away fails the level, full hands park on the tray",
         [&](View& v) {
             v.noThrowing = true;
             v.right = Item{1, ItemState::Ready};
             v.left = Item{3, ItemState::Ready};
             v.stations.push_back({"TuoPan1", StationKind::Tray, -1, StationState::Idle, {}});
             guest(v, {40});
         },
         "TuoPan1"},
        {"cooked food nobody waits for comes off before it burns",
         [&](View& v) {
             station(v, "LuZao1").state = StationState::Waiting;
             station(v, "LuZao1").item = Item{23, ItemState::Cooked};
         },
         "LuZao1"},
        {"one order at a time: the guest worked for, not the least patient",
         [&](View& v) {
             // The same two guests as in the impatience case above, where the drink won. Naming
             // Guest0 turns the choice to the patty, despite Guest1's lower patience.
             guest(v, {40}, 30);
             guest(v, {1}, 10);
         },
         "RouBing", "Guest0"},
        {"one order at a time: another guest's order waits",
         [&](View& v) {
             // Guest0's patty is already on a griddle, so there is nothing more to do for that
             // order now. The drink station is free, but tapping it would start Guest1's order.
             station(v, "LuZao1").state = StationState::Busy;
             station(v, "LuZao1").item = Item{23, ItemState::Raw};
             station(v, "luZao2").state = StationState::Busy;
             station(v, "luZao2").item = Item{23, ItemState::Raw};
             guest(v, {40}, 30);
             guest(v, {1}, 10);
         },
         nullptr, "Guest0"},
        {"one order at a time, yet what the cook holds goes to whoever asks",
         [&](View& v) {
             // The focus limits which orders are started, not who is served: Guest0 has no use for
             // the held drink, so it goes to Guest1.
             v.right = Item{1, ItemState::Ready};
             guest(v, {40}, 30);
             guest(v, {1}, 10);
         },
         "Guest1", "Guest0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View v;
        v.stations = Kitchen();
        c.setup(v);
        Action a = bot.Decide(v, c.focus);
        if (!c.tap) {
            EXPECT_EQ(a.kind, Action::Kind::Wait) << a.target;
        } else {
            EXPECT_EQ(a.kind, Action::Kind::Tap);
            EXPECT_EQ(a.target, c.tap) << a.why;
        }
    }
}

// The bot keeps its plans between looks; a kitchen seen otherwise (a station off the screen,
// another order) must be planned afresh, not tapped by the old station numbers.
TEST(AutoPlayer, PlansAfreshWhenTheStationsChange) {
    AutoPlayer bot(BurgerBar());
    View v;
    v.stations = Kitchen();
    v.guests.push_back({"Guest0", {1}, 10});
    // This first look makes the player plan against the original order, in which the drink station
    // has index 5.
    EXPECT_EQ(bot.Decide(v).target, "YinLiao_KeLe");

    // The drink station moves from index 5 to 0, and index 5 now holds luZao2. A plan kept by
    // number would tap that griddle.
    std::rotate(v.stations.begin(), v.stations.begin() + 5, v.stations.end());
    EXPECT_EQ(bot.Decide(v).target, "YinLiao_KeLe");

    // Without a drink station demand 1 can't be met, so the player has to wait, and TapsFor
    // reports -1 because no plan exists.
    std::erase_if(v.stations, [](const Station& s) { return s.kind == StationKind::Drink; });
    EXPECT_EQ(bot.Decide(v).kind, Action::Kind::Wait);
    EXPECT_EQ(bot.TapsFor(v, v.guests[0]), -1);
}

}  // namespace
}  // namespace ct::bot
