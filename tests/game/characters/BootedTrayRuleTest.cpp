// The tray keeps what the seated guests wait for, matching whole food ids in their recipes: in
// the booted game a guest orders a burger ("20,23") and an orange juice (2), the cook holds
// fries (3) and a raw patty (23) and taps the tray; the fries are parked, the patty kept.
#include <set>

#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

using json = nlohmann::json;

class BootedTrayRule : public BootedGameTest {
  protected:
    // The first burger-bar level by which the patties, a griddle, the bun, the fries and the
    // first tray are open; its first guest orders a burger and an orange juice.
    void Fixture(std::map<std::string, std::string>& tables) override {
        json levels = json::parse(tables["level"]);
        std::set<int> open;
        for (const json& l : levels) {
            for (int s : l["unlockCrafting"]) open.insert(s);
            if (open.count(3) && open.count(5) && open.count(7) && open.count(9) &&
                open.count(10)) {
                level_ = l["id"];
                break;
            }
        }
        json guests = json::parse(tables["guest"]);
        json& first = guests["level_" + std::to_string(level_)][0];
        first["demandId"] = "40,2";
        first["timeInterval"] = 1;
        tables["guest"] = guests.dump();
    }
    json Station(const std::string& name) {
        const json state = State();
        for (const json& s : state["kitchen"]["stations"])
            if (s["name"] == name) return s;
        return {};
    }
    json Hands() { return State()["kitchen"]["hands"]; }
    void TapAndWait(const std::string& object, int heldAfter) {
        ASSERT_EQ(Command({{"cmd", "tap"}, {"object", object}})["ok"], true);
        ASSERT_TRUE(Until(10, [&] { return Hands()["count"] == heldAfter; }))
            << object << ": " << Hands().dump();
    }
    int level_ = 0;
};

TEST_F(BootedTrayRule, TheTrayParksWhatNoOrderUsesNotAnIdInsideAnother) {
    ASSERT_GT(level_, 0);
    Command({{"cmd", "progress"}, {"level", level_}});
    ASSERT_EQ(Command({{"cmd", "level"}, {"index", level_}})["ok"], true);
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    ASSERT_TRUE(Until(30, [this] {
        const json state = State();
        for (const json& g : state["guests"]["seated"])
            if (g["ordering"] == true && g["demands"] == json::array({40, 2})) return true;
        return false;
    })) << State()["guests"].dump();
    TapAndWait("XiaoChi_ShuTiao", 1);  // fries, in the right hand
    TapAndWait("RouBing", 2);          // a raw patty, in the left
    TapAndWait("TuoPan1", 1);
    json tray = Station("TuoPan1");
    ASSERT_TRUE(tray["food"].is_object()) << tray.dump();
    EXPECT_EQ(tray["food"]["id"], 3) << "the fries: neither order uses them";
    json hands = Hands();
    EXPECT_EQ(hands["right"]["id"], 23) << hands.dump();
}

}  // namespace
}  // namespace ct::testing
