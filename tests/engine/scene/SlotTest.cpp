/*
 * Checks that hook structs made of Slot fields report what is left unfilled. A slot enlists with a
 * World as it is built, so the World has to exist before the struct; from then on the registry's
 * Unbound answers from the slots' present state. Calling an empty slot does not fail: the caller
 * gets a default value, and a required slot also logs an error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/Slot.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// A hooks struct as the game declares them: required slots, an optional one, one with a default.
struct SampleHooks {
    Slot<void(int)> Open{"SampleHooks.Open"};
    Slot<int()> Count{"SampleHooks.Count"};
    Slot<void()> Extra{"SampleHooks.Extra", SlotKind::Optional};
    // The default fills the slot from the start, which keeps it out of the Unbound lists.
    Slot<int()> Ready{"SampleHooks.Ready", [] { return 3; }};
};

// Counts matching lines over the whole log, not matches within a line.
int ErrorLines(World& w, const std::string& fragment) {
    int n = 0;
    for (const LogLine& l : w.Logs().Since(0))
        if (l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

TEST(Slot, TheWorldListsItsEmptyRequiredSlotsByNameUntilTheyAreFilled) {
    World w({.echoLog = false});
    auto hooks = std::make_unique<SampleHooks>();
    // Count precedes Open here although it is declared after it: the list goes by name.
    EXPECT_EQ(w.slotRegistry()->Unbound(),
              (std::vector<std::string>{"SampleHooks.Count", "SampleHooks.Open"}));
    hooks->Open = [](int) {};
    hooks->Count = [] { return 1; };
    EXPECT_TRUE(w.slotRegistry()->Unbound().empty());
    hooks->Count = nullptr;
    EXPECT_EQ(w.slotRegistry()->Unbound(), std::vector<std::string>{"SampleHooks.Count"});
    // A copy is a caller's saved value, not the World's wiring; a destroyed struct leaves.
    { SampleHooks saved = *hooks; }
    EXPECT_EQ(w.slotRegistry()->Unbound(), std::vector<std::string>{"SampleHooks.Count"});
    hooks.reset();
    EXPECT_TRUE(w.slotRegistry()->Unbound().empty());
}

TEST(Slot, ACallThroughAnEmptySlotLogsItsNameOnceAndAnswersADefault) {
    World w({.echoLog = false});
    SampleHooks hooks;
    hooks.Open(1);
    hooks.Open(2);
    EXPECT_EQ(hooks.Count(), 0);
    hooks.Extra();
    EXPECT_EQ(hooks.Ready(), 3);
    EXPECT_EQ(ErrorLines(w, "SampleHooks.Open"), 1);
    EXPECT_EQ(ErrorLines(w, "SampleHooks.Count"), 1);
    EXPECT_EQ(ErrorLines(w, "SampleHooks.Extra"), 0);
    int got = 0;
    hooks.Open = [&](int v) { got = v; };
    hooks.Open(5);
    EXPECT_EQ(got, 5);
}

TEST(Slot, AServiceEnlistsItsSlotsWithItsOwnWorld) {
    World a({.echoLog = false});
    World b({.echoLog = false});
    // Makes a current while b builds the service, so the test can tell the owning World from the
    // current one.
    WorldScope scope(a);
    b.Service<SampleHooks>();
    EXPECT_TRUE(a.slotRegistry()->Unbound().empty());
    // The two are Open and Count; Extra is optional and Ready has its default.
    EXPECT_EQ(b.slotRegistry()->Unbound().size(), 2u);
}

TEST(Slot, TheControlSnapshotCarriesTheWiring) {
    World w({.echoLog = false});
    // Has to be alive during the query below, since a destroyed struct leaves the registry.
    SampleHooks hooks;
    ControlInterface control(w);
    auto state = nlohmann::json::parse(control.HandleLine(R"({"cmd":"state"})"))["state"];
    EXPECT_EQ(state["wiring"]["unbound"],
              nlohmann::json::array({"SampleHooks.Count", "SampleHooks.Open"}));
}

}  // namespace
}  // namespace eng
