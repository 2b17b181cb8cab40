/*
 * Exercises the stations that make drinks. A beverage machine pours one drink on a tap, holds it
 * until a later tap takes it, and is then free again. The milk tea table instead fills its cups: a
 * tap on the table starts a brew, and the tea is taken from each cup by clicking that cup, so the
 * table is free as soon as the brew ends.
 */
#include <gtest/gtest.h>

#include "engine/scene/SpriteRenderer.h"
#include "game/foods/DrinksFood.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/MilkyTeaCup.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/stations/TimedStationsFixture.h"

namespace {

using ct::CraftingName;
using ct::CraftingState;
using ct::CupType;

using Drinks = ct::test::TimedStationsTest;

TEST_F(Drinks, AMachinePoursOneDrinkThatWaitsForever) {
    auto* cola = Timed<ct::BeverageMachine>(CraftingName::YinLiao_KeLe, 3);
    EXPECT_EQ(cola->drinkTemplate, 1);  // by its name
    bool continued = false;
    Tap(cola, [&] { continued = true; });
    EXPECT_EQ(cola->state, CraftingState::InUse);
    ASSERT_TRUE(cola->drink);
    // Kept separately because the machine lets go of its drink when it is taken, and the checks
    // after that still need it.
    eng::Ref<ct::DrinksFood> drink = cola->drink;
    EXPECT_EQ(drink->Id(), 1);
    EXPECT_EQ(drink->node().parent(), cola->drankSpawnPoint.get());
    EXPECT_EQ(drink->sprite->sortingOrder, 301);  // just over the machine
    EXPECT_TRUE(Heard("tool_yinliaojimake"));
    // The pour takes 3 s, bracketed by checks at 2.9 and 3.1 s.
    world.RunSeconds(2.9);
    EXPECT_EQ(cola->state, CraftingState::InUse);
    EXPECT_FALSE(continued);
    world.RunSeconds(0.2);
    EXPECT_EQ(cola->state, CraftingState::Place);
    EXPECT_TRUE(continued);
    EXPECT_TRUE(Heard("tool_yinliaojiding"));
    EXPECT_TRUE(Stopped("tool_yinliaojimake"));
    // No burn follows, unlike at the griddle: two minutes later the drink is still Edible and on
    // the machine.
    world.RunSeconds(120);
    EXPECT_EQ(cola->state, CraftingState::Place);
    EXPECT_EQ(drink->foodState, ct::FoodState::Edible);
    Tap(cola);
    EXPECT_EQ(cola->state, CraftingState::None);
    EXPECT_EQ(hands->rightFood.get(), drink.get());
    EXPECT_FALSE(cola->drink);
}

TEST_F(Drinks, FullHandsLeaveTheDrinkAndTheFullCupWhereTheyAre) {
    auto* cola = Timed<ct::BeverageMachine>(CraftingName::YinLiao_KeLe, 3);
    Tap(cola);
    world.RunSeconds(3.1);
    // Two foods fill both hands, so neither the machine nor the cup can hand over its drink.
    Hold(40);
    Hold(44);
    Tap(cola);
    EXPECT_EQ(cola->state, CraftingState::Place);
    EXPECT_TRUE(cola->drink);

    eng::Node* n = world.CreateNode("cup");
    world.CreateNode("checkmarks", n)->SetActive(false);
    auto* cup = n->AddComponent<ct::MilkyTeaCup>();
    cup->milkTeaTemplate = 90;
    cup->cupType = CupType::Full;
    cup->Click(cook, nullptr, nullptr);
    EXPECT_EQ(cup->cupType, CupType::Full);
    EXPECT_FALSE(cup->checkmarks->activeSelf());
    hands->ResetHand();
    bool continued = false;
    cup->Click(cook, nullptr, [&] { continued = true; });
    EXPECT_EQ(cup->cupType, CupType::Null);
    EXPECT_EQ(HeldId(true), 90);
    EXPECT_TRUE(continued);
}

TEST_F(Drinks, FrozenByATutorialTheDrinkIsDoneWhenResumed) {
    auto* juice = Timed<ct::BeverageMachine>(CraftingName::YinLiao_ChengZhi, 3);
    juice->drinkTemplate = 1;  // the fixture has only cola
    Tap(juice);
    world.RunSeconds(1);
    juice->Pause();
    world.RunSeconds(10);
    EXPECT_EQ(juice->state, CraftingState::InUse);
    // 1 s was poured before the freeze, so 2 s remain: unfinished at 1.9 s, done at 2.1 s.
    juice->ContinueTable();
    world.RunSeconds(1.9);
    EXPECT_EQ(juice->state, CraftingState::InUse);
    world.RunSeconds(0.2);
    EXPECT_EQ(juice->state, CraftingState::Place);
}

TEST_F(Drinks, TheHintHandIsClickedWhenADrinkIsPoured) {
    int clicks = 0;
    ct::Kitchen(world).weakHandState = [] { return 3; };
    ct::Kitchen(world).weakHandClick = [&] { ++clicks; };
    auto* cola = Timed<ct::BeverageMachine>(CraftingName::YinLiao_KeLe, 3);
    Tap(cola);
    world.RunSeconds(3.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Drinks, ResetThrowsThePouredDrinkAway) {
    auto* cola = Timed<ct::BeverageMachine>(CraftingName::YinLiao_KeLe, 3);
    Tap(cola);
    eng::Ref<ct::DrinksFood> drink = cola->drink;
    cola->ResetCraftingTable();
    // The reset came in mid-pour; 5 s runs past the 3 s the pour needed, so a completion left
    // pending would show up as a state other than None.
    world.RunSeconds(5);
    EXPECT_FALSE(drink);
    EXPECT_EQ(cola->state, CraftingState::None);
    EXPECT_TRUE(Stopped("tool_yinliaojimake"));
    EXPECT_TRUE(Stopped("tool_yinliaojiding"));
    EXPECT_FALSE(cola->craftingTimer->IsShown());
}

TEST_F(Drinks, AMachineWithoutADrinkTemplateStaysFree) {
    auto* machine = Timed<ct::BeverageMachine>(CraftingName::YinLiao_XiGuaZhi, 3);
    Tap(machine);  // no template 29 in the fixture
    EXPECT_EQ(machine->state, CraftingState::None);
    EXPECT_FALSE(machine->drink);
}

class MilkyTea : public ct::test::TimedStationsTest {
  protected:
    ct::MilkyTeaTable* table = nullptr;
    std::vector<ct::MilkyTeaCup*> cups;

    void SetUp() override {
        TimedStationsTest::SetUp();
        eng::Node* n = world.CreateNode("NaiCha");
        world.CreateNode("checkmarks", n)->SetActive(false);
        world.CreateNode("timer", n);
        // The cups are placed under the table's node before the table is added and initialised,
        // since the tests expect it to have found all three.
        for (int i = 0; i < 3; ++i) {
            eng::Node* c = world.CreateNode("Cup" + std::to_string(i), n);
            world.CreateNode("checkmarks", c)->SetActive(false);
            c->AddComponent<eng::SpriteRenderer>();
            auto* cup = c->AddComponent<ct::MilkyTeaCup>();
            cup->milkTeaTemplate = 90;
            cups.push_back(cup);
        }
        table = n->AddComponent<ct::MilkyTeaTable>();
        table->id = 15;
        table->craftingName = CraftingName::NaiCha;
        table->targetPoints = {{1, 0, 0}};
        // 33 is the number behind NaiCha, while 15 above is its upgrade id.
        user->CarftingUnlock()[33] = true;
        table->Init();
    }
    void TapCup(int i) { cups[i]->Click(cook, nullptr, nullptr); }
};

TEST_F(MilkyTea, OneBrewFillsEveryEmptyCupAndACupEmptiedMeanwhile) {
    ASSERT_EQ(table->cups.size(), 3u);
    EXPECT_EQ(table->GetCup(), cups[0]);
    cups[1]->cupType = CupType::Full;
    TapCup(1);  // a full cup, before any brew
    EXPECT_EQ(HeldId(true), 90);
    EXPECT_EQ(cups[1]->cupType, CupType::Null);
    // Set full by hand, so the brew starts with two empty cups and a full one.
    cups[2]->cupType = CupType::Full;

    Tap(table);
    EXPECT_EQ(table->state, CraftingState::InUse);
    EXPECT_EQ(cups[0]->cupType, CupType::InUse);
    EXPECT_EQ(cups[1]->cupType, CupType::InUse);
    EXPECT_EQ(cups[2]->cupType, CupType::Full);
    // This cup was Full, not InUse, when the brew began. Emptied halfway, it is still filled at
    // the end, so completion has to look at the cups then rather than remember those it started
    // with.
    TapCup(2);  // emptied while the tea brews
    EXPECT_EQ(cups[2]->cupType, CupType::Null);
    Tap(table);  // brewing: nothing
    world.RunSeconds(5.9);
    EXPECT_EQ(table->state, CraftingState::InUse);
    world.RunSeconds(0.2);
    EXPECT_EQ(table->state, CraftingState::None);
    for (auto* c : cups) EXPECT_EQ(c->cupType, CupType::Full);
    EXPECT_EQ(cups[0]->picture->sprite, "naichabei_man_1");
    EXPECT_TRUE(Heard("tool_yinliaojiding"));

    Sounds().clear();
    Tap(table);  // no empty cup: nothing
    EXPECT_EQ(table->state, CraftingState::None);
    EXPECT_FALSE(Heard("tool_yinliaojimake"));
}

TEST_F(MilkyTea, ResetEmptiesEveryCup) {
    // The cups' level comes from entry 19, not from the table's id of 15, and Init runs again
    // because SetUp ran it before this change.
    user->CraftingLv()[19] = 2;
    table->Init();
    EXPECT_EQ(cups[0]->lv, 2);
    Tap(table);
    world.RunSeconds(2);
    table->ResetCraftingTable();
    // The reset falls 2 s into a 6 s brew; 10 s more would let a leftover completion fill the
    // cups.
    world.RunSeconds(10);
    EXPECT_EQ(table->state, CraftingState::None);
    for (auto* c : cups) {
        EXPECT_EQ(c->cupType, CupType::Null);
        EXPECT_EQ(c->picture->sprite, "naichabei_kong_2");
    }
}

}  // namespace
