// Every player action in the booted game on the shipped tables: each refusal a player can meet
// (short of gold, diamonds, decoration coins, hearts or keys; owned or at the top; locked)
// names its reason, changes no balance and no saved record, and the control interface refuses
// alike; one success each changes what it says.
#include <functional>
#include <string>
#include <vector>

#include "game/actions/Boxes.h"
#include "game/actions/DecorActions.h"
#include "game/actions/LevelActions.h"
#include "game/actions/Rewards.h"
#include "game/actions/Upgrades.h"
#include "game/config/configJson.h"
#include "game/decor/DecorateController.h"
#include "game/economy/GameConfig.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

using act::Refusal;
using nlohmann::json;

// Runs a table of player actions against a freshly booted game, one gtest case per row. Each row's
// set-up arranges the player through the helpers here and returns a JSON command; the same JSON
// then feeds both the control interface and the directly called action, so the two get identical
// arguments. The set-up has to run before the balances are recorded, otherwise its own changes
// would count as the action's. The recorded snapshot is then compared after the query, after the
// action and, for a refusal, after the control interface is told to act.
class BootedActions : public BootedGameTest {
  public:
    // The table's set-ups reach the game as the test does.
    using BootedGameTest::economy;
    using BootedGameTest::level;
    using BootedGameTest::user;
    using BootedGameTest::w;

    // What a refusal must leave alone: every balance and the whole saved player record.
    json Balances() {
        // Read afresh on each call and returned as a value, so an earlier snapshot stays as it was
        // while the game moves on. A new balance has to be added here before the cases can notice
        // a change to it.
        auto* e = economy();
        return {{"gold", e->GetGoldNum()},
                {"diamonds", e->GetDiamondNum()},
                {"decorateCoins", e->GetDecorateCoinNum()},
                {"hearts", e->GetHeartNum()},
                {"levelKeys", e->GetLevelBoxKey()},
                {"decorateKeys", e->GetDecorateBoxKey()},
                {"decorateBox", e->GetDecorateBoxIndex()},
                {"user", user()->ToJson()}};
    }
    // AddGold takes a difference, not a total: with 50 gold and v = 10 it is given -40.
    void SetGold(int v) { economy()->AddGold(v - economy()->GetGoldNum()); }
    // RefreshDiamond is also given a difference, in spite of its name.
    void SetDiamonds(int v) { economy()->RefreshDiamond(v - economy()->GetDiamondNum()); }
    // Moves the hearts one at a time until the count is v. At most one of the loops has work to
    // do: from 4 down to 1 the first makes three reductions and the second none.
    void SetHearts(int v) {
        // The bound of kMaxHeart rounds ends the loop even if a call leaves the count unchanged,
        // so a wrong v fails the case instead of hanging it.
        for (int i = 0; i < NumericalValueManager::kMaxHeart && economy()->GetHeartNum() > v; ++i)
            economy()->PhysicalPowerReduce(1);
        for (int i = 0; i < NumericalValueManager::kMaxHeart && economy()->GetHeartNum() < v; ++i)
            economy()->PhysicalPowerAdd(1);
    }

    // An upgrade card of the first restaurant, open or not, that has a next step.
    int CardWhere(bool open) {
        // Takes the first match in table order. Cards at their top step or without gold prices are
        // passed over, because the callers go on to read the price of the next step.
        for (const auto& [id, card] : DataManager::Instance().craftingTableDic)
            if (!act::IsSecondRestaurantCard(id) && act::CardUnlocked(id) == open &&
                !card.AtTop(act::CardStep(id)) && !card.upGoldAry.empty())
                return id;
        // No card matched. StepGold looks its card up with at(), so a 0 that is not in the table
        // throws there.
        return 0;
    }
    // The gold price of the card's next step. The step is used as an index without a check, so
    // pass a card that still has a step to buy, such as one from CardWhere.
    int StepGold(int card) {
        const auto& c = DataManager::Instance().craftingTableDic.at(card);
        return c.upGoldAry[act::CardStep(card)];
    }
    // Like StepGold, but the diamond list may be shorter than the steps: a step past its end costs
    // 0 diamonds. With two entries, step 1 reads the second and step 2 gives 0.
    int StepDiamonds(int card) {
        const auto& c = DataManager::Instance().craftingTableDic.at(card);
        const int step = act::CardStep(card);
        return step < static_cast<int>(c.upDiamondsAry.size()) ? c.upDiamondsAry[step] : 0;
    }
    // The keys needed by the box that belongs to the level now selected, so the answer changes
    // with the selection; 0 when the table has no such box.
    int LevelBoxKeys() {
        const auto& boxes = DataManager::Instance().levelBoxDic;
        auto it = boxes.find(NumericalValueManager::LevelBoxId(level()->CurrentLevelIndex()));
        return it == boxes.end() ? 0 : it->second.consumeNum;
    }
    // The keys needed by the box at the player's current decoration box index. Opening a box may
    // move that index, so ask before the action runs.
    int NextDecorateBoxKeys() {
        const auto& boxes = DataManager::Instance().placeBoxDic;
        auto it = boxes.find(economy()->GetDecorateBoxIndex());
        return it == boxes.end() ? 0 : it->second.consumeNum;
    }
    // A point of the restaurant's decoration and one of its styles the player does not own.
    std::pair<int, int> UnownedStyle() {
        // Points and styles both count from 1, which leaves {0, 0} free to mean that nothing was
        // found. The null test stands in the loop condition, ahead of PointCount, so a missing
        // decoration also ends there.
        DecorateController* d = act::Decoration(w);
        for (int p = 1; d && p <= d->PointCount(); ++p)
            for (int s = 1; s <= 3; ++s)
                if (!d->GetUnlockState(p, s)) return {p, s};
        return {0, 0};
    }
};

// One row of the table: how to prepare the player, which action to run and what must come of it.
struct Case {
    // Becomes part of the gtest name, where each character other than a letter or digit turns into
    // an underscore. Two names must therefore differ in more than punctuation.
    const char* name;
    // Sets the player up; answers the action's command for the control interface.
    std::function<json(BootedActions&)> setUp;
    // The action itself, as the screens call it.
    std::function<act::Verdict(BootedActions&, const json&, bool query)> run;
    // Refusal::None marks a row that must succeed. It is then judged by did if that is set, and
    // otherwise by a change in the balances.
    Refusal expected;
    // For a success that spends nothing: what it changed instead.
    std::function<bool(BootedActions&)> did = nullptr;
};

// Works on any action type that offers Query and Execute on a world; the actions need no common
// base for it.
template <class A>
act::Verdict Run(const A& a, eng::World& w, bool query) {
    return query ? a.Query(w) : a.Execute(w);
}

act::Verdict RunUpgrade(BootedActions& t, const json& c, bool q) {
    return Run(act::BuyUpgrade{c["card"].get<int>(), false}, t.w, q);
}
// The point, style and price are read with [] from a const json, which requires the key to exist,
// so each set-up has to supply them. The currency and the way of paying have defaults: gold, and
// no video.
act::Verdict RunStyle(BootedActions& t, const json& c, bool q) {
    act::BuyStyle buy{
        c["point"].get<int>(), c["style"].get<int>(), c["price"].get<int>(),
        c.value("currency", "gold") == "diamonds" ? act::Currency::Diamonds : act::Currency::Gold};
    buy.byVideo = c.value("pay", "") == "video";
    return Run(buy, t.w, q);
}
act::Verdict RunMission(BootedActions& t, const json& c, bool q) {
    return Run(
        act::ConfirmMission{c["point"].get<int>(), c["style"].get<int>(), c["coins"].get<int>()},
        t.w, q);
}
act::Verdict RunBox(BootedActions& t, const json&, bool q) {
    return q ? act::OpenDecorateBox{}.Query(t.w) : act::OpenDecorateBox{}.Execute(t.w);
}
act::Verdict RunLevelBox(BootedActions& t, const json& c, bool q) {
    const act::OpenLevelBox box{c["level"].get<int>()};
    return q ? box.Query(t.w) : box.Execute(t.w);
}
act::Verdict RunRestaurantBox(BootedActions& t, const json& c, bool q) {
    const act::ClaimRestaurantBox box{c["restaurant"].get<int>()};
    return q ? box.Query(t.w) : box.Execute(t.w);
}
act::Verdict RunEnergy(BootedActions& t, const json&, bool q) {
    return Run(act::BuyEnergy{act::EnergyPay::Diamonds}, t.w, q);
}
act::Verdict RunStart(BootedActions& t, const json& c, bool q) {
    return Run(act::StartLevel{c["level"].get<int>()}, t.w, q);
}
act::Verdict RunChoose(BootedActions& t, const json& c, bool q) {
    return Run(act::ChooseLevel{c["level"].get<int>(), false}, t.w, q);
}
act::Verdict RunSwitch(BootedActions& t, const json& c, bool q) {
    return Run(act::SwitchRestaurant{c["restaurant"].get<int>()}, t.w, q);
}
act::Verdict RunRevive(BootedActions& t, const json&, bool q) {
    return Run(act::Revive{act::RevivePay::Diamonds}, t.w, q);
}

json Upgrade(int card) {
    return {{"action", "buyUpgrade"}, {"card", card}};
}

// The table is built while gtest registers the tests, before any game has booted. Whatever needs
// the game or its data tables must therefore stay inside the lambdas, which run later.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"upgrade short of gold",
         [](BootedActions& t) {
             const int card = t.CardWhere(true);
             // One gold below the price, with plenty of diamonds, so gold is the only thing
             // missing. At a price of 100 the player holds 99.
             t.SetGold(t.StepGold(card) - 1);
             t.SetDiamonds(1000);
             return Upgrade(card);
         },
         RunUpgrade, Refusal::NotEnoughGold},
        {"upgrade at its top step",
         [](BootedActions& t) {
             const int card = t.CardWhere(true);
             // The card was picked because it still had a step to buy; this pushes its saved level
             // beyond the last one. The gold below is ample, so the price cannot be the reason for
             // the refusal.
             t.user()->CraftingLv()[card] =
                 DataManager::Instance().craftingTableDic.at(card).maxLevel + 1;
             t.SetGold(100000);
             return Upgrade(card);
         },
         RunUpgrade, Refusal::AtMax},
        {"upgrade of a station not open yet",
         [](BootedActions& t) {
             t.SetGold(100000);
             return Upgrade(t.CardWhere(false));
         },
         RunUpgrade, Refusal::Locked},
        {"upgrade of the other restaurant's card",
         [](BootedActions& t) {
             t.SetGold(100000);
             // Takes whichever card of the second restaurant comes first, so the row does not
             // depend on a particular id.
             for (const auto& [id, c] : DataManager::Instance().craftingTableDic)
                 if (act::IsSecondRestaurantCard(id)) return Upgrade(id);
             return Upgrade(0);
         },
         RunUpgrade, Refusal::Locked},
        {"upgrade bought",
         [](BootedActions& t) {
             const int card = t.CardWhere(true);
             // Exactly the price and nothing over. Together with the row that is one gold short,
             // this pins the limit: having the price is enough.
             t.SetGold(t.StepGold(card));
             t.SetDiamonds(t.StepDiamonds(card));
             return Upgrade(card);
         },
         RunUpgrade, Refusal::None},
        {"start without a heart",
         [](BootedActions& t) {
             t.SetHearts(0);
             return json{{"action", "startLevel"}, {"level", t.level()->CurrentLevelIndex()}};
         },
         RunStart, Refusal::NotEnoughEnergy},
        {"start with a heart",
         [](BootedActions& t) {
             // A single heart has to be enough. The check below expects level 2, so the row relies
             // on the booted game having level 1 prepared: 1 + 1 = 2.
             t.SetHearts(1);
             // Another level than the one prepared: starting it prepares it.
             return json{{"action", "startLevel"}, {"level", t.level()->CurrentLevelIndex() + 1}};
         },
         RunStart, Refusal::None,
         [](BootedActions& t) { return t.level()->CurrentLevelIndex() == 2; }},
        {"choose a level past the next one",
         [](BootedActions& t) {
             // LevelIndex is itself still open to the player, as a later row shows, so one more is
             // the first locked level.
             return json{{"action", "chooseLevel"}, {"level", t.economy()->LevelIndex() + 1}};
         },
         RunChoose, Refusal::Locked},
        {"choose a level that does not exist",
         [](BootedActions&) {
             // This number is also far past the next level, so the test for existence has to win
             // over the one for being locked.
             return json{{"action", "chooseLevel"}, {"level", 1000000}};
         },
         RunChoose, Refusal::Unknown},
        {"choose the next level",
         [](BootedActions& t) {
             // Without this the level might be selected already, and the check below would pass
             // even if the action did nothing.
             t.level()->SelectLevel(0);  // pointing nowhere, as before the list opens
             return json{{"action", "chooseLevel"}, {"level", t.economy()->LevelIndex()}};
         },
         RunChoose, Refusal::None,
         [](BootedActions& t) {
             return t.level()->CurrentLevelIndex() == t.economy()->LevelIndex() &&
                    t.level()->_levelData() != nullptr;
         }},
        {"revive outside a lost level",
         [](BootedActions& t) {
             // Diamonds are plentiful, so only the moment can be wrong.
             t.SetDiamonds(1000);
             return json{{"action", "revive"}};
         },
         RunRevive, Refusal::NotNow},
        {"switch to a restaurant not open yet",
         [](BootedActions&) {
             return json{{"action", "switchRestaurant"}, {"restaurant", 1}};
         },
         RunSwitch, Refusal::Locked},
        {"switch to the restaurant the player is in",
         [](BootedActions&) {
             return json{{"action", "switchRestaurant"}, {"restaurant", 0}};
         },
         RunSwitch, Refusal::AlreadyOwned},
        {"decoration box short of keys",
         [](BootedActions& t) {
             // RefreshDecorateKey takes a difference: the wanted count less the count held. If the
             // box needs 3 keys and the player has 1, this adds 3 - 1 - 1 = 1 and leaves 2, one
             // short.
             t.economy()->RefreshDecorateKey(t.NextDecorateBoxKeys() - 1 -
                                             t.economy()->GetDecorateBoxKey());
             return json{{"action", "openDecorateBox"}};
         },
         RunBox, Refusal::NotEnoughKeys},
        {"decoration box opened",
         [](BootedActions& t) {
             // Tops the keys up to exactly what the box needs, the smallest count that must open
             // it.
             t.economy()->RefreshDecorateKey(t.NextDecorateBoxKeys() -
                                             t.economy()->GetDecorateBoxKey());
             return json{{"action", "openDecorateBox"}};
         },
         RunBox, Refusal::None},
        {"level box short of keys",
         [](BootedActions& t) {
             // The same sum as for the decoration box, on the separate level keys. The command
             // names the selected level because LevelBoxKeys looked up that level's box.
             t.economy()->RefreshLevelKey(t.LevelBoxKeys() - 1 - t.economy()->GetLevelBoxKey());
             return json{{"action", "openLevelBox"}, {"level", t.level()->CurrentLevelIndex()}};
         },
         RunLevelBox, Refusal::NotEnoughKeys},
        {"level box opened",
         [](BootedActions& t) {
             t.economy()->RefreshLevelKey(t.LevelBoxKeys() - t.economy()->GetLevelBoxKey());
             return json{{"action", "openLevelBox"}, {"level", t.level()->CurrentLevelIndex()}};
         },
         RunLevelBox, Refusal::None},
        {"restaurant box before its progress",
         [](BootedActions& t) {
             const auto& shop = DataManager::Instance().shopDic.begin()->second;
             // One below the first threshold of the table's first restaurant; the row after this
             // one sets the threshold itself, which must be enough.
             t.user()->restaurantPro()[0] = shop.rewardCon.at(0) - 1;
             return json{{"action", "claimRestaurantBox"}, {"restaurant", 0}};
         },
         RunRestaurantBox, Refusal::Locked},
        {"restaurant box claimed",
         [](BootedActions& t) {
             const auto& shop = DataManager::Instance().shopDic.begin()->second;
             t.user()->restaurantPro()[0] = shop.rewardCon.at(0);
             return json{{"action", "claimRestaurantBox"}, {"restaurant", 0}};
         },
         RunRestaurantBox, Refusal::None},
        {"mission short of decoration coins",
         [](BootedActions& t) {
             // The cost travels in the command, so it can be set to one more than the player has,
             // whatever the boot left in the balance.
             const auto [point, style] = t.UnownedStyle();
             return json{{"action", "confirmMission"},
                         {"point", point},
                         {"style", style},
                         {"coins", t.economy()->GetDecorateCoinNum() + 1}};
         },
         RunMission, Refusal::NotEnoughDecorateCoins},
        {"mission confirmed",
         [](BootedActions& t) {
             const auto [point, style] = t.UnownedStyle();
             t.economy()->RefreshDecorateCoin(5);
             return json{
                 {"action", "confirmMission"}, {"point", point}, {"style", style}, {"coins", 5}};
         },
         RunMission, Refusal::None},
        {"style short of gold",
         [](BootedActions& t) {
             const auto [point, style] = t.UnownedStyle();
             // The price also comes from the command: 10 gold against a price of 11 is short by
             // one.
             t.SetGold(10);
             return json{{"action", "buyStyle"}, {"point", point}, {"style", style}, {"price", 11}};
         },
         RunStyle, Refusal::NotEnoughGold},
        {"style short of diamonds",
         [](BootedActions& t) {
             const auto [point, style] = t.UnownedStyle();
             // Only the diamonds are set here. The command names the currency, since without it
             // RunStyle would pay in gold and the refusal would be a different one.
             t.SetDiamonds(10);
             return json{{"action", "buyStyle"},
                         {"point", point},
                         {"style", style},
                         {"price", 11},
                         {"currency", "diamonds"}};
         },
         RunStyle, Refusal::NotEnoughDiamonds},
        {"style already owned",
         [](BootedActions& t) {
             const auto [point, style] = t.UnownedStyle();
             // The style is found first and then marked as owned; the other way round,
             // UnownedStyle would pass over it. The gold covers the price, so owning it is the
             // only reason left to refuse.
             act::Decoration(t.w)->SaveSceneUnlockData(point, style, 1);
             t.SetGold(1000);
             return json{{"action", "buyStyle"}, {"point", point}, {"style", style}, {"price", 11}};
         },
         RunStyle, Refusal::AlreadyOwned},
        {"style bought",
         [](BootedActions& t) {
             const auto [point, style] = t.UnownedStyle();
             t.SetGold(11);
             return json{{"action", "buyStyle"}, {"point", point}, {"style", style}, {"price", 11}};
         },
         RunStyle, Refusal::None},
        {"style owned by a video, with no gold",
         [](BootedActions& t) {
             const auto [point, style] = t.UnownedStyle();
             // No gold can be spent, and the row has no check of its own, so the new ownership has
             // to show up in the saved player record.
             t.SetGold(0);
             return json{{"action", "buyStyle"},
                         {"point", point},
                         {"style", style},
                         {"price", 11},
                         {"pay", "video"}};
         },
         RunStyle, Refusal::None},
        {"heart with full hearts",
         [](BootedActions& t) {
             // The diamonds are ample, so the full hearts alone must stop the purchase.
             t.SetHearts(NumericalValueManager::kMaxHeart);
             t.SetDiamonds(1000);
             return json{{"action", "buyEnergy"}};
         },
         RunEnergy, Refusal::AtMax},
        {"heart short of diamonds",
         [](BootedActions& t) {
             // Leaves room for another heart; with full hearts the answer would be AtMax and the
             // price would not be tested. The price comes from GameConfig, so a new price needs no
             // change here.
             t.SetHearts(1);
             t.SetDiamonds(GameConfig().hypostheniaDia - 1);
             return json{{"action", "buyEnergy"}};
         },
         RunEnergy, Refusal::NotEnoughDiamonds},
        {"heart bought",
         [](BootedActions& t) {
             t.SetHearts(1);
             t.SetDiamonds(GameConfig().hypostheniaDia);
             return json{{"action", "buyEnergy"}};
         },
         RunEnergy, Refusal::None},
    };
    return cases;
}

// Joins the booted game with gtest's parameter, so each row gets a fixture of its own and no row
// sees what another one spent.
class BootedActionCase : public BootedActions, public ::testing::WithParamInterface<Case> {};

TEST_P(BootedActionCase, RefusesWithItsReasonAndChangesNothingOrSucceeds) {
    const Case& c = GetParam();
    Advance(3);  // the main screen is up
    json cmd = c.setUp(*this);
    // Taken after the set-up, so the gold, hearts and keys it handed out belong to the starting
    // point.
    const json before = Balances();

    // The control interface asks first, then the action runs as a screen runs it.
    json ask = cmd;
    ask["cmd"] = "act";
    ask["query"] = true;
    const json asked = Command(ask);
    // The ok field says that the question was answered, not that the action is allowed: it is true
    // for refusals as well, which have a field of their own.
    ASSERT_EQ(asked["ok"], true) << asked.dump();
    EXPECT_EQ(asked["refusal"], act::RefusalName(c.expected)) << asked.dump();
    EXPECT_EQ(Balances(), before) << "asking changes nothing";

    const act::Verdict v = c.run(*this, cmd, false);
    EXPECT_EQ(v.refusal, c.expected) << v.why;
    if (c.expected != Refusal::None) {
        EXPECT_FALSE(v.why.empty());
        EXPECT_EQ(Balances(), before) << "a refusal changes nothing";
        // The control interface refuses the same way when told to act.
        json act = cmd;
        // No query flag this time, so this is a real attempt. The local variable act does not hide
        // the namespace in act::RefusalName, because a name before :: is looked up among
        // namespaces and types only.
        act["cmd"] = "act";
        const json r = Command(act);
        EXPECT_EQ(r["refusal"], act::RefusalName(c.expected)) << r.dump();
        EXPECT_EQ(r["done"], false);
        EXPECT_EQ(Balances(), before);
    } else if (c.did) {
        EXPECT_TRUE(c.did(*this));
    } else {
        // The snapshot includes the saved record, so a success that moves no currency still counts
        // if it changed that record.
        EXPECT_NE(Balances(), before) << "the action did what it says";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAction, BootedActionCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             std::string n;
                             // gtest accepts only letters, digits and underscores here: "style
                             // owned by a video, with no gold" becomes
                             // style_owned_by_a_video__with_no_gold. The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (char ch : std::string(i.param.name))
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

}  // namespace
}  // namespace ct::testing
